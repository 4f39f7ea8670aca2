// The frame joiner: the header once, one frame per numbered file, and the
// checks that keep it from writing a file it cannot complete.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "export/form40.h"
#include "export_fixture.h"
#include "platform/dialogs.h"
#include "tree/tree_view_form.h"

namespace selkirn::testexport {
namespace {

class FrameJoiner : public ExportTest {
 protected:
  // A hand-written exported file: 133 header lines "h1".."h133", then the
  // body, the last line ended as asked.
  static void WriteInput(const std::string& name, const std::vector<std::string>& body, bool lastLineEnd = true) {
    std::ofstream out(ExportFilePath(name), std::ios::binary);
    for (int i = 1; i <= 133; ++i) out << "h" << i << "\r\n";
    for (size_t i = 0; i < body.size(); ++i) out << body[i] << (i + 1 < body.size() || lastLineEnd ? "\r\n" : "");
  }
  static void Join(const std::string& first, const std::string& last, const std::string& name = "sample") {
    pt::Click(TreeViewForm.Command33);  // XfileFrame shows the window
    pt::Type(Form40.Text2, first);
    pt::Type(Form40.Text3, last);
    pt::Type(Form40.Text4, name);
    pt::ClearBoxes();
    pt::Click(Form40.Command1);
  }
  // The joined file after its header.
  static std::vector<std::string> Joined(const std::string& name = "sample.x") { return Block(name); }
};

TEST_F(FrameJoiner, EachFileBecomesAFrameOfOneFile) {
  WriteInput("D9Xfile000009.x", {"Mesh {", "}"});
  WriteInput("D9Xfile000010.x", {});                      // exactly 133 lines: an empty frame
  WriteInput("D9Xfile000011.x", {"a", "b"}, false);       // the last line without its end
  Join("9", "11");
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"C:\\Selkirn\\GXDAT\\Xtest\\sample.x"});
  EXPECT_FALSE(Form40.Visible());
  const std::vector<std::string> all = FileLines("sample.x");
  ASSERT_EQ(all.size(), 133u + 1 + 4 + 2 + 4 + 1);
  EXPECT_EQ(all[0], "xof 0302txt 0032");  // the template's head, not the inputs'
  EXPECT_EQ(Joined(), (std::vector<std::string>{"Frame rout{", "Frame san000009{", "Mesh {", "}", "}",
                                                "Frame san000010{", "}", "Frame san000011{", "a", "b", "}", "}"}));

  // A second OK asks before it replaces the file: いいえ keeps it and the
  // window up, はい writes it. First above last: the header and the
  // enclosing frame only.
  const std::vector<std::string> joined = FileLines("sample.x");
  pt::AnswerMsgBox(platform::vbNo);
  Join("2", "1");
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"同名のファイルがあります。上書きしますか？"});
  EXPECT_EQ(FileLines("sample.x"), joined);
  EXPECT_TRUE(Form40.Visible());
  pt::AnswerMsgBox(platform::vbYes);
  Join("2", "1");
  EXPECT_EQ(FileLines("sample.x").size(), 135u);
  EXPECT_EQ(Joined(), (std::vector<std::string>{"Frame rout{", "}"}));

  // Fractional numbers name their files by the same six characters.
  WriteInput("D9Xfile0002.5.x", {"x"});
  WriteInput("D9Xfile0003.5.x", {"y"});
  Join("2.5", "4", "half");
  EXPECT_EQ(Joined("half.x"), (std::vector<std::string>{"Frame rout{", "Frame san0002.5{", "x", "}",
                                                        "Frame san0003.5{", "y", "}", "}"}));
}

TEST_F(FrameJoiner, AJoinThatCannotCompleteWritesNothing) {
  WriteInput("D9Xfile000001.x", {"Mesh {", "}"});
  WriteInput("D9Xfile000002.x", {"Mesh {", "}"});
  {
    std::ofstream shortFile(ExportFilePath("D9Xfile000003.x"), std::ios::binary);
    shortFile << "xof 0302txt 0032\r\n";
  }
  // Longer than a folder holds once ".x" is added (255 bytes at most).
  const std::string tooLong(254, 'j'), japaneseTooLong = [] {
    std::string s;
    for (int i = 0; i < 84; ++i) s += "連";  // 252 bytes
    return s + ".x";
  }();
  const struct {
    const char *first, *last, *name, *message;
  } cases[] = {
      {"1", "2", tooLong.c_str(), "ファイル名が長すぎます。"},
      {"1", "2", japaneseTooLong.c_str(), "ファイル名が長すぎます。"},  // as written: ".x.x"
      {"4", "4", "sample", "連結するファイルが無いか133行未満です: C:\\Selkirn\\GXDAT\\Xtest\\D9Xfile000004.x"},
      {"1", "3", "sample", "連結するファイルが無いか133行未満です: C:\\Selkirn\\GXDAT\\Xtest\\D9Xfile000003.x"},
      {"1", "2", "d9xFILE000002", "作成ファイル名が連結するファイルと同じにつき不処理"},
      {"1", "2", "..\\sample", "ファイル名が不適につき不処理"},
      {"1", "2", "", "ファイル名を指定して下さい。"},  // the ending ".x" alone
      {"1", "2", "   ", "ファイル名を指定して下さい。"},
      {"1", "2", ".x", "ファイル名を指定して下さい。"},  // as typed: not ".x.x"
      {"1", "2", "   .X", "ファイル名を指定して下さい。"},
      {"1", "2", "　　", "ファイル名を指定して下さい。"},  // full-width blanks
      {"1", "2", ". 　.", "ファイル名を指定して下さい。"},
      {"1", "1000000", "sample", "番号の範囲が不適につき不処理"},
      {"1E+16", "1E+16", "sample", "番号の範囲が不適につき不処理"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " [" + c.name + "]");
    Join(c.first, c.last, c.name);
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{c.message});
    std::vector<std::string> files;  // hidden ones included
    for (const auto& e : std::filesystem::directory_iterator(ExportFilePath(""))) files.push_back(e.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"D9Xfile000001.x", "D9Xfile000002.x", "D9Xfile000003.x"}));
    EXPECT_TRUE(Form40.Visible());  // left open to mend the entry
  }
  EXPECT_EQ(FileLines("D9Xfile000002.x").size(), 135u);  // the input named as output is untouched

  // Without the header template nothing is written either.
  ::setenv("SELKIRN_DRIVE_D", ExportFilePath("").c_str(), 1);
  Join("1", "2");
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"ヘッダーファイル(headT.txt)が無いか133行未満につき不処理"});
  EXPECT_FALSE(Exported("sample.x"));
}

// The joined file is asked about whatever its name starts with: a blank
// or a ".". The question's default is いいえ, so Enter (the headless box's
// answer when none is given) keeps the user's file byte for byte.
TEST_F(FrameJoiner, AnOutputWithAnOddNameIsAskedAboutAndKeptByEnter) {
  WriteInput("D9Xfile000001.x", {"Mesh {", "}"});
  for (const char* name : {" sample", ".sample", "  .sample"}) {
    SCOPED_TRACE(std::string("[") + name + "]");
    const std::string file = std::string(name) + ".x";
    std::ofstream(ExportFilePath(file), std::ios::binary) << "user's file\r\n";
    pt::AnswerMsgBox(platform::vbNo);
    Join("1", "1", name);
    pt::Click(Form40.Command1);  // Enter on the question
    ASSERT_EQ(pt::Boxes().size(), 2u);
    for (const pt::ShownBox& box : pt::Boxes()) {
      EXPECT_EQ(box.Prompt, "同名のファイルがあります。上書きしますか？");
      EXPECT_EQ(box.Style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    }
    EXPECT_EQ(FileLines(file), std::vector<std::string>{"user's file"});
    EXPECT_TRUE(Form40.Visible());

    pt::AnswerMsgBox(platform::vbYes);
    Join("1", "1", name);
    EXPECT_EQ(pt::Messages().back(), "C:\\Selkirn\\GXDAT\\Xtest\\" + file);
    EXPECT_EQ(Joined(file), (std::vector<std::string>{"Frame rout{", "Frame san000001{", "Mesh {", "}", "}", "}"}));
    EXPECT_FALSE(Form40.Visible());
  }
}

TEST_F(FrameJoiner, TheWindowTakesTheBaseNameWhenItLoadsAndCancelOnlyHides) {
  Form40.Unload();
  TreeViewForm.Text7.SetText("run");
  pt::Click(TreeViewForm.Command33);
  EXPECT_EQ(Form40.Text1.Text(), "run");
  EXPECT_EQ(Form40.Text4.Text(), "sample");
  pt::Type(Form40.Text2, "7");
  pt::Click(Form40.Command2);
  EXPECT_FALSE(Form40.Visible());
  TreeViewForm.Text7.SetText("other");
  pt::Click(TreeViewForm.Command33);
  EXPECT_EQ(Form40.Text1.Text(), "run");
  EXPECT_EQ(Form40.Text2.Text(), "7");
}

}  // namespace
}  // namespace selkirn::testexport
