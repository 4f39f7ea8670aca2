// Where the model's work goes: the file a model was opened from or saved
// to is the file 上書保存 writes, whatever the open/save window browsed
// since, and 名前付け保存 replaces another file only when the user says so.
// Driven through the file menu and the window's lists as a user drives them.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "files/current_file.h"
#include "files/file_messages.h"
#include "files/model_writer.h"
#include "files/open_save_window.h"
#include "files/saved_model.h"
#include "model/state.h"
#include "model/tree_mirror.h"
#include "render/form4.h"
#include "files_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOpened = "C:\\Selkirn\\GXDAT\\モデル集\\日本語モデル.txt";

class SaveTarget : public FilesTest {
 protected:
  static void Menu(int16_t index) { pt::Click(Form1.mnuFileItem(index)); }
  // Opens an entry of the folder list by its caption: a folder above the
  // one shown, or one below it.
  static void Browse(const std::string& folder) {
    const auto entries = frmOpenSave.dirOpenSave.Entries();
    const auto at = std::find(entries.begin(), entries.end(), folder);
    ASSERT_NE(at, entries.end()) << folder;
    pt::OpenFolderEntry(frmOpenSave.dirOpenSave, int32_t(at - entries.begin()));
  }
  static void PickFile(const std::string& name) {
    const auto& files = frmOpenSave.filOpenSave.Files();
    const auto at = std::find(files.begin(), files.end(), name);
    ASSERT_NE(at, files.end()) << name;
    pt::SelectFile(frmOpenSave.filOpenSave, int32_t(at - files.begin()));
  }
  static void Ok() { pt::Click(frmOpenSave.cmdOpenSave(0)); }
  // 名前付け保存 of the name typed, the window closed after.
  static void SaveAs(const std::string& typed) {
    pt::OnModal("frmOpenSave", [typed](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, typed);
      Ok();
      Cancel();
    });
    Menu(4);
  }
  static void Cancel() {
    if (frmOpenSave.Visible()) pt::Click(frmOpenSave.cmdOpenSave(1));
  }
  // 開く of GXDAT\モデル集\日本語モデル.txt, chosen in the lists.
  void OpenFromTheList() {
    fs::create_directories(OnC("Selkirn/GXDAT/モデル集"));
    PlaceFixture("small_model_v25.txt");
    fs::rename(OnC("small_model_v25.txt"), OnC("Selkirn/GXDAT/モデル集/日本語モデル.txt"));
    pt::OnModal("frmOpenSave", [](platform::Form&) {
      for (const char* folder : {"Selkirn", "GXDAT", "モデル集"}) Browse(folder);
      PickFile("日本語モデル.txt");
      Ok();
      Cancel();
    });
    Menu(2);
    ASSERT_EQ(RowCount, 4);
    ASSERT_EQ(CurrentFilePath, kOpened);
  }
  // 名前付け保存 that only browses to GXDAT and is cancelled.
  static void BrowseAwayInSaveAs() {
    pt::OnModal("frmOpenSave", [](platform::Form&) {
      Browse("GXDAT");
      Cancel();
    });
    Menu(4);
    ASSERT_EQ(platform::CurDir(), "C:\\Selkirn\\GXDAT");
  }
  std::string OpenedBytes() const { return ReadBytes(OnC("Selkirn/GXDAT/モデル集/日本語モデル.txt")); }
  bool WroteIntoGxdat() const { return fs::exists(OnC("Selkirn/GXDAT/日本語モデル.txt")); }
  // Every file on drive C:, hidden ones included, with its bytes.
  std::map<std::string, std::string> DriveFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(OnC("")))
      if (e.is_regular_file()) files[fs::relative(e.path(), OnC("")).string()] = ReadBytes(e.path().string());
    return files;
  }
  // Hidden files left in a folder of drive C: (temporaries of saves).
  std::vector<std::string> HiddenIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(OnC(folder)))
      if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(SaveTarget, OverwriteWritesTheOpenedFileWhateverTheWindowBrowsedSince) {
  OpenFromTheList();
  const std::string before = OpenedBytes();
  EXPECT_EQ(CurrentFileName, "日本語モデル.txt");  // as the user named it

  PointTable(2, 1).X = 3;
  BrowseAwayInSaveAs();
  EXPECT_EQ(CurrentFilePath, kOpened);
  pt::ClearBoxes();
  Menu(5);  // 上書保存
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{kOpened});
  EXPECT_FALSE(WroteIntoGxdat());
  EXPECT_NE(OpenedBytes(), before);
  EXPECT_FALSE(ModelChangedSinceSaved());

  // The はい of the question before 新規作成 saves there too, so the model
  // dropped is on disk.
  PointTable(2, 1).X = 4;
  BrowseAwayInSaveAs();
  pt::ClearBoxes();
  pt::AnswerMsgBox(platform::vbYes);
  Menu(1);  // 新規作成
  ASSERT_EQ(pt::Messages(), (std::vector<std::string>{"モデルが保存されていません。保存しますか？", kOpened}));
  EXPECT_EQ(RowCount, 1);
  EXPECT_FALSE(WroteIntoGxdat());
  pt::OnModal("frmOpenSave", [](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, kOpened);
    Ok();
    Cancel();
  });
  Menu(2);
  EXPECT_EQ(PointTable(2, 1).X, 4);
}

// A save that fails moves neither the file the model has nor where 上書保存
// writes, even when the window's lists went to the folder it named.
TEST_F(SaveTarget, AFailedSaveAsKeepsTheCurrentFile) {
  OpenFromTheList();
  fs::create_directories(OnC("sub/taken.txt"));  // a folder where the file would go
  PointTable(2, 1).X = 3;
  pt::ClearBoxes();
  pt::OnModal("frmOpenSave", [](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, "C:\\sub\\taken.txt");
    Ok();
    EXPECT_TRUE(frmOpenSave.Visible());
    Cancel();
  });
  Menu(4);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kSaveFailed});
  EXPECT_EQ(platform::CurDir(), "C:\\sub");
  EXPECT_EQ(CurrentFilePath, kOpened);
  EXPECT_EQ(CurrentFileName, "日本語モデル.txt");

  Menu(5);
  EXPECT_EQ(pt::Messages().back(), kOpened);
  EXPECT_FALSE(fs::exists(OnC("sub/日本語モデル.txt")));
  EXPECT_FALSE(ModelChangedSinceSaved());
}

// 名前付け保存 onto another file asks first; No keeps that file and the
// model unsaved, with the window up for another name. The model's own file
// is saved over without a question, as is every 上書保存.
TEST_F(SaveTarget, SaveAsAsksBeforeReplacingAnotherFile) {
  OpenFromTheList();
  fs::create_directories(OnC("Selkirn/GXDAT/モデル集"));
  WriteBytes("Selkirn/GXDAT/モデル集/other.txt", "someone else's\r\n");
  PointTable(2, 1).X = 3;
  const auto saveAs = [](const std::string& typed) {
    pt::OnModal("frmOpenSave", [typed](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, typed);
      Ok();
      Cancel();
    });
    Menu(4);
  };

  pt::ClearBoxes();
  pt::AnswerMsgBox(platform::vbNo);
  saveAs("OTHER");  // the same file in another letter case
  ASSERT_EQ(pt::Boxes().size(), 1u);
  EXPECT_EQ(pt::Boxes()[0].Prompt, msg::kReplaceQuestion);
  EXPECT_EQ(pt::Boxes()[0].Style & 7, platform::vbYesNo);
  EXPECT_EQ(ReadBytes(OnC("Selkirn/GXDAT/モデル集/other.txt")), "someone else's\r\n");
  EXPECT_TRUE(ModelChangedSinceSaved());
  EXPECT_EQ(CurrentFilePath, kOpened);

  pt::ClearBoxes();
  pt::AnswerMsgBox(platform::vbYes);
  saveAs("other.txt");
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kReplaceQuestion});
  EXPECT_NE(ReadBytes(OnC("Selkirn/GXDAT/モデル集/other.txt")), "someone else's\r\n");
  EXPECT_EQ(CurrentFilePath, "C:\\Selkirn\\GXDAT\\モデル集\\other.txt");
  EXPECT_FALSE(ModelChangedSinceSaved());

  // Its own file again, by another spelling: no question.
  PointTable(2, 1).X = 5;
  pt::ClearBoxes();
  saveAs("..\\モデル集\\Other.TXT");
  EXPECT_TRUE(pt::Boxes().empty());
  EXPECT_FALSE(ModelChangedSinceSaved());
  Menu(5);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"C:\\Selkirn\\GXDAT\\モデル集\\other.txt"});
}

// Every save the user names in the window: how the user starts it.
struct SaveKind {
  const char* what;
  void (*start)();
};
const SaveKind kSaveKinds[] = {
    {"名前付け保存", [] { pt::Click(Form1.mnuFileItem(4)); }},
    {"部品保存", [] { pt::Click(Form1.mnuFileItem(6)); }},
    {"視野保存", [] { pt::Click(Form1.Command79); }},
    {"保存", [] { pt::Click(Form4.Command2); }},
    {"画像保存", [] { pt::Click(Form4.Command11); }},
};

// A name no file can have is refused in the window by every save, whatever
// its ending: the window stays up, no file is written or replaced (the
// user's own files of those names included), the model stays unsaved and
// without a file. An ending alone, blanks before it or not, is no name.
TEST_F(SaveTarget, NamesNoFileCanHaveAreRefusedByEverySave) {
  BuildSmallModel();
  RebuildNodeTree();
  CurrentNode = 2;
  fs::create_directories(OnC("sub"));
  for (const char* name : {".txt", "   .txt", ".bmp", "   .BMP", "sub/.txt", ".x", "　　.txt", "...txt", "..."})
    WriteBytes(name, "user's file\r\n");
  const std::map<std::string, std::string> before = DriveFiles();
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {{"", msg::kNoFileName},           {"   ", msg::kNoFileName},
               {"C:\\", msg::kNoFileName},       {"sub\\", msg::kNoFileName},
               {"C:\\sub\\  ", msg::kNoFileName}, {".txt", msg::kNoFileName},
               {"   .txt", msg::kNoFileName},    {".bmp", msg::kNoFileName},
               {"   .BMP", msg::kNoFileName},    {"   .x", msg::kNoFileName},
               {".", msg::kNoFileName},          {"C:\\sub\\.txt", msg::kNoFileName},
               {"*.bmp", msg::kWildcardInName},  {"a?b.txt", msg::kWildcardInName},
               {"C:\\*\\x.bmp", msg::kWildcardInName},
               // Full-width blanks are blanks, and dots with blanks before the
               // ending name no file either.
               {"　　", msg::kNoFileName},       {"　.txt", msg::kNoFileName},
               {"..", msg::kNoFileName},         {"...", msg::kNoFileName},
               {" . 　.BMP", msg::kNoFileName},  {"C:\\sub\\..", msg::kNoFileName}};
  for (const SaveKind& kind : kSaveKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.what) + " [" + c.typed + "]");
      pt::OnModal("frmOpenSave", [&c](platform::Form&) {
        pt::ClearBoxes();  // what the window said as it opened
        pt::Type(frmOpenSave.txtOpenSave, c.typed);
        Ok();
        EXPECT_TRUE(frmOpenSave.Visible());
        EXPECT_EQ(pt::Messages(), std::vector<std::string>{c.message});
        Cancel();
      });
      kind.start();
      EXPECT_EQ(pt::Messages(), std::vector<std::string>{c.message});  // and no question
      EXPECT_TRUE(DriveFiles() == before);
      EXPECT_EQ(CurrentFilePath, "");
      EXPECT_TRUE(ModelChangedSinceSaved());
    }
  }
}

// Saving a part, a camera or the render picture over a file asks first, the
// model's own file included (for these saves it is another file): いいえ
// keeps the file byte for byte and the window up, はい replaces it. The
// model keeps its file, which 上書保存 writes again.
TEST_F(SaveTarget, EverySaveAsksBeforeReplacingAFile) {
  BuildSmallModel();
  RebuildNodeTree();
  CurrentNode = 2;
  pt::OnModal("frmOpenSave", [](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, "o0");
    Ok();
  });
  Menu(4);
  ASSERT_EQ(CurrentFilePath, "C:\\o0.txt");
  WriteBytes("pic1.bmp", "an earlier picture");
  WriteBytes("pic2.bmp", "another earlier picture");

  struct Case {
    const SaveKind& kind;
    const char* typed;
    const char* file;  // on drive C:
  } cases[] = {{kSaveKinds[3], "PIC1.BMP", "pic1.bmp"}, // another spelling of an earlier picture
               {kSaveKinds[4], "pic2.bmp", "pic2.bmp"},
               {kSaveKinds[1], "o0", "o0.txt"},         // the model's own file
               {kSaveKinds[2], "o0.txt", "o0.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.what);
    const std::string before = ReadBytes(OnC(c.file));
    pt::ClearBoxes();
    pt::OnModal("frmOpenSave", [&](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, c.typed);
      pt::AnswerMsgBox(platform::vbNo);
      Ok();
      EXPECT_EQ(pt::Messages().back(), msg::kReplaceQuestion);
      EXPECT_EQ(pt::Boxes().back().Style & 7, platform::vbYesNo);
      EXPECT_TRUE(ReadBytes(OnC(c.file)) == before);
      EXPECT_TRUE(frmOpenSave.Visible());
      pt::AnswerMsgBox(platform::vbYes);
      Ok();
      EXPECT_FALSE(frmOpenSave.Visible());
    });
    c.kind.start();
    EXPECT_TRUE(ReadBytes(OnC(c.file)) != before);
    EXPECT_EQ(platform::ListFiles("C:\\", "*.*"), (std::vector<std::string>{"o0.txt", "pic1.bmp", "pic2.bmp"}));
    EXPECT_EQ(CurrentFilePath, "C:\\o0.txt");
    // Once its file holds something else, dropping the model asks again.
    EXPECT_EQ(ModelChangedSinceSaved(), std::string(c.file) == "o0.txt");
  }
}

// When the replace question comes, the file list shows the entry of the
// file it is about, whatever was picked in the list before, or none where
// the list does not show that file's folder; the name box keeps the name
// as typed.
TEST_F(SaveTarget, TheQuestionComesWithTheEntryOfTheNameTyped) {
  BuildSmallModel();
  RebuildNodeTree();
  CurrentNode = 2;
  fs::create_directories(OnC("sub"));
  for (const char* file : {"pic.bmp", "PIC.BMP", "pic2.bmp", "view", "VIEW", "sub/other", "part.txt"})
    WriteBytes(file, "user's file\r\n");
  struct Case {
    const SaveKind& kind;
    const char* typed;
    const char* entry;  // selected as the question shows; "" for none
  } cases[] = {{kSaveKinds[4], "PIC.BMP", "PIC.BMP"},   {kSaveKinds[4], "pic2.BMP", "pic2.bmp"},
               {kSaveKinds[3], "PIC2.bmp", "pic2.bmp"}, {kSaveKinds[2], "VIEW", "VIEW"},
               {kSaveKinds[2], "sub\\other", ""},       {kSaveKinds[1], "PART", "part.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.what) + " [" + c.typed + "]");
    const std::map<std::string, std::string> before = DriveFiles();
    pt::OnModal("frmOpenSave", [&](platform::Form&) {
      PickFile("pic.bmp");
      pt::Type(frmOpenSave.txtOpenSave, c.typed);
      pt::ClearBoxes();
      pt::AnswerMsgBox(platform::vbNo);
      Ok();
      EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kReplaceQuestion});
      EXPECT_EQ(frmOpenSave.filOpenSave.FileName(), c.entry);
      EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), c.typed);
      Cancel();
    });
    c.kind.start();
    EXPECT_TRUE(DriveFiles() == before);
  }
  // 開く of a name the folder holds no file for: the entry picked before
  // is not what the message is about.
  pt::OnModal("frmOpenSave", [](platform::Form&) {
    PickFile("part.txt");
    pt::Type(frmOpenSave.txtOpenSave, "missing.txt");
    pt::ClearBoxes();
    Ok();
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{"ファイルが存在しません。"});
    EXPECT_EQ(frmOpenSave.filOpenSave.FileName(), "");
    EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), "missing.txt");
    Cancel();
  });
  pt::AnswerMsgBox(platform::vbNo);  // the model is dropped unsaved
  Menu(2);
}

// A file of the user's is asked about whatever its name starts with: a
// blank, a ".", or blanks before its name. The question's default is いいえ,
// so Enter (the headless box's answer when none is given) keeps the file
// byte for byte as いいえ does, and only はい replaces it.
TEST_F(SaveTarget, FilesWithOddNamesAreAskedAboutAndKeptByEnter) {
  BuildSmallModel();
  RebuildNodeTree();
  CurrentNode = 2;
  fs::create_directories(OnC("sub"));
  struct Case {
    const SaveKind& kind;
    const char* typed;
    const char* file;  // the user's, on drive C:
  } cases[] = {{kSaveKinds[0], " lead.txt", " lead.txt"},
               {kSaveKinds[1], "   part", "   part.txt"},
               {kSaveKinds[1], ".part.txt", ".part.txt"},
               {kSaveKinds[2], " view", " view"},
               {kSaveKinds[2], ".view.txt", ".view.txt"},
               {kSaveKinds[3], " pic.bmp", " pic.bmp"},
               {kSaveKinds[3], "  .pic.BMP", "  .pic.BMP"},
               {kSaveKinds[4], " PIC2.BMP", " pic2.bmp"},  // found in any letter case
               {kSaveKinds[4], ".pic2.bmp", ".pic2.bmp"},
               {kSaveKinds[0], "C:\\sub\\.other.txt", "sub/.other.txt"}};  // last: the lists go to sub
  for (const Case& c : cases) WriteBytes(c.file, "user's file\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.what) + " [" + c.typed + "]");
    const std::map<std::string, std::string> before = DriveFiles();
    pt::OnModal("frmOpenSave", [&](platform::Form&) {
      pt::ClearBoxes();  // what the window said as it opened
      const auto typeAndOk = [&c] {
        pt::Type(frmOpenSave.txtOpenSave, c.typed);
        Ok();
      };
      pt::AnswerMsgBox(platform::vbNo);
      typeAndOk();
      typeAndOk();  // Enter on the question
      ASSERT_EQ(pt::Messages(), (std::vector<std::string>{msg::kReplaceQuestion, msg::kReplaceQuestion}));
      for (const pt::ShownBox& box : pt::Boxes())
        EXPECT_EQ(box.Style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
      EXPECT_EQ(pt::Boxes()[1].Answer, std::to_string(platform::vbNo));
      EXPECT_TRUE(DriveFiles() == before);
      EXPECT_TRUE(frmOpenSave.Visible());
      pt::AnswerMsgBox(platform::vbYes);
      typeAndOk();
      EXPECT_FALSE(frmOpenSave.Visible());
    });
    c.kind.start();
    EXPECT_EQ(pt::PendingAnswers(), 0u);
    std::map<std::string, std::string> after = DriveFiles();
    EXPECT_NE(after[c.file], "user's file\r\n");
    after[c.file] = before.at(c.file);
    EXPECT_TRUE(after == before);  // that file alone, and no other beside it
  }
  EXPECT_EQ(CurrentFilePath, "C:\\sub\\.other.txt");
}

// A name longer than a folder holds, once the save has added its ending
// (255 bytes: 85 Japanese characters), is refused by every save with the
// message that says so: the window stays up, nothing is written, the model
// keeps its file. The longest name each save can write is written.
TEST_F(SaveTarget, NamesTooLongForTheFolderAreRefusedByEverySave) {
  BuildSmallModel();
  RebuildNodeTree();
  CurrentNode = 2;
  const auto japanese = [](int characters) {
    std::string s;
    for (int i = 0; i < characters; ++i) s += "模";
    return s;
  };
  struct Case {
    const SaveKind& kind;
    std::string longest;  // typed: 255 bytes as written
    std::vector<std::string> tooLong;
  };
  const std::string longFolder = "C:\\" + std::string(256, 'f') + "\\";
  const Case cases[] = {
      {kSaveKinds[0], japanese(83) + "ab", {japanese(84), std::string(252, 'a'), longFolder + "m"}},
      {kSaveKinds[1], std::string(251, 'p'), {japanese(84) + ".txt", japanese(84), longFolder + "p"}},
      {kSaveKinds[2], japanese(85), {japanese(86), std::string(256, 'c'), longFolder + "c"}},
      {kSaveKinds[3], japanese(83) + "ab.bmp", {japanese(84) + ".bmp", japanese(84) + "bmp", longFolder + "r.bmp"}},
      {kSaveKinds[4], std::string(251, 'q') + ".BMP", {std::string(252, 'q') + ".bmp", longFolder + "q.bmp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.what);
    for (const std::string& typed : c.tooLong) {
      SCOPED_TRACE(typed.size());
      const std::map<std::string, std::string> before = DriveFiles();
      const std::string file = CurrentFilePath;
      pt::OnModal("frmOpenSave", [&typed](platform::Form&) {
        pt::ClearBoxes();  // what the window said as it opened
        pt::Type(frmOpenSave.txtOpenSave, typed);
        Ok();
        EXPECT_TRUE(frmOpenSave.Visible());
        EXPECT_EQ(pt::Messages(), std::vector<std::string>{"ファイル名が長すぎます。"});
        Cancel();
      });
      c.kind.start();
      EXPECT_TRUE(DriveFiles() == before);
      EXPECT_EQ(CurrentFilePath, file);
    }
    const std::map<std::string, std::string> before = DriveFiles();
    pt::OnModal("frmOpenSave", [&c](platform::Form&) {
      pt::ClearBoxes();
      pt::Type(frmOpenSave.txtOpenSave, c.longest);
      Ok();
      EXPECT_TRUE(pt::Messages().empty()) << pt::Messages()[0];
      Cancel();
    });
    c.kind.start();
    const std::map<std::string, std::string> after = DriveFiles();
    ASSERT_EQ(after.size(), before.size() + 1);
    for (const auto& [name, bytes] : after) {
      if (!before.contains(name)) {
        EXPECT_EQ(name.size(), platform::kLongestName);
      }
    }
  }
}

// Every name a folder can hold saves, up to 255 bytes, and leaves no
// temporary behind.
TEST_F(SaveTarget, NamesUpToTheLongestSave) {
  BuildSmallModel();
  const std::string japanese = [] {
    std::string s;
    for (int i = 0; i < 83; ++i) s += "模";  // 249 bytes
    return s;
  }();
  for (const std::string& typed : {std::string(244, 'a'), std::string(251, 'b'), japanese}) {
    const std::string written = typed + ".txt";
    SCOPED_TRACE(written.size());
    pt::ClearBoxes();
    pt::OnModal("frmOpenSave", [&typed](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, typed);
      Ok();
      Cancel();
    });
    Menu(4);
    EXPECT_TRUE(pt::Messages().empty()) << pt::Messages()[0];
    EXPECT_TRUE(fs::exists(OnC(written)));
    EXPECT_EQ(CurrentFilePath, "C:\\" + written);
    EXPECT_TRUE(HiddenIn("").empty());
    Menu(5);
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{"C:\\" + written});
  }
}

// Beside a file of the same name in another letter case (g.txt and G.TXT),
// every save writes the file spelled as typed, and the name box keeps that
// spelling through the question: いいえ, then OK and はい replace g.txt and
// leave G.TXT as it was. A spelling found on disk only in other cases means
// the file the file layer reaches for it, and the box shows that file.
TEST_F(SaveTarget, EverySaveWritesTheFileSpelledAsTyped) {
  BuildSmallModel();
  RebuildNodeTree();
  CurrentNode = 2;
  struct Case {
    const SaveKind& kind;
    const char* typed;
    const char* shown;  // in the name box after the question
    const char* file;   // the one written
  } cases[] = {{kSaveKinds[0], "g", "g.txt", "g.txt"},
               {kSaveKinds[0], "G.txt", "G.TXT", "G.TXT"},
               {kSaveKinds[1], "g", "g", "g.txt"},
               {kSaveKinds[1], "G.TXT", "G.TXT", "G.TXT"},
               {kSaveKinds[2], "g.txt", "g.txt", "g.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.what) + " [" + c.typed + "]");
    WriteBytes("g.txt", "lower\r\n");
    WriteBytes("G.TXT", "upper\r\n");
    const std::map<std::string, std::string> before = DriveFiles();
    pt::OnModal("frmOpenSave", [&](platform::Form&) {
      pt::ClearBoxes();
      pt::Type(frmOpenSave.txtOpenSave, c.typed);
      pt::AnswerMsgBox(platform::vbNo);
      Ok();
      EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kReplaceQuestion});
      EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), c.shown);
      EXPECT_TRUE(DriveFiles() == before);
      pt::AnswerMsgBox(platform::vbYes);
      Ok();  // the name box as it stands
      EXPECT_FALSE(frmOpenSave.Visible());
    });
    c.kind.start();
    std::map<std::string, std::string> after = DriveFiles();
    EXPECT_NE(after[c.file], before.at(c.file));
    after[c.file] = before.at(c.file);
    EXPECT_TRUE(after == before);  // that file alone
  }
}

// 開く and 追加読込 of g.txt read g.txt beside G.TXT, and the name box keeps
// "g.txt", so a second OK of 追加読込 appends g.txt again.
TEST_F(SaveTarget, OpenAndAppendReadTheFileSpelledAsTyped) {
  BuildSmallModel();
  for (const float x : {1.0f, 2.0f}) {
    PointTable(2, 1).X = x;
    ASSERT_TRUE(SaveModelFile("C:\\model.txt"));
    WriteBytes(x == 1 ? "g.txt" : "G.TXT", ReadBytes(OnC("model.txt")));
  }
  fs::remove(OnC("model.txt"));
  const auto typeAndOk = [](int times) {
    pt::OnModal("frmOpenSave", [times](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, "g.txt");
      for (int i = 0; i < times; ++i) {
        Ok();
        EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), "g.txt");
      }
      Cancel();
    });
  };
  typeAndOk(1);
  Menu(2);  // 開く
  ASSERT_EQ(RowCount, 4);
  EXPECT_EQ(PointTable(2, 1).X, 1);
  EXPECT_EQ(CurrentFilePath, "C:\\g.txt");
  typeAndOk(2);
  Menu(3);  // 追加読込
  ASSERT_EQ(RowCount, 10);
  EXPECT_EQ(PointTable(5, 1).X, 1);
  EXPECT_EQ(PointTable(8, 1).X, 1);
}

// 上書保存, and 名前付け保存 onto the model's own file, replace it without a
// question while it holds what this program last read or wrote there. Once
// another program has written it (the test writes it, as a second program
// on the drive would), both ask the replace question, いいえ by default:
// Enter keeps that program's file, いいえ keeps the window up too, はい
// writes the model. The same bytes written again, or the file gone, are
// saved over as before.
TEST_F(SaveTarget, ASaveOverTheModelsFileAsksOnceAnotherProgramWroteIt) {
  BuildSmallModel();
  SaveAs("same");
  ASSERT_EQ(CurrentFilePath, "C:\\same.txt");
  const std::vector<std::string> savedThere{"C:\\same.txt"};
  const auto overwrite = [](float x) {
    PointTable(2, 1).X = x;
    pt::ClearBoxes();
    Menu(5);
  };
  overwrite(3);
  EXPECT_EQ(pt::Messages(), savedThere);
  PointTable(2, 1).X = 4;
  pt::ClearBoxes();
  SaveAs("SAME.TXT");  // its own file by another spelling
  EXPECT_TRUE(pt::Boxes().empty());

  const std::string others = "the other program's model\r\n";
  WriteBytes("same.txt", others);
  overwrite(5);  // Enter on the question
  ASSERT_EQ(pt::Boxes().size(), 1u);
  EXPECT_EQ(pt::Boxes()[0].Prompt, msg::kReplaceQuestion);
  EXPECT_EQ(pt::Boxes()[0].Style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
  EXPECT_EQ(ReadBytes(OnC("same.txt")), others);
  EXPECT_TRUE(ModelChangedSinceSaved());

  pt::ClearBoxes();
  pt::OnModal("frmOpenSave", [this, &others](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, "same");
    pt::AnswerMsgBox(platform::vbNo);
    Ok();
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kReplaceQuestion});
    EXPECT_TRUE(frmOpenSave.Visible());
    EXPECT_EQ(ReadBytes(OnC("same.txt")), others);
    pt::AnswerMsgBox(platform::vbYes);
    Ok();
    EXPECT_FALSE(frmOpenSave.Visible());
  });
  Menu(4);
  EXPECT_NE(ReadBytes(OnC("same.txt")), others);
  EXPECT_FALSE(ModelChangedSinceSaved());
  overwrite(6);  // this program wrote it last
  EXPECT_EQ(pt::Messages(), savedThere);

  // A change of one byte, the length kept, is another program's write too.
  std::string bytes = ReadBytes(OnC("same.txt"));
  bytes[0] ^= 1;
  WriteBytes("same.txt", bytes);
  pt::AnswerMsgBox(platform::vbYes);
  overwrite(7);
  EXPECT_EQ(pt::Messages(), (std::vector<std::string>{msg::kReplaceQuestion, "C:\\same.txt"}));
  EXPECT_NE(ReadBytes(OnC("same.txt")), bytes);

  WriteBytes("same.txt", ReadBytes(OnC("same.txt")));
  overwrite(8);
  EXPECT_EQ(pt::Messages(), savedThere);
  fs::remove(OnC("same.txt"));
  overwrite(9);
  EXPECT_EQ(pt::Messages(), savedThere);
  EXPECT_TRUE(fs::exists(OnC("same.txt")));
}

// The save that はい to dropping a changed model makes asks the same: its
// いいえ keeps the model and the other program's file. A 追加読込 of the
// model's own file has read what it holds, so 上書保存 then asks nothing.
TEST_F(SaveTarget, DroppingAModelAsksBeforeSavingOverAnotherProgramsWrite) {
  BuildSmallModel();
  PointTable(2, 1).X = 2;
  SaveAs("same");
  ASSERT_EQ(CurrentFilePath, "C:\\same.txt");
  PlaceFixture("small_model_v25.txt");  // the other program's model
  const std::string others = ReadBytes(OnC("small_model_v25.txt"));
  WriteBytes("same.txt", others);
  PointTable(2, 1).X = 3;
  pt::ClearBoxes();
  pt::AnswerMsgBox(platform::vbYes);
  Menu(1);  // 新規作成, then Enter on the replace question
  EXPECT_EQ(pt::Messages(), (std::vector<std::string>{"モデルが保存されていません。保存しますか？", msg::kReplaceQuestion}));
  EXPECT_EQ(RowCount, 4);
  EXPECT_EQ(PointTable(2, 1).X, 3);
  EXPECT_EQ(ReadBytes(OnC("same.txt")), others);

  pt::OnModal("frmOpenSave", [](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, "same.txt");
    Ok();
    Cancel();
  });
  Menu(3);  // 追加読込
  ASSERT_EQ(RowCount, 7);
  pt::ClearBoxes();
  Menu(5);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"C:\\same.txt"});
}

}  // namespace
}  // namespace selkirn::testfiles
