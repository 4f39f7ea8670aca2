// The open/save window and what its OK does, driven as a user drives it:
// the file menu and the file buttons of the main window open it, the test
// types a name and presses OK or ｷｬﾝｾﾙ inside it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "files/current_file.h"
#include "files/file_messages.h"
#include "files/open_save_dispatch.h"
#include "files/open_save_window.h"
#include "files_fixture.h"
#include "frame_boxes.h"
#include "picture_writers.h"
#include "model/messages.h"
#include "model/state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/image.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "model_start.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/redraw.h"

namespace selkirn::testfiles {
namespace {

namespace fs = std::filesystem;
using testing_support::FrameBoxOf;
using testing_support::Overlap;

constexpr const char* kBadExtension = "ファイル拡張子が不適当。もう一度実行してください。";
constexpr const char* kNoSuchFile = "ファイルが存在しません。";
constexpr const char* kCameraHint = "C:\\Selkirn\\GXDAT\\syadat\\内を指定すること";

class OpenSave : public FilesTest {
 protected:
  static void Menu(int16_t index) { pt::Click(Form1.mnuFileItem(index)); }
  // Queues what the user does in the window: type a name and press OK,
  // then ｷｬﾝｾﾙ if the window is still up.
  static void TypeAndOk(const std::string& name, bool thenCancel = false) {
    pt::OnModal("frmOpenSave", [name, thenCancel](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, name);
      pt::Click(frmOpenSave.cmdOpenSave(0));
      if (thenCancel && frmOpenSave.Visible()) pt::Click(frmOpenSave.cmdOpenSave(1));
    });
  }
  static std::string Join(const std::string& folder, const std::string& name) {
    return folder.back() == '\\' ? folder + name : folder + "\\" + name;
  }
  // The Linux path of a name in the current folder, where bare names go.
  static std::string Here(const std::string& name) {
    return platform::MapPath(Join(platform::CurDir(), name));
  }
  static void SaveAs(const std::string& name) {
    TypeAndOk(name);
    Menu(4);
  }
};

TEST_F(OpenSave, WindowIsLaidOutAsDesignedAndCentred) {
  frmOpenSave.EnsureLoaded();
  // 7770 by 3675 is the inside: the outer size would cut off the buttons and
  // the folder list.
  EXPECT_EQ(frmOpenSave.ScaleWidth(), 7770);
  EXPECT_EQ(frmOpenSave.ScaleHeight(), 3675);
  EXPECT_EQ(frmOpenSave.BorderStyle(), platform::BorderFixedDialog);
  EXPECT_FALSE(frmOpenSave.MinButton || frmOpenSave.MaxButton);
  EXPECT_EQ(frmOpenSave.Left(), platform::ScreenWidth() / 2 - frmOpenSave.Width() / 2);
  EXPECT_EQ(frmOpenSave.Top(), platform::ScreenHeight() / 2 - frmOpenSave.Height() / 2);
  struct Expected {
    platform::Control* control;
    float left, top, width, height;
    const char* caption;
  };
  const Expected table[] = {
      {&frmOpenSave.lblOpenSave(0), 120, 120, 1455, 315, "ﾌｧｲﾙ名(&N):"},
      {&frmOpenSave.txtOpenSave, 120, 420, 3975, 405, ""},
      {&frmOpenSave.lblOpenSave(2), 2280, 420, 3375, 315, nullptr},
      {&frmOpenSave.filOpenSave, 120, 840, 3975, 1380, ""},
      {&frmOpenSave.Label1, 120, 2280, 3975, 375, "ファイル形式(&T):"},
      {&frmOpenSave.cboFileType, 120, 2640, 2655, 300, ""},
      {&frmOpenSave.lblOpenSave(1), 2760, 120, 1455, 315, "ﾃﾞｨﾚｸﾄﾘ(&D)"},
      {&frmOpenSave.dirOpenSave, 4200, 240, 3495, 2190, ""},
      {&frmOpenSave.lblOpenSave(3), 3000, 2760, 1095, 315, "ﾄﾞﾗｲﾌﾞ(&V):"},
      {&frmOpenSave.drvOpenSave, 4200, 2640, 3495, 390, ""},
      {&frmOpenSave.cmdOpenSave(0), 4920, 3120, 1095, 435, "OK"},
      {&frmOpenSave.cmdOpenSave(1), 6360, 3120, 1095, 435, "ｷｬﾝｾﾙ"},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.control->Name());
    EXPECT_EQ(e.control->Left(), e.left);
    EXPECT_EQ(e.control->Top(), e.top);
    EXPECT_EQ(e.control->Width(), e.width);
    EXPECT_EQ(e.control->Height(), e.height);
    if (e.caption) {
      EXPECT_EQ(e.control->Caption(), e.caption);
    }
  }
  EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), "*.txt");
  EXPECT_EQ(frmOpenSave.lblOpenSave(2).Caption(), frmOpenSave.dirOpenSave.Path());
  EXPECT_TRUE(frmOpenSave.cmdOpenSave(0).Default);
  EXPECT_TRUE(frmOpenSave.cmdOpenSave(1).Cancel);
  EXPECT_EQ(frmOpenSave.cboFileType.Items(), (std::vector<std::string>{"テキスト(*.rgb)", "全ファイル(*.*)"}));
  EXPECT_EQ(frmOpenSave.cboFileType.ListIndex(), -1);
  EXPECT_EQ(frmOpenSave.filOpenSave.Pattern(), "*.*");
}

TEST_F(OpenSave, ListsFollowTheUsersChoicesAndMoveTheCurrentFolder) {
  frmOpenSave.Show();
  const std::string models = Join(platform::CurDir(), "models");
  fs::create_directories(Here("models"));
  std::ofstream(Here("models/a.txt"), std::ios::binary) << "x";
  std::ofstream(Here("models/b.rgb"), std::ios::binary) << "x";
  frmOpenSave.dirOpenSave.Refresh();
  auto& files = frmOpenSave.filOpenSave;
  const auto entries = frmOpenSave.dirOpenSave.Entries();
  const auto entry = std::find(entries.begin(), entries.end(), "models");
  ASSERT_NE(entry, entries.end());
  pt::OpenFolderEntry(frmOpenSave.dirOpenSave, int32_t(entry - entries.begin()));
  EXPECT_EQ(files.Path(), models);
  EXPECT_EQ(platform::CurDir(), models);
  EXPECT_EQ(frmOpenSave.lblOpenSave(2).Caption(), models);
  EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), "*.*");
  EXPECT_EQ(files.ListCount(), 2);

  pt::Select(frmOpenSave.cboFileType, 0);
  EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), "*.rgb");
  ASSERT_EQ(files.ListCount(), 1);
  EXPECT_EQ(files.List(0), "b.rgb");

  pt::SelectFile(files, 0);
  EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), "b.rgb");
  pt::DblClickFile(files, 0);
  EXPECT_FALSE(frmOpenSave.IsLoaded());
  // Afresh, the window starts in the folder last chosen.
  frmOpenSave.EnsureLoaded();
  EXPECT_EQ(frmOpenSave.dirOpenSave.Path(), models);
  EXPECT_EQ(frmOpenSave.filOpenSave.Pattern(), "*.*");
}

TEST_F(OpenSave, SaveAsThenStartAfreshAndOpen) {
  BuildSmallModel();
  SaveAs("mymodel");
  ASSERT_TRUE(fs::exists(Here("mymodel.txt")));
  EXPECT_EQ(CurrentFileName, "mymodel.txt");
  EXPECT_FALSE(frmOpenSave.IsLoaded());  // a model save unloads the window

  Menu(1);  // 新規作成
  EXPECT_EQ(RowCount, 1);
  EXPECT_EQ(CurrentFileName, "");

  TypeAndOk("mymodel.txt", true);
  Menu(2);  // 開く
  EXPECT_EQ(frmOpenSave.Caption(), "新規読込");
  EXPECT_EQ(RowCount, 4);
  EXPECT_EQ(ElementTable(4).Name.str().substr(0, 3), "bez");
  EXPECT_EQ(CurrentFileName, "mymodel.txt");
  EXPECT_TRUE(pt::Messages().empty());

  // 上書保存 writes the same model under the same name and shows where.
  Menu(5);
  EXPECT_EQ(pt::Messages().back(), "C:\\mymodel.txt");
  EXPECT_TRUE(fs::exists(Here("mymodel.txt")));
}

// A model saved under a name that starts with a blank or a "." opens
// again under that name: the open looks for the file named, not a pattern.
TEST_F(OpenSave, AModelSavedUnderAnOddNameOpensAgain) {
  for (const char* typed : {" lead.txt", ".hidden.txt"}) {
    SCOPED_TRACE(std::string("[") + typed + "]");
    BuildSmallModel();
    SaveAs(typed);
    ASSERT_TRUE(fs::exists(Here(typed)));
    Menu(1);  // 新規作成
    ASSERT_EQ(RowCount, 1);
    pt::ClearBoxes();
    TypeAndOk(typed, true);
    Menu(2);  // 開く
    EXPECT_TRUE(pt::Messages().empty());
    EXPECT_EQ(RowCount, 4);
    EXPECT_EQ(CurrentFileName, typed);
  }
}

// A new document and an open start from no clone links: a clone read from
// a file without its master resolves to nothing, not to a row of the old
// model; the masters a file holds are linked as it is read.
TEST_F(OpenSave, ANewDocumentAndAnOpenForgetTheOldModelsClones) {
  const std::string fixture = ReadBytes(Fixture("small_model_v25.txt"));
  std::string orphan = fixture;
  orphan.replace(orphan.find("99,3,1"), 6, "999,3,1");  // row 2 a clone of 3, no master
  WriteBytes("orphan.txt", orphan);
  WriteBytes("master.txt", fixture);
  const auto oldModel = [] {
    BuildSmallModel();
    RebuildCloneLinkIndex();
    ASSERT_EQ(CloneLinkTable(3).ToDouble(), 2);
  };

  oldModel();
  pt::AnswerMsgBox(platform::vbNo);  // the changed model is not kept
  Menu(1);  // 新規作成
  EXPECT_TRUE(CloneLinkTable(3).IsEmpty());

  oldModel();
  pt::AnswerMsgBox(platform::vbNo);
  TypeAndOk("C:\\orphan.txt", true);
  Menu(2);  // 開く
  ASSERT_EQ(RowCount, 4);
  EXPECT_EQ(ElementTable(2).CloneMark, kCloneInstance);
  EXPECT_TRUE(CloneLinkTable(3).IsEmpty());
  EXPECT_EQ(CloneMasterOf(2, RowOneLink::Follow), 0);

  pt::ClearBoxes();
  TypeAndOk("C:\\master.txt", true);
  Menu(2);  // the model is the file opened: nothing to ask
  EXPECT_EQ(CloneLinkTable(3).ToDouble(), 2);
  EXPECT_TRUE(pt::Messages().empty());
}

// 開く and 追加読込 unload the tree window and show it again while the file
// window, centred on the screen, stays up: it comes back where it stood,
// behind the file window, at every load; once dragged, where the user
// dragged it.
TEST_F(OpenSave, TheTreeWindowComesBackWhereTheUserLeftIt) {
  WriteBytes("master.txt", ReadBytes(Fixture("small_model_v25.txt")));
  pt::Click(Form1.Command37);  // Node
  ASSERT_TRUE(TreeViewForm.Visible());
  const float firstLeft = TreeViewForm.Left(), firstTop = TreeViewForm.Top();
  pt::OnModal("frmOpenSave", [&](platform::Form&) {
    EXPECT_TRUE(Overlap(FrameBoxOf(frmOpenSave), FrameBoxOf(TreeViewForm))) << "the case to show";
    pt::Type(frmOpenSave.txtOpenSave, "C:\\master.txt");
    pt::Click(frmOpenSave.cmdOpenSave(0));
    EXPECT_EQ(pt::FrontToBack().front(), &frmOpenSave) << "the tree window opens behind the window to answer";
    EXPECT_EQ(pt::KeyboardWindow(), &frmOpenSave);
    pt::Click(frmOpenSave.cmdOpenSave(1));
  });
  Menu(2);  // 開く
  ASSERT_EQ(RowCount, 4);
  EXPECT_EQ(TreeViewForm.Left(), firstLeft);
  EXPECT_EQ(TreeViewForm.Top(), firstTop);
  EXPECT_EQ(pt::KeyboardWindow(), &Form1) << "the file window gives the keyboard back to the window it opened from";
  EXPECT_EQ(pt::FrontToBack().front(), &TreeViewForm) << "which stays beneath the others";

  std::vector<std::pair<float, float>> places;
  pt::OnModal("frmOpenSave", [&](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, "C:\\master.txt");
    for (int load = 0; load < 3; ++load) {  // 追加読込 keeps the file window up for the next file
      pt::Click(frmOpenSave.cmdOpenSave(0));
      places.emplace_back(TreeViewForm.Left(), TreeViewForm.Top());
    }
    pt::Click(frmOpenSave.cmdOpenSave(1));
  });
  Menu(3);  // 追加読込
  ASSERT_EQ(RowCount, 13);
  EXPECT_EQ(places, (std::vector<std::pair<float, float>>(3, {firstLeft, firstTop})));
  pt::Click(Form1.Command37);  // Node closes it, and opens it again beside the main window
  pt::Click(Form1.Command37);
  EXPECT_EQ(TreeViewForm.Left(), firstLeft);
  EXPECT_EQ(TreeViewForm.Top(), firstTop);
  pt::MoveForm(TreeViewForm, 15000, 1500);

  pt::AnswerMsgBox(platform::vbNo);  // the appended model is dropped unsaved
  TypeAndOk("C:\\master.txt", true);
  Menu(2);  // 開く
  ASSERT_EQ(RowCount, 4);
  EXPECT_TRUE(TreeViewForm.Visible());
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 4);  // loaded anew, from the opened rows
  EXPECT_EQ(TreeViewForm.Left(), 15000);
  EXPECT_EQ(TreeViewForm.Top(), 1500);

  pt::MoveForm(TreeViewForm, 16500, 3000);
  TypeAndOk("C:\\master.txt", true);
  Menu(3);  // 追加読込
  ASSERT_EQ(RowCount, 7);
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 7);
  EXPECT_EQ(TreeViewForm.Left(), 16500);
  EXPECT_EQ(TreeViewForm.Top(), 3000);

  pt::Click(Form1.Command37);  // Node closes it, and opens it again where it was
  EXPECT_FALSE(TreeViewForm.IsLoaded());
  pt::Click(Form1.Command37);
  EXPECT_EQ(TreeViewForm.Left(), 16500);
  EXPECT_EQ(TreeViewForm.Top(), 3000);
}

TEST_F(OpenSave, SaveEndingsAreCaseSensitive) {
  BuildSmallModel();
  struct Case {
    const char* typed;
    const char* written;
  } cases[] = {{"a", "a.txt"}, {"b.TXT", "b.TXT"}, {"c.Txt", "c.Txt.txt"}};
  for (const Case& c : cases) {
    SaveAs(c.typed);
    EXPECT_TRUE(fs::exists(Here(c.written))) << c.typed;
    EXPECT_EQ(CurrentFileName, c.written);
  }
  // A part takes the same ending and leaves the current file alone.
  CurrentNode = 1;
  TypeAndOk("part");
  Menu(6);
  EXPECT_TRUE(fs::exists(Here("part.txt")));
  EXPECT_EQ(CurrentFileName, "c.Txt.txt");
}

TEST_F(OpenSave, RefusedNamesAndMissingFilesChangeNothing) {
  BuildSmallModel();
  SaveAs("keep");
  ASSERT_EQ(CurrentFileName, "keep.txt");
  const ModelSnapshot before = ModelSnapshot::Take();

  pt::ClearBoxes();
  TypeAndOk("model.bmp");
  Menu(3);  // 追加読込
  ASSERT_EQ(pt::Boxes().size(), 1u);
  EXPECT_EQ(pt::Boxes()[0].Prompt, kBadExtension);
  EXPECT_EQ(pt::Boxes()[0].Title, "ファイル保存");
  EXPECT_EQ(pt::Boxes()[0].Style & platform::vbExclamation, platform::vbExclamation);
  EXPECT_FALSE(frmOpenSave.Visible());

  pt::ClearBoxes();
  TypeAndOk("missing.txt", true);
  Menu(3);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{kNoSuchFile});
  EXPECT_TRUE(ModelSnapshot::Take() == before);
  EXPECT_EQ(CurrentFileName, "keep.txt");

  // A save that fails says so, names no file and keeps the window up.
  pt::ClearBoxes();
  pt::OnModal("frmOpenSave", [](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, "C:\\no such folder\\m");
    pt::Click(frmOpenSave.cmdOpenSave(0));
    EXPECT_TRUE(frmOpenSave.Visible());
  });
  Menu(4);
  EXPECT_EQ(pt::Messages().size(), 1u);
  EXPECT_EQ(CurrentFileName, "keep.txt");
}

TEST_F(OpenSave, AFailedOpenLeavesNoFileName) {
  std::ofstream(Here("broken.txt"), std::ios::binary) << "1,0,0,0,2\r\nnot a number\r\n";
  TypeAndOk("broken.txt", true);
  Menu(2);
  EXPECT_EQ(CurrentFileName, "");
  EXPECT_EQ(RowCount, 1);
  ASSERT_EQ(pt::Messages().size(), 1u);
  EXPECT_NE(pt::Messages()[0].find("データを読み込めませんでした"), std::string::npos) << pt::Messages()[0];
}

TEST_F(OpenSave, OverwriteWithoutAFileNameWritesNothing) {
  pt::OnModal("frmOpenSave", [](platform::Form&) { pt::Click(frmOpenSave.cmdOpenSave(1)); });
  Menu(2);  // 開く, then ｷｬﾝｾﾙ
  Menu(5);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"ファイル名を指定して下さい。"});
}

TEST_F(OpenSave, Ver2SetsVersionTwoUnlessAnsweredZero) {
  struct Case {
    const char* answer;
    float version;
  } cases[] = {{"0", 2.5f}, {"1", 2.0f}, {"", 2.0f}, {"0.0", 2.0f}};
  for (const Case& c : cases) {
    DataVersion = 2.5f;
    pt::AnswerInputBox(c.answer);
    pt::Click(Form1.mnuVerson);
    EXPECT_EQ(DataVersion, c.version) << c.answer;
  }
}

// The camera read shows in the perspective view at once.
TEST_F(OpenSave, CameraSavedAndReadUnderAChosenName) {
  testing_support::AppendRingNode(40, 20);
  EyeX = 12.5f;
  CameraAngle1 = -10;  // the perspective view turned by 10 degrees about X
  ConeHeight = 100.0;
  pt::AnswerMsgBox(platform::vbOK);
  TypeAndOk("cam");
  pt::Click(Form1.Command79);  // 視野保存
  EXPECT_EQ(pt::Messages()[0], "C:\\Selkirn\\GXDAT\\syadat\\内を指定すること");
  ASSERT_TRUE(fs::exists(Here("cam")));  // no ending added
  EXPECT_EQ(SaveMode, 0);

  EyeX = 0;
  CameraAngle1 = -40;
  ViewAngleX = 40;
  RedrawFourViews();
  const std::vector<uint32_t> before = Form1.Picture4.Pixels();
  TypeAndOk("cam");
  pt::Click(Form1.Command75);  // 視野読込
  EXPECT_EQ(EyeX, 12.5f);
  EXPECT_NE(Form1.Picture4.Pixels(), before);
  EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
  EXPECT_EQ(OpenMode, 0);
  EXPECT_EQ(Form4.Text23.Text(), "cam");
  EXPECT_FALSE(frmOpenSave.Visible());
}

// The camera window, only hidden between its showings, lists what is in
// its folder now; it opens in the folder and with the caption the last use
// left, as the camera commands leave both alone.
TEST_F(OpenSave, TheCameraWindowListsTheFilesSavedThere) {
  const auto browse = [](const std::string& folder) {
    const auto entries = frmOpenSave.dirOpenSave.Entries();
    const auto at = std::find(entries.begin(), entries.end(), folder);
    ASSERT_NE(at, entries.end()) << folder;
    pt::OpenFolderEntry(frmOpenSave.dirOpenSave, int32_t(at - entries.begin()));
  };
  pt::OnModal("frmOpenSave", [](platform::Form&) { pt::Click(frmOpenSave.cmdOpenSave(1)); });
  Menu(2);  // 開く, then ｷｬﾝｾﾙ
  EyeX = 12.5f;
  ConeHeight = 100.0;
  pt::AnswerMsgBox(platform::vbOK);
  pt::OnModal("frmOpenSave", [&browse](platform::Form& form) {
    EXPECT_EQ(form.Caption(), "新規読込");
    for (const char* folder : {"Selkirn", "GXDAT", "syadat"}) browse(folder);
    EXPECT_EQ(frmOpenSave.filOpenSave.ListCount(), 0);
    pt::Type(frmOpenSave.txtOpenSave, "cam1.txt");
    pt::Click(frmOpenSave.cmdOpenSave(0));
  });
  pt::Click(Form1.Command79);  // 視野保存
  ASSERT_TRUE(fs::exists(Here("cam1.txt")));

  EyeX = 0;
  pt::AnswerMsgBox(platform::vbOK);
  pt::OnModal("frmOpenSave", [](platform::Form& form) {
    EXPECT_EQ(form.Caption(), "新規読込");
    EXPECT_EQ(frmOpenSave.dirOpenSave.Path(), "C:\\Selkirn\\GXDAT\\syadat");
    ASSERT_EQ(frmOpenSave.filOpenSave.Files(), std::vector<std::string>{"cam1.txt"});
    pt::SelectFile(frmOpenSave.filOpenSave, 0);
    pt::Click(frmOpenSave.cmdOpenSave(0));
  });
  pt::Click(Form1.Command75);  // 視野読込
  EXPECT_EQ(EyeX, 12.5f);
  EXPECT_EQ(pt::Messages(), (std::vector<std::string>{kCameraHint, kCameraHint}));
}

TEST_F(OpenSave, ViewPictureGoesToTheChosenView) {
  platform::Image image{4, 3, std::vector<uint32_t>(12, 0x00FF0000)};
  platform::SavePicture(image, platform::CurDir() + "\\ref.bmp");
  // The name box still holding "*.*" is refused as no picture.
  TypeAndOk("*.*");
  pt::Click(Form1.Command64);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{kBadExtension});

  pt::ClearBoxes();
  pt::AnswerInputBox("2");
  TypeAndOk("ref.bmp", true);
  pt::Click(Form1.Command64);
  EXPECT_EQ(Form1.Picture2.Picture().Width, 4);
  EXPECT_EQ(Form1.Picture2.Point(1, 1), platform::RGB(255, 0, 0));  // it shows
  EXPECT_TRUE(Form1.Picture1.Picture().Empty());
  EXPECT_TRUE(pt::Messages().empty());
}

// A file the loader refuses (a PNG cut short, a text, both named ".bmp") is
// refused in its words, and the view keeps the picture it had.
TEST_F(OpenSave, ARefusedViewPictureKeepsTheOldOneAndSaysSo) {
  platform::SavePicture(platform::Image{4, 3, std::vector<uint32_t>(12, 0x00FF0000)}, platform::CurDir() + "\\ref.bmp");
  const unsigned char grey[64 * 64] = {};
  ASSERT_TRUE(testing_support::WritePngFile(Here("whole.png"), 64, 64, 1, grey));
  fs::copy_file(Here("whole.png"), Here("cut.bmp"));
  fs::resize_file(Here("cut.bmp"), fs::file_size(Here("whole.png")) / 2);
  std::ofstream(Here("notes.bmp")) << "not a picture\r\n";
  pt::AnswerInputBox("3");
  TypeAndOk("ref.bmp", true);
  pt::Click(Form1.Command64);
  ASSERT_EQ(Form1.Picture3.Picture().Width, 4);
  for (const char* refused : {"cut.bmp", "notes.bmp"}) {
    SCOPED_TRACE(refused);
    pt::ClearBoxes();
    pt::AnswerInputBox("3");
    TypeAndOk(refused, true);
    pt::Click(Form1.Command64);
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{"ピクチャが不正です。"});
    EXPECT_EQ(Form1.Picture3.Picture().Width, 4);
  }
}

// 図読込's view number: 1 to 3 take the picture, 0 (Cancel, no number)
// cancels without a word, and any other number names no view: it is told
// so, and no view takes the picture.
TEST_F(OpenSave, AViewPictureForNoViewIsRefused) {
  const platform::Image grey{40, 30, std::vector<uint32_t>(1200, 0x808080)};
  platform::SavePicture(grey, platform::CurDir() + "\\ref.bmp");
  const std::vector<uint32_t> top = Form1.Picture1.Pixels();
  const struct {
    const char* answer;
    bool told;
  } cases[] = {{"4", true}, {"-1", true}, {"2.5", true}, {"1e30", true}, {"0", false}, {"", false}, {"abc", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    pt::ClearBoxes();
    pt::AnswerInputBox(c.answer);
    TypeAndOk("ref.bmp", true);
    pt::Click(Form1.Command64);  // 図読込
    EXPECT_EQ(pt::Messages(), c.told ? std::vector<std::string>{msg::kNumberOutOfRange} : std::vector<std::string>{});
    EXPECT_EQ(Form1.Picture1.Pixels(), top);
  }
  pt::AnswerInputBox("1");
  TypeAndOk("ref.bmp", true);
  pt::Click(Form1.Command64);
  EXPECT_NE(Form1.Picture1.Pixels(), top);
}

}  // namespace
}  // namespace selkirn::testfiles
