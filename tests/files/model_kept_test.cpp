// The model the user has is never lost by a file command: 開く replaces it
// only with a file that opens, and 新規作成, 開く, 終了 and the main
// window's close box ask before they drop a model that differs from the one
// last opened or saved. Driven through the file menu as a user drives it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files/current_file.h"
#include "files/open_save_window.h"
#include "files/saved_model.h"
#include "files_fixture.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/redraw.h"

namespace selkirn::testfiles {
namespace {

namespace fs = std::filesystem;

constexpr const char* kQuestion = "モデルが保存されていません。保存しますか？";

// What the user has and sees of a model: the tables, the tree, the views,
// the file name.
struct Seen {
  ModelSnapshot model;
  std::vector<std::string> tree;
  std::vector<std::vector<uint32_t>> views;
  std::string fileName;

  static Seen Take() {
    Seen s{ModelSnapshot::Take(), {}, {}, CurrentFileName};
    for (const auto& node : TreeViewForm.TreeView1.Nodes()) s.tree.push_back(node->Key() + "=" + node->Text());
    for (platform::PictureBox* p : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4})
      s.views.push_back(p->Pixels());
    return s;
  }
  bool operator==(const Seen& o) const {
    return model == o.model && tree == o.tree && views == o.views && fileName == o.fileName;
  }
};

class ModelKept : public FilesTest {
 protected:
  static void Menu(int16_t index) { pt::Click(Form1.mnuFileItem(index)); }
  // While the open/save window is up: type a name, press OK, then ｷｬﾝｾﾙ
  // if the window is still up.
  static void TypeAndOk(const std::string& name) {
    pt::OnModal("frmOpenSave", [name](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, name);
      pt::Click(frmOpenSave.cmdOpenSave(0));
      if (frmOpenSave.Visible()) pt::Click(frmOpenSave.cmdOpenSave(1));
    });
  }
  static std::string Here(const std::string& name) { return platform::MapPath(platform::CurDir() + "\\" + name); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Here(name), std::ios::binary) << bytes;
  }
  // The small model with its tree, clone links and views, saved as
  // kept.txt, then changed (its polygon's first point moved): a model the
  // user would lose.
  static void ChangedSavedModel() {
    BuildSmallModel();
    RebuildNodeTree();
    RebuildCloneLinkIndex();
    RedrawFourViews();
    TypeAndOk("kept.txt");
    Menu(4);  // 名前付け保存
    ASSERT_EQ(CurrentFileName, "kept.txt");
    ASSERT_FALSE(ModelChangedSinceSaved());
    PointTable(2, 1).X = 3;
    RedrawFourViews();
    ASSERT_TRUE(ModelChangedSinceSaved());
    pt::ClearBoxes();
  }
  // A second model on disk: two rows of its own.
  void WriteOtherModel(const std::string& name) const {
    BuildSmallModel();
    ElementTable(2).Name = "other";
    RowCount = 3;
    RowCountVar = 3;
    TypeAndOk(name);
    Menu(4);
  }
};

// Every way out of 開く and 追加読込 that opens nothing leaves the model, its
// tree, its views and its file name as they were, and says why where a
// file was refused; the model still counts as changed.
TEST_F(ModelKept, EveryWayOutOfAnOpenThatOpensNothingKeepsTheModel) {
  Write("broken.txt", "1,0,0,0,x\r\n");
  Write("huge.txt", "40000,0,0,0,2\r\n");
  Write("future.txt", "1,0,0,0,2.9\r\n");
  std::ofstream(Here("list.txt"), std::ios::binary) << "x";
  CurrentNode = 1;
  BuildSmallModel();
  TypeAndOk("part");
  Menu(6);  // 部品保存: a part file is no model to open
  ASSERT_TRUE(fs::exists(Here("part.txt")));

  struct WayOut {
    const char* what;
    std::function<void()> inWindow;
    std::vector<std::string> said;
  };
  const auto typeAndOk = [](const char* name) {
    return [name] {
      pt::Type(frmOpenSave.txtOpenSave, name);
      pt::Click(frmOpenSave.cmdOpenSave(0));
    };
  };
  const std::string notRead = "データを読み込めませんでした（";
  const WayOut ways[] = {
      {"ｷｬﾝｾﾙ", [] { pt::Click(frmOpenSave.cmdOpenSave(1)); }, {}},
      {"Esc", [] { pt::PressEscape(frmOpenSave); }, {}},
      {"close box", [] { pt::CloseForm(frmOpenSave); }, {}},
      {"double click in the list",
       [] {
         frmOpenSave.filOpenSave.Refresh();
         ASSERT_GT(frmOpenSave.filOpenSave.ListCount(), 0);
         pt::DblClickFile(frmOpenSave.filOpenSave, 0);
       },
       {}},
      {"missing file", typeAndOk("missing.txt"), {"ファイルが存在しません。"}},
      {"wrong ending", typeAndOk("kept.bmp"), {"ファイル拡張子が不適当。もう一度実行してください。"}},
      {"broken file", typeAndOk("broken.txt"), {notRead + "数値でない項目があります）。読み込み前の状態のままです。"}},
      {"part file", typeAndOk("part.txt"), {notRead + "部品ファイルです）。読み込み前の状態のままです。"}},
      {"too many rows", typeAndOk("huge.txt"),
       {"データが多すぎます。39000行まで読み込みます。", "動作が不安定になりますので終了してください。"}},
      {"newer version", typeAndOk("future.txt"),
       {"このデータは未対応です。", "ヴァージョン２.８以下ののデータを読み込んでください。"}},
  };
  for (const int16_t menu : {2, 3}) {
    for (const WayOut& way : ways) {
      if (menu == 3 && way.what == std::string("part file")) continue;  // 追加読込 appends a part
      SCOPED_TRACE(std::string(menu == 2 ? "開く, " : "追加読込, ") + way.what);
      ChangedSavedModel();
      const Seen before = Seen::Take();
      if (menu == 2) pt::AnswerMsgBox(platform::vbNo);  // go on without saving
      pt::OnModal("frmOpenSave", [&way](platform::Form&) {
        way.inWindow();
        if (frmOpenSave.Visible()) pt::Click(frmOpenSave.cmdOpenSave(1));
      });
      Menu(menu);
      EXPECT_EQ(pt::PendingAnswers(), 0u);
      std::vector<std::string> said = way.said;
      if (menu == 2) said.insert(said.begin(), kQuestion);
      EXPECT_EQ(pt::Messages(), said);
      EXPECT_TRUE(Seen::Take() == before);
      EXPECT_TRUE(ModelChangedSinceSaved());
    }
  }
}

// The window stays open after an open; each further OK opens its file in
// place of the model, never beside it. The name typed is the one opened,
// whatever file the list has selected.
TEST_F(ModelKept, EachOkOfTheOpenWindowOpensItsFileInPlaceOfTheModel) {
  WriteOtherModel("other.txt");
  Write("small.txt", ReadBytes(Fixture("small_model_v25.txt")));
  ASSERT_EQ(pt::Messages(), std::vector<std::string>{});
  pt::OnModal("frmOpenSave", [](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, "small.txt");
    for (int i = 0; i < 3; ++i) {
      pt::Click(frmOpenSave.cmdOpenSave(0));
      ASSERT_TRUE(frmOpenSave.Visible());
      EXPECT_EQ(RowCount, 4) << "OK " << i + 1;
    }
    EXPECT_EQ(CurrentFileName, "small.txt");
    EXPECT_EQ(TreeViewForm.TreeView1.Count(), 4);
    // other.txt selected in the list, then a name typed: the typed one opens.
    auto& files = frmOpenSave.filOpenSave;
    int32_t other = -1;
    for (int32_t i = 0; i < files.ListCount(); ++i)
      if (files.List(i) == "other.txt") other = i;
    ASSERT_GE(other, 0);
    pt::SelectFile(files, other);
    ASSERT_EQ(frmOpenSave.txtOpenSave.Text(), "other.txt");
    pt::Type(frmOpenSave.txtOpenSave, "small.txt");
    pt::Click(frmOpenSave.cmdOpenSave(0));
    EXPECT_EQ(RowCount, 4);
    EXPECT_EQ(ElementTable(2).Name.str().substr(0, 2), "ab");
    // The file selected opens when its name is what the box holds.
    pt::SelectFile(files, other);
    pt::Click(frmOpenSave.cmdOpenSave(0));
    EXPECT_EQ(RowCount, 3);
    EXPECT_EQ(ElementTable(2).Name.str().substr(0, 5), "other");
    EXPECT_EQ(CurrentFileName, "other.txt");
    pt::Click(frmOpenSave.cmdOpenSave(1));
  });
  Menu(2);  // the model is other.txt as saved: nothing to ask
  EXPECT_TRUE(pt::Messages().empty());
  EXPECT_FALSE(ModelChangedSinceSaved());
}

// An open reads into a document reset as 新規作成 resets it: the same
// tables as 新規作成 then 追加読込 of the file, also of a file whose header
// under-counts its clone numbers.
TEST_F(ModelKept, AnOpenGivesWhatANewDocumentAndAnAppendGive) {
  for (const char* file : {"small_model_v25.txt", "under_counted_clones.txt"}) {
    SCOPED_TRACE(file);
    PlaceFixture(file);
    const std::string typed = std::string("C:\\") + file;
    const auto oldModel = [] {
      BuildSmallModel();
      RebuildNodeTree();
      LastUsedGridRow = 30;
      SolidCounter = 9;
    };
    oldModel();
    pt::AnswerMsgBox(platform::vbNo);
    Menu(1);
    TypeAndOk(typed);
    Menu(3);
    const ModelSnapshot appended = ModelSnapshot::Take();

    oldModel();
    pt::AnswerMsgBox(platform::vbNo);
    TypeAndOk(typed);
    Menu(2);
    EXPECT_TRUE(ModelSnapshot::Take() == appended);
    EXPECT_EQ(pt::PendingAnswers(), 0u);
  }
}

// How each command that drops the model meets a changed one, by the answer.
TEST_F(ModelKept, ChangedModelIsSavedDroppedOrKeptAsTheUserAnswers) {
  struct Command {
    const char* what;
    std::function<void()> run;
    std::function<bool()> wentOn;
  };
  const Command commands[] = {
      {"新規作成", [] { Menu(1); }, [] { return RowCount == 1; }},
      {"開く",
       [] {
         pt::OnModal("frmOpenSave", [](platform::Form& f) {
           EXPECT_EQ(f.Caption(), "新規読込");
           pt::Click(frmOpenSave.cmdOpenSave(1));
         });
         Menu(2);
       },
       [] { return frmOpenSave.Caption() == "新規読込"; }},
      {"終了", [] { Menu(7); }, [] { return pt::ProgramEndRequested(); }},
      {"close box", [] { pt::CloseForm(Form1); }, [] { return !Form1.IsLoaded(); }},
  };
  enum Answer { Cancel, No, YesWithName, YesSaveAs, YesSaveAsCancelled, YesSaveFails };
  for (const Command& command : commands) {
    for (const Answer answer : {Cancel, No, YesWithName, YesSaveAs, YesSaveAsCancelled, YesSaveFails}) {
      SCOPED_TRACE(std::string(command.what) + ", answer " + std::to_string(answer));
      testing_support::StartFreshProgram();
      fs::create_directories(OnC("sub"));
      // An earlier round's files, which the saves below would ask about.
      for (const std::string& earlier : {OnC("m.txt"), Here("asked.txt")}) fs::remove(earlier);
      BuildSmallModel();
      const bool named = answer == YesWithName || answer == YesSaveFails;
      if (named) {
        TypeAndOk(answer == YesSaveFails ? "C:\\sub\\m.txt" : "C:\\m.txt");
        Menu(4);
        PointTable(2, 1).X = 3;
      }
      frmOpenSave.SetCaption("");
      if (answer == YesSaveFails) fs::remove_all(OnC("sub"));  // the file's folder is gone
      const std::string saved = answer == YesWithName ? ReadBytes(OnC("m.txt")) : "";
      pt::ClearBoxes();
      pt::AnswerMsgBox(answer == Cancel ? platform::vbCancel : answer == No ? platform::vbNo : platform::vbYes);
      if (answer == YesSaveAs) TypeAndOk("asked.txt");
      if (answer == YesSaveAsCancelled)
        pt::OnModal("frmOpenSave", [](platform::Form& f) {
          EXPECT_EQ(f.Caption(), "新規保存");
          pt::Click(frmOpenSave.cmdOpenSave(1));
        });
      const ModelSnapshot before = ModelSnapshot::Take();
      command.run();
      ASSERT_FALSE(pt::Messages().empty());
      EXPECT_EQ(pt::Messages()[0], kQuestion);
      EXPECT_EQ(pt::Boxes()[0].Style, platform::vbYesNoCancel + platform::vbQuestion);
      EXPECT_EQ(pt::Boxes()[0].Title, platform::AppTitle());
      const bool goesOn = answer == No || answer == YesWithName || answer == YesSaveAs;
      EXPECT_EQ(command.wentOn(), goesOn);
      if (goesOn) {
        EXPECT_EQ(pt::PendingAnswers(), 0u);
      }
      if (!goesOn) {
        EXPECT_TRUE(ModelSnapshot::Take() == before);
        EXPECT_TRUE(Form1.IsLoaded());
        EXPECT_FALSE(pt::ProgramEndRequested());
      }
      if (answer == YesWithName) {
        EXPECT_NE(ReadBytes(OnC("m.txt")), saved);  // the change went into the file
        ASSERT_EQ(pt::Messages().size(), 2u);
        EXPECT_EQ(pt::Messages()[1], "C:\\m.txt");  // as 上書保存 tells it
      }
      if (answer == YesSaveAs) {
        EXPECT_TRUE(fs::exists(Here("asked.txt")));
        EXPECT_EQ(CurrentFileName, command.what == std::string("新規作成") ? "" : "asked.txt");
      }
      if (answer == YesSaveFails) {
        EXPECT_EQ(pt::Messages().size(), 2u);  // the question and the failure
      }
    }
  }
}

// No question where nothing would be lost: at the start, after a save,
// after 新規作成, after an open.
TEST_F(ModelKept, AnUnchangedModelIsDroppedWithoutAQuestion) {
  Menu(1);
  EXPECT_TRUE(pt::Messages().empty()) << "at the start";
  BuildSmallModel();
  TypeAndOk("s.txt");
  Menu(4);
  Menu(1);
  EXPECT_TRUE(pt::Messages().empty()) << "after a save";
  EXPECT_EQ(RowCount, 1);
  TypeAndOk("s.txt");
  Menu(2);
  EXPECT_TRUE(pt::Messages().empty()) << "after 新規作成";
  ASSERT_EQ(RowCount, 4);
  Menu(7);
  EXPECT_TRUE(pt::ProgramEndRequested());
  EXPECT_TRUE(pt::Messages().empty()) << "after an open";
}

// An append makes the model differ from its file.
TEST_F(ModelKept, AnAppendedModelAsksBeforeItIsDropped) {
  PlaceFixture("small_model_v25.txt");
  TypeAndOk("C:\\small_model_v25.txt");
  Menu(2);
  TypeAndOk("C:\\small_model_v25.txt");
  Menu(3);
  ASSERT_EQ(RowCount, 7);
  pt::AnswerMsgBox(platform::vbCancel);
  Menu(1);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(RowCount, 7);
  EXPECT_EQ(CurrentFileName, "C:\\small_model_v25.txt");
}

}  // namespace
}  // namespace selkirn::testfiles
