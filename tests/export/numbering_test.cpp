// The running number and the file names of the exports, and what stops an
// export before it takes a number.
#include <filesystem>
#include <fstream>

#include "export/x_export.h"
#include "export_fixture.h"
#include "platform/dialogs.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn::testexport {
namespace {

class Numbering : public ExportTest {
 protected:
  // XfileMake on the row's node, as the user exports one row.
  static void ClickNodeAndExport(int32_t row) {
    pt::ClickNode(TreeViewForm.TreeView1, int16_t(row));
    pt::Click(TreeViewForm.Command31);
  }
};

TEST_F(Numbering, EveryWriterTakesTheNextNumber) {
  const int32_t poly = AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  const int32_t grid = AddGridSolid({Diamond(0), Diamond(1)});
  const int32_t bezier = AddBezierNet(4, 4);
  ASSERT_TRUE(ExportPolygonToXFile(poly));
  EXPECT_EQ(TreeViewForm.Text8.Text(), "000001");
  ASSERT_TRUE(ExportGridSolidToXFile(grid));
  pt::Type(TreeViewForm.Text7, "my mesh");  // blanks stay
  ASSERT_TRUE(ExportBezierSolidToXFile(bezier));
  pt::Type(TreeViewForm.Text7, "");
  ASSERT_TRUE(ExportPolygonToXFile(poly));
  EXPECT_EQ(XFileCounter, 4);
  EXPECT_EQ(TreeViewForm.Text8.Text(), "000004");
  for (const char* name : {"D9Xfile000001.x", "D9Xfile000002.x", "my mesh000003.x", "000004.x"})
    EXPECT_TRUE(Exported(name)) << name;

  // More than 133 template lines give exactly 133.
  EXPECT_EQ(FileLines("D9Xfile000001.x").size(), 133u + 33);
  EXPECT_EQ(FileLines("D9Xfile000001.x")[133], "Mesh {");
}

// The running number starts again with every new document, but an export
// takes the next number no file has: the first model's exports stay as
// they were written.
TEST_F(Numbering, ANewDocumentsExportsKeepTheEarlierOnes) {
  ClickNodeAndExport(AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}));
  ClickNodeAndExport(AddPolygon({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}}));
  const std::vector<std::string> first = FileLines("D9Xfile000001.x"), second = FileLines("D9Xfile000002.x");
  std::filesystem::remove(ExportFilePath("D9Xfile000002.x"));  // a gap is taken again

  pt::AnswerMsgBox(platform::vbNo);  // not saved
  pt::Click(Form1.mnuFileItem(1));   // 新規作成
  ASSERT_EQ(pt::PendingAnswers(), 0u);
  ASSERT_EQ(XFileCounter, 0);
  ClickNodeAndExport(AddPolygon({{0, 0, 0}, {3, 0, 0}, {0, 0, 3}}));
  ClickNodeAndExport(AddPolygon({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}}));
  EXPECT_EQ(FileLines("D9Xfile000001.x"), first);
  EXPECT_NE(FileLines("D9Xfile000002.x"), second);
  EXPECT_TRUE(Exported("D9Xfile000003.x"));
  EXPECT_EQ(XFileCounter, 3);
  EXPECT_EQ(TreeViewForm.Text8.Text(), "000003");
}

// A file of the user's whose name starts with "." or a blank keeps its
// number too: the export passes over it.
TEST_F(Numbering, AnExportPassesOverHiddenAndBlankLedFiles) {
  const int32_t poly = AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  for (const char* base : {".run", " run"}) {
    SCOPED_TRACE(std::string("[") + base + "]");
    XFileCounter = 0;
    const std::string kept = std::string(base) + "000001.x";
    std::ofstream(ExportFilePath(kept), std::ios::binary) << "user's file\r\n";
    pt::Type(TreeViewForm.Text7, base);
    ASSERT_TRUE(ExportPolygonToXFile(poly));
    EXPECT_EQ(FileLines(kept), std::vector<std::string>{"user's file"});
    EXPECT_TRUE(Exported(std::string(base) + "000002.x"));
    EXPECT_EQ(TreeViewForm.Text8.Text(), "000002");
  }
}

TEST_F(Numbering, AnExportThatCannotBeWrittenTakesNoNumber) {
  const int32_t poly = AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  const std::string longBase = "模模模" + std::string(239, 'a');
  const struct {
    const char* base;
    const char* message;
  } names[] = {{"..\\up", "ファイル名が不適につき不処理"}, {"a/b", "ファイル名が不適につき不処理"},
               {"c:x", "ファイル名が不適につき不処理"}, {"a\"b", "ファイル名が不適につき不処理"},
               // with its six digits and ".x", one byte past what a folder holds
               {longBase.c_str(), "ファイル名が長すぎます。"}};
  for (const auto& c : names) {
    pt::Type(TreeViewForm.Text7, c.base);
    pt::ClearBoxes();
    EXPECT_FALSE(ExportPolygonToXFile(poly)) << c.base;
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{c.message});
  }
  pt::Type(TreeViewForm.Text7, "D9Xfile");
  ::setenv("SELKIRN_DRIVE_D", ExportFilePath("").c_str(), 1);  // no template there
  pt::ClearBoxes();
  EXPECT_FALSE(ExportPolygonToXFile(poly));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"ヘッダーファイル(headT.txt)が無いか133行未満につき不処理"});
  ::unsetenv("SELKIRN_DRIVE_D");
  std::filesystem::remove_all(ExportFilePath(""));
  pt::ClearBoxes();
  EXPECT_FALSE(ExportPolygonToXFile(poly));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"出力フォルダ(Xtest)が無いため不処理"});
  EXPECT_EQ(XFileCounter, 0);
  EXPECT_EQ(TreeViewForm.Text8.Text(), "Text8");
}

// The tree window's batch export stops at a row it refuses, with that
// row's message instead of the closing count.
TEST_F(Numbering, ABatchStopsAtARefusedRow) {
  AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  const int32_t two = AddPolygon({{0, 0, 0}, {1, 0, 0}});
  AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  pt::ClearBoxes();
  pt::Click(TreeViewForm.Command37);  // To All Xfile
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"点数が３未満のポリゴンにつき変換不可（ " + std::to_string(two) + "行）"});
  EXPECT_EQ(XFileCounter, 1);
  pt::ClearBoxes();
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(two));
  pt::Click(TreeViewForm.Command31);  // XfileMake: no success message
  EXPECT_EQ(pt::Messages().size(), 1u);
}

}  // namespace
}  // namespace selkirn::testexport
