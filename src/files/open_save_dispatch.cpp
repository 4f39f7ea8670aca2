// Index of this file:
//   [SECTION] Names and endings
//   [SECTION] Models and parts
//   [SECTION] Cameras and fly paths
//   [SECTION] Pictures
//   [SECTION] The OK button
#include "files/open_save_dispatch.h"

#include <initializer_list>
#include <string>

#include "editing/typed_numbers.h"
#include "files/camera_files.h"
#include "files/current_file.h"
#include "files/file_guard.h"
#include "files/file_messages.h"
#include "files/model_reader.h"
#include "files/model_writer.h"
#include "files/open_save_window.h"
#include "files/part_writer.h"
#include "files/saved_model.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "render/form4.h"
#include "render/map_picture.h"
#include "views/form1.h"
#include "views/ortho_redraw.h"
#include "views/view_mapping.h"

namespace selkirn {

int16_t OpenMode = 0;
int16_t SaveMode = 0;
int16_t TextFileExpected = 1;
SELKIRN_STATE(OpenMode, SaveMode, TextFileExpected);

namespace {

constexpr const char* kBadExtension = "ファイル拡張子が不適当。もう一度実行してください。";
constexpr const char* kBadExtensionTitle = "ファイル保存";
constexpr const char* kNoSuchFile = "ファイルが存在しません。";
constexpr const char* kPictureNotSaved = "画像を保存できませんでした。";

void Warn(const std::string& text) { platform::MsgBox(text, platform::vbExclamation); }

//-----------------------------------------------------------------------------
// [SECTION] Names and endings
//-----------------------------------------------------------------------------

// Endings are compared case-sensitively on the last characters.
bool EndsWith(const std::string& name, const std::string& ending) {
  return platform::Right(name, platform::Len(ending)) == ending;
}

bool EndsWithAny(const std::string& name, std::initializer_list<const char*> endings) {
  for (const char* e : endings)
    if (EndsWith(name, e)) return true;
  return false;
}

// The type check before every kind: a picture must end in bmp, a model to
// open or append in txt or dat. Other text kinds take any name.
bool NameFitsExpectedType(const std::string& name) {
  if (TextFileExpected == 0) return EndsWithAny(name, {"bmp", "BMP", "Bmp"});
  if (OpenMode == kOpenModel || OpenMode == kAppendModel) return EndsWithAny(name, {"txt", "TXT", "dat", "DAT"});
  return true;
}

std::string WithTextEnding(const std::string& name) {
  return EndsWithAny(name, {".txt", ".TXT"}) ? name : name + ".txt";
}

std::string WithPictureEnding(const std::string& name) {
  return EndsWithAny(name, {".bmp", ".BMP"}) ? name : name + ".BMP";
}

//-----------------------------------------------------------------------------
// [SECTION] Models and parts
//-----------------------------------------------------------------------------

// Open and append: an open reads the file into a new document, which
// replaces the model only once the file has read in full; the file then
// becomes the current file, and the model is the file's. An append adds the
// rows to the model, which then differs from its file; an append of the
// model's own file has read what that file holds now. The name is read
// against the folder shown before the lists move.
void OpenModel(const std::string& name, bool append) {
  const std::string path = platform::FullPath(name);
  frmOpenSave.HandNameToFileList(name);
  if (!platform::IsFile(path)) {
    Warn(kNoSuchFile);
    return;
  }
  if (append) {
    if (LoadModelFile(path, LoadInto::Model) && !CurrentFilePath.empty() && platform::SameFile(path, CurrentFilePath))
      NoteModelFileOnDisk();
    return;
  }
  if (!LoadModelFile(path, LoadInto::NewDocument)) return;
  SetCurrentFile(name, path);
  NoteModelSaved();
}

// A save of another kind of file than the model (a part, a camera): a file
// of that name, the model's own included, is replaced only when the user says
// so; false when declined. Written over the model's own file, it leaves the
// model on disk no more, so dropping the model asks again; the file is then
// as this program wrote it.
template <class Write>
bool SaveOtherFile(const std::string& name, Write write) {
  const std::string path = platform::FullPath(name);
  frmOpenSave.ShowEntryOf(path);  // the list shows the file the question is about
  if (!MayReplaceFile(path)) return false;
  const bool modelsOwnFile = !CurrentFilePath.empty() && platform::SameFile(path, CurrentFilePath);
  if (write(path) && modelsOwnFile) {
    NoteModelFileReplaced();
    NoteModelFileOnDisk();
  }
  return true;
}

// Save as: a save that is declined or fails (the writer has told the user)
// keeps the window up for another name and the current file as it was. The
// model's own file is saved over without a question, unless another program
// has written it since this one last read or wrote it.
void SaveModelAs(const std::string& typed) {
  const std::string name = WithTextEnding(typed);
  const std::string path = platform::FullPath(name);
  frmOpenSave.HandNameToFileList(name);
  if (!MayReplaceWithModel(path)) return;
  if (!SaveModelFile(path)) return;
  SetCurrentFile(name, path);
  frmOpenSave.Unload();
}

// いいえ keeps the window up for another name.
void SavePart(const std::string& typed) {
  const auto write = [](const std::string& path) { return SavePartFile(path, ToIndex(CurrentNode)); };
  if (!SaveOtherFile(WithTextEnding(typed), write)) return;
  frmOpenSave.Hide();
}

//-----------------------------------------------------------------------------
// [SECTION] Cameras and fly paths
//-----------------------------------------------------------------------------

void OpenCamera(const std::string& name) {
  Form4.Text23.SetText(name);
  LoadCameraFile(name);
  OpenMode = 0;
  frmOpenSave.Hide();
}

void OpenFlyPath(const std::string& name) {
  LoadFlyPathFile(name);
  OpenMode = 0;
  frmOpenSave.Hide();
}

// The name is used as typed, without an ending.
void SaveCamera(const std::string& name) {
  if (!SaveOtherFile(name, [](const std::string& path) { return SaveCameraFile(path); })) return;
  SaveMode = 0;
  frmOpenSave.Hide();
}

//-----------------------------------------------------------------------------
// [SECTION] Pictures
//-----------------------------------------------------------------------------

// A picture that cannot be loaded leaves the box as it was, and the user
// is told why in the loader's own words.
bool LoadBackground(platform::PictureBox& box, const std::string& name) {
  try {
    box.LoadPictureFile(name);
  } catch (const platform::RuntimeError& e) {
    Warn(e.what());
    return false;
  }
  return true;
}

bool AnsweredOne(const std::string& title, const std::string& prompt) {
  return TypedVal(platform::InputBox(prompt, title, "0")) == 1;
}

// The map picture's own checks come first: a picture they refuse is neither
// loaded nor offered to the node.
void OpenMapPicture(const std::string& name) {
  frmOpenSave.HandNameToFileList(name);
  if (!ReadMapPictureHeader(name)) return;
  LoadBackground(Form7.Picture1, name);
  const int32_t node = ToIndex(CurrentNode);
  if (!AnsweredOne("マップ図", "読込んだ原図をこのノードのマップ図としますか。y=1　no=0")) return;
  if (!MapSettingsFit(node)) return;  // an element row takes no map picture
  ElementTable(node).MapFileName = name;
  // The picture made the node's map is applied (plane paste) without a box
  // ever being chosen: the render maps the whole of it. A paste method
  // already chosen is kept; ReMap still takes the map off.
  if (PointTable(node, kMapFlagSlot).Y < 1) PointTable(node, kMapFlagSlot).Y = 1;
  if (AnsweredOne("マップ図", "指定のノードに現在のマップ面を該当させますか。y=1　no=0"))
    PointTable(node, kMapSettingsSlot).Z = float(ActiveView);  // MapView
}

void OpenViewPicture(const std::string& name) {
  frmOpenSave.HandNameToFileList(name);
  const double view = TypedVal(platform::InputBox("貼付先画面番号の入力（１ー３）取消＝0", "参照図", "1"));
  // 0 (Cancel, no number) is the prompt's own cancel; a number that names
  // none of the three views is told so.
  if (view == 0) return;
  if (view != 1 && view != 2 && view != 3) return void(Refuse(msg::kNumberOutOfRange));
  // The loaded picture replaces the drawing too: the model is drawn over it.
  const ViewDescriptor& v = ViewOf(OrthoView(int16_t(view)));
  if (LoadBackground(v.Picture(), name)) RedrawOrthoView(v);
}

void OpenRenderBackground(const std::string& name) {
  frmOpenSave.HandNameToFileList(name);
  LoadBackground(Form4.Picture1, name);
}

void SaveRenderPicture(const std::string& typed) {
  const std::string name = WithPictureEnding(typed);
  const std::string path = platform::FullPath(name);
  frmOpenSave.ShowEntryOf(path);
  if (!MayReplaceFile(path)) return;
  try {
    platform::SavePicture(Form4.Picture1.Snapshot(), path);
  } catch (const platform::RuntimeError&) {
    Warn(kPictureNotSaved);
  }
  frmOpenSave.Hide();
}

//-----------------------------------------------------------------------------
// [SECTION] The OK button
//-----------------------------------------------------------------------------

// The kinds that write a file under the name typed into the window.
bool SavesUnderTypedName() {
  if (OpenMode != 0) return false;
  for (int16_t kind : {kSaveModelAs, kSavePart, kSaveRenderPicture, kSaveRenderPicture2, kSaveCamera})
    if (SaveMode == kind) return true;
  return false;
}

// The name a save under the typed name writes: with the ending it adds.
std::string NameAsWritten(const std::string& typed) {
  if (SaveMode == kSaveModelAs || SaveMode == kSavePart) return WithTextEnding(typed);
  if (SaveMode == kSaveRenderPicture || SaveMode == kSaveRenderPicture2) return WithPictureEnding(typed);
  return typed;  // a camera file takes the name as typed
}

void PressOk() {
  const std::string name = frmOpenSave.txtOpenSave.Text();
  // A name no file can have is refused first, whatever it ends in, and the
  // window stays up for another.
  if (SavesUnderTypedName() && !NameCanBeSaved(name, NameAsWritten(name))) return;
  if (!NameFitsExpectedType(name)) {
    platform::MsgBox(kBadExtension, platform::vbExclamation, kBadExtensionTitle);
    frmOpenSave.Hide();
    return;
  }
  // The kinds in the order they were always tested; one showing sets one.
  if (OpenMode == kOpenModel) return OpenModel(name, false);
  if (OpenMode == kAppendModel) return OpenModel(name, true);
  if (SaveMode == kSaveModelAs) return SaveModelAs(name);
  if (OpenMode == kOpenMapPicture) return OpenMapPicture(name);
  if (OpenMode == kOpenRenderBackground) return OpenRenderBackground(name);
  if (OpenMode == kOpenHandOnly) return frmOpenSave.HandNameToFileList(name);
  if (OpenMode == kOpenCamera) return OpenCamera(name);
  if (OpenMode == kOpenFlyPath) return OpenFlyPath(name);
  if (SaveMode == kSavePart) return SavePart(name);
  if (SaveMode == kSaveRenderPicture || SaveMode == kSaveRenderPicture2) return SaveRenderPicture(name);
  if (OpenMode == kOpenViewPicture) return OpenViewPicture(name);
  if (SaveMode == kSaveCamera) return SaveCamera(name);
}

}  // namespace

void OpenSaveButtonClick(int16_t index) {
  if (index == 1) {
    frmOpenSave.Hide();
    return;
  }
  if (index == 0) PressOk();
}

}  // namespace selkirn
