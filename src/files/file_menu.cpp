#include "files/file_menu.h"

#include <string>

#include "files/current_file.h"
#include "files/model_writer.h"
#include "files/open_save_dispatch.h"
#include "files/open_save_window.h"
#include "views/document_defaults.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "tree/tree_view_form.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

constexpr const char* kNoFileName = "ファイル名を指定して下さい。";
constexpr const char* kCameraFolderHint = "C:\\Selkirn\\GXDAT\\syadat\\内を指定すること";

// The window with a caption and a name box; "*.*" is selected so that
// typing replaces it.
void PrepareWindow(const char* caption, const char* name) {
  frmOpenSave.SetCaption(caption);
  frmOpenSave.txtOpenSave.SetText(name);
  if (std::string(name) == "*.*") {
    frmOpenSave.txtOpenSave.SetSelStart(0);
    frmOpenSave.txtOpenSave.SetSelLength(3);
  }
}

void ShowWindow() { frmOpenSave.Show(platform::Modal); }

// The tree back to its root alone, as after the window's load.
void ResetTreeToRoot() {
  SetRootTreeRecord();
  TreeViewForm.TreeView1.Clear();
  TreeIndexCounter = 1;
  TreeLevelMap(1) = 1;
  TreeViewForm.TreeView1.AddRoot("NODE", "NodeB");
}

// An empty document without a file name. The old model's clone links go
// with it, so that a clone read later never finds its master in old rows.
void ResetDocument(void (*redraw)()) {
  InitDocumentDefaults();
  CloneLinkTable.Clear();
  redraw();
  CurrentFileName.clear();
  ResetTreeToRoot();
}

void NewDocument() { ResetDocument(RedrawFourViews); }

// 開く reads into a reset document, so the file's rows are the whole model
// and its masters the only clone links.
void OpenModelCommand() {
  ResetDocument(RedrawOrthoViews);
  OpenMode = kOpenModel;
  PrepareWindow("新規読込", "*.*");
  ShowWindow();
}

void OverwriteCommand() {
  if (CurrentFileName.empty()) {
    platform::MsgBox(kNoFileName);
    return;
  }
  SaveMode = kSaveOverwrite;
  PrepareWindow("上書保存", "");
  // A failed save has been told by the writer; only success names the file.
  if (SaveModelFile(CurrentFileName)) platform::MsgBox(CurrentFileName);
}

}  // namespace

void FileMenuItemClick(int16_t index) {
  platform::CloseAll();
  OpenMode = 0;
  SaveMode = 0;
  TextFileExpected = 1;
  switch (index) {
    case 1: NewDocument(); break;
    case 2: OpenModelCommand(); break;
    case 3:
      OpenMode = kAppendModel;
      PrepareWindow("追加読込", "*.*");
      ShowWindow();
      break;
    case 4:
      SaveMode = kSaveModelAs;
      PrepareWindow("新規保存", "");
      ShowWindow();
      break;
    case 5: OverwriteCommand(); break;
    case 6:
      SaveMode = kSavePart;
      PrepareWindow("部品保存", "");
      ShowWindow();
      break;
    case 7: platform::EndProgram(); break;
    default: break;
  }
}

void VersionMenuClick() {
  if (platform::InputBox("", "データバージョン変更", "0") != "0") DataVersion = 2;
}

namespace {

void OpenPictureOfKind(int16_t kind) {
  OpenMode = kind;
  SaveMode = 0;
  TextFileExpected = 0;
  PrepareWindow("開く", "*.*");
  ShowWindow();
}

}  // namespace

void LoadViewPictureCommand() { OpenPictureOfKind(kOpenViewPicture); }
void LoadMapPictureCommand() { OpenPictureOfKind(kOpenMapPicture); }

// The camera commands keep the caption and name box the window was left with.
void OpenCameraCommand() {
  OpenMode = kOpenCamera;
  SaveMode = 0;
  TextFileExpected = 1;
  platform::MsgBox(kCameraFolderHint);
  ShowWindow();
}

void SaveCameraCommand() {
  SaveMode = kSaveCamera;
  OpenMode = 0;
  TextFileExpected = 1;
  platform::MsgBox(kCameraFolderHint);
  ShowWindow();
}

}  // namespace selkirn
