#include "files/open_save_window.h"

#include <algorithm>

#include "files/open_save_dispatch.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/runtime.h"

namespace selkirn {

OpenSaveWindow frmOpenSave;

namespace {

struct FileType {
  const char* text;
  const char* pattern;
};
// Entry 0 lists "*.rgb", as the window always did.
constexpr FileType kFileTypes[] = {{"テキスト(*.rgb)", "*.rgb"}, {"全ファイル(*.*)", "*.*"}};

platform::Label& TransparentLabel(platform::ControlArray<platform::Label>& labels, int16_t index) {
  platform::Label& l = labels.Add(index);
  l.BackStyle = 0;
  return l;
}

}  // namespace

OpenSaveWindow::OpenSaveWindow() : Form("frmOpenSave") {
  Design("", 7770, 3675);
  SetBorderStyle(platform::BorderFixedDialog);
  MinButton = false;
  MaxButton = false;
  SetBackColor(platform::RGB(192, 192, 192));

  platform::Label& name = TransparentLabel(lblOpenSave, 0);
  name.Place(120, 120, 1455, 315);
  name.SetCaption("ﾌｧｲﾙ名(&N):");
  txtOpenSave.Place(120, 420, 3975, 405);
  txtOpenSave.SetText("*.txt");
  platform::Label& folder = TransparentLabel(lblOpenSave, 2);
  folder.Place(2280, 420, 3375, 315);
  filOpenSave.Place(120, 840, 3975, 1380);
  Label1.Place(120, 2280, 3975, 375);
  Label1.SetCaption("ファイル形式(&T):");
  cboFileType.Place(120, 2640, 2655, 300);
  cboFileType.Style = 2;
  platform::Label& folders = TransparentLabel(lblOpenSave, 1);
  folders.Place(2760, 120, 1455, 315);
  folders.SetCaption("ﾃﾞｨﾚｸﾄﾘ(&D)");
  dirOpenSave.Place(4200, 240, 3495, 2190);
  platform::Label& drives = TransparentLabel(lblOpenSave, 3);
  drives.Place(3000, 2760, 1095, 315);
  drives.SetCaption("ﾄﾞﾗｲﾌﾞ(&V):");
  drvOpenSave.Place(4200, 2640, 3495, 390);
  platform::CommandButton& ok = cmdOpenSave.Add(0);
  ok.Place(4920, 3120, 1095, 435);
  ok.SetCaption("OK");
  ok.Default = true;
  platform::CommandButton& cancel = cmdOpenSave.Add(1);
  cancel.Place(6360, 3120, 1095, 435);
  cancel.SetCaption("ｷｬﾝｾﾙ");
  cancel.Cancel = true;

  WireEvents();
  EndDesign();
}

void OpenSaveWindow::OnLoad() {
  SetLeft(platform::ScreenWidth() / 2 - Width() / 2);
  SetTop(platform::ScreenHeight() / 2 - Height() / 2);
  const std::string here = platform::CurDir();
  drvOpenSave.SetDrive(here);
  dirOpenSave.SetPath(here);
  filOpenSave.SetPath(dirOpenSave.Path());
  lblOpenSave(2).SetCaption(dirOpenSave.Path());
  txtOpenSave.SetText("*.txt");  // the lists' chain wrote their pattern over it
  for (const FileType& t : kFileTypes) cboFileType.AddItem(t.text);
}

// A hidden window keeps its folder, but not an old reading of it: files and
// folders made or removed since the last showing (a camera file just saved
// there) show at once. A list that reads as before keeps its selection.
void OpenSaveWindow::OnActivate() {
  try {
    platform::ListFolders(dirOpenSave.Path());
    dirOpenSave.Refresh();
    if (platform::ListFiles(filOpenSave.Path(), filOpenSave.Pattern()) != filOpenSave.Files()) filOpenSave.Refresh();
  } catch (const platform::RuntimeError&) {
    // A folder that has gone: the lists stay as they were read.
  }
}

void OpenSaveWindow::WireEvents() {
  cboFileType.Click = [this] {
    const int32_t i = cboFileType.ListIndex();
    if (i < 0 || i >= int32_t(std::size(kFileTypes))) return;
    txtOpenSave.SetText(kFileTypes[i].pattern);
    filOpenSave.SetPattern(kFileTypes[i].pattern);
    filOpenSave.Refresh();
  };
  drvOpenSave.Change = [this] {
    // The folder list goes to the drive's current folder; the drive
    // becomes current only when that folder can be shown.
    dirOpenSave.SetPath(platform::CurDir(drvOpenSave.Drive()));
    platform::ChDrive(drvOpenSave.Drive());
  };
  dirOpenSave.Change = [this] {
    filOpenSave.SetPath(dirOpenSave.Path());
    lblOpenSave(2).SetCaption(dirOpenSave.Path());
    platform::ChDir(dirOpenSave.Path());
  };
  // A selection taken away keeps the name typed.
  filOpenSave.Click = [this] {
    if (filOpenSave.ListIndex() >= 0) txtOpenSave.SetText(filOpenSave.FileName());
  };
  filOpenSave.DblClick = [this] { Unload(); };
  filOpenSave.PathChange = [this] {
    txtOpenSave.SetText(filOpenSave.Pattern());
    drvOpenSave.SetDrive(filOpenSave.Path());
    dirOpenSave.SetPath(filOpenSave.Path());
  };
  filOpenSave.PatternChange = [this] {
    drvOpenSave.SetDrive(filOpenSave.Path());
    dirOpenSave.SetPath(filOpenSave.Path());
  };
  cmdOpenSave.Click = [](int16_t index) { OpenSaveButtonClick(index); };
}

void OpenSaveWindow::HandNameToFileList(const std::string& name) {
  const std::string shown = dirOpenSave.Path();
  try {
    filOpenSave.SetFileName(name);  // a name the folder holds no file of selects none
  } catch (const platform::RuntimeError&) {
    // A folder that is missing or cannot be read: the lists go back to the
    // folder shown, and the command goes on with the name as typed.
    try {
      filOpenSave.SetPath(shown);
      filOpenSave.Refresh();
    } catch (const platform::RuntimeError&) {
    }
  }
}

void OpenSaveWindow::ShowEntryOf(const std::string& path) {
  const size_t sep = path.find_last_of('\\');
  int32_t entry = -1;
  if (sep != std::string::npos && platform::SameFile(path.substr(0, sep == 2 ? 3 : sep), filOpenSave.Path())) {
    const auto& files = filOpenSave.Files();
    const auto at = std::find(files.begin(), files.end(), path.substr(sep + 1));
    if (at != files.end()) entry = int32_t(at - files.begin());
  }
  const std::string typed = txtOpenSave.Text();
  filOpenSave.SetListIndex(entry);
  txtOpenSave.SetText(typed);
}

}  // namespace selkirn
