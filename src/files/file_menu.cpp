#include "files/file_menu.h"

#include <string>

#include "files/current_file.h"
#include "files/document_reset.h"
#include "files/file_messages.h"
#include "files/model_writer.h"
#include "files/open_save_dispatch.h"
#include "files/open_save_window.h"
#include "files/saved_model.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

constexpr const char* kCameraFolderHint = "C:\\Selkirn\\GXDAT\\syadat\\内を指定すること";
constexpr const char* kModelNotSaved = "モデルが保存されていません。保存しますか？";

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

void SaveAsCommand() {
  SaveMode = kSaveModelAs;
  PrepareWindow("新規保存", "");
  ShowWindow();
}

// Writes the file the model was last opened from or saved to, wherever the
// window has browsed since, and shows its whole path: where the work went.
// A file another program has written since this one last read or wrote it
// is replaced only when the user says so.
bool OverwriteCommand() {
  if (CurrentFilePath.empty()) {
    platform::MsgBox(msg::kNoFileName);
    return false;
  }
  SaveMode = kSaveOverwrite;
  PrepareWindow("上書保存", "");
  if (!MayReplaceWithModel(CurrentFilePath)) return false;
  // A failed save has been told by the writer.
  if (!SaveModelFile(CurrentFilePath)) return false;
  NoteModelFileOnDisk();
  platform::MsgBox(CurrentFilePath);
  return true;
}

// Saves as 上書保存 does, or through the window as 名前付け保存 while the
// model has no file yet. True when the model was saved.
bool SaveBeforeDropping() {
  if (!CurrentFilePath.empty()) return OverwriteCommand();
  OpenMode = 0;
  TextFileExpected = 1;
  SaveAsCommand();
  // The window's OK notes a save that went through; ｷｬﾝｾﾙ and a failed save
  // leave the model as changed as it was.
  SaveMode = 0;
  return !ModelChangedSinceSaved();
}

// The empty document is the one a new document starts as.
void NewDocument() {
  if (!MayDropModel()) return;
  ResetDocument(RedrawFourViews);
  NoteModelSaved();
}

// The model is dropped only by an open that goes through (the reader resets
// the document then), so ｷｬﾝｾﾙ, a double click in the file list and a
// refused file leave it as it was.
void OpenModelCommand() {
  if (!MayDropModel()) return;
  OpenMode = kOpenModel;
  PrepareWindow("新規読込", "*.*");
  ShowWindow();
}

void ExitCommand() {
  if (MayDropModel()) platform::EndProgram();
}

}  // namespace

bool MayDropModel() {
  if (!ModelChangedSinceSaved()) return true;
  switch (platform::MsgBox(kModelNotSaved, platform::vbYesNoCancel + platform::vbQuestion)) {
    case platform::vbYes: return SaveBeforeDropping();
    case platform::vbNo: return true;
    default: return false;
  }
}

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
    case 4: SaveAsCommand(); break;
    case 5: OverwriteCommand(); break;
    case 6:
      SaveMode = kSavePart;
      PrepareWindow("部品保存", "");
      ShowWindow();
      break;
    case 7: ExitCommand(); break;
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
