// The running number and the file names of the exports, and what stops an
// export before it takes a number.
#include <filesystem>
#include <fstream>

#include "export/x_export.h"
#include "export_fixture.h"
#include "platform/dialogs.h"
#include "platform/text.h"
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

// The tree window's batches (To All Xfile, and XfileMake2 over the rows
// typed) tell a row they refuse and go on past it: every other row is
// written and the closing count ends the run. A file that cannot be
// written stops the run with its message once, as no row could be written.
TEST_F(Numbering, ABatchGoesOnPastARefusedRowAndStopsWhereNoFileCanBeWritten) {
  AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  const int32_t two = AddPolygon({{0, 0, 0}, {1, 0, 0}});
  AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  const std::string refused = "点数が３未満のポリゴンにつき変換不可（" + platform::Str(two) + "行）";
  const std::string closing = platform::Str(ToIndex(RowCountVar) + 1) + "行をDirectX9用へ変換(全終了)";
  const struct {
    const char* what;
    const char* first;  // XfileMake2's rows, or nullptr for To All Xfile
    const char* last;
  } batches[] = {{"To All Xfile", nullptr, nullptr}, {"XfileMake2", "2", "9"}};
  for (const auto& b : batches) {
    SCOPED_TRACE(b.what);
    SetUp();
    AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    AddPolygon({{0, 0, 0}, {1, 0, 0}});
    AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    const auto run = [&b] {
      pt::ClearBoxes();
      if (b.first) {
        pt::Type(TreeViewForm.Text9, b.first);
        pt::Type(TreeViewForm.Text10, b.last);
      }
      pt::Click(b.first ? TreeViewForm.Command38 : TreeViewForm.Command37);
    };
    run();
    EXPECT_EQ(pt::Messages(), (std::vector<std::string>{refused, closing}));
    EXPECT_EQ(XFileCounter, 2);
    EXPECT_EQ(Vertices(Block(XFileName(2))).size(), 3u);  // the third row's polygon
    EXPECT_FALSE(Exported(XFileName(3)));

    std::filesystem::remove_all(ExportFilePath(""));
    run();
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{"出力フォルダ(Xtest)が無いため不処理"});
    EXPECT_EQ(XFileCounter, 2);
  }
  // XfileMake on the refused row: its message, no success message.
  pt::ClearBoxes();
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(two));
  pt::Click(TreeViewForm.Command31);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{refused});
}

}  // namespace
}  // namespace selkirn::testexport
