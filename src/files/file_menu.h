// The main window's file commands: the menu "ﾌｱｲﾙ" (mnuFileItem 1..7),
// "Ver2" of the tools menu, and the buttons 図読込, 視野読込, 視野保存, Sv,
// Ld and フライデータ保存.
//
// Most of them only set the open or save kind, prepare frmOpenSave and
// show it modal; its OK does the work (open_save_dispatch.h). 新規作成
// resets the document, 上書保存 saves without the window, 終了 ends the
// program; 新規作成, 開く and 終了 first ask before they drop a changed
// model.
#pragma once
#include <cstdint>

namespace selkirn {

// mnuFileItem(index): 1 新規作成, 2 開く, 3 追加読込, 4 名前付け保存,
// 5 上書保存, 6 部品保存, 7 終了.
void FileMenuItemClick(int16_t index);
// Before a command drops the model (終了, the main window's close box,
// 新規作成, 開く): a model that differs from the one last opened or saved
// is saved, dropped or kept, as the user answers the question. Yes saves as
// 上書保存 does, or through the window as 名前付け保存 while there is no
// file name; a save that fails or is cancelled keeps the model. True when
// the command may go on.
bool MayDropModel();
// "Ver2": any answer but "0" makes the model file be written at version 2.
void VersionMenuClick();

void LoadViewPictureCommand();  // Command64 図読込
void LoadMapPictureCommand();   // Form7's 画像読込
void OpenCameraCommand();       // Command75 視野読込
void SaveCameraCommand();       // Command79 視野保存

}  // namespace selkirn
