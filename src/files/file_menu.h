// The main window's file commands: the menu "ﾌｱｲﾙ" (mnuFileItem 1..7),
// "Ver2" of the tools menu, and the buttons 図読込, 視野読込, 視野保存, Sv,
// Ld and フライデータ保存.
//
// Most of them only set the open or save kind, prepare frmOpenSave and
// show it modal; its OK does the work (open_save_dispatch.h). 新規作成
// resets the document, 上書保存 saves without the window, 終了 ends the
// program.
#pragma once
#include <cstdint>

namespace selkirn {

// mnuFileItem(index): 1 新規作成, 2 開く, 3 追加読込, 4 名前付け保存,
// 5 上書保存, 6 部品保存, 7 終了.
void FileMenuItemClick(int16_t index);
// "Ver2": any answer but "0" makes the model file be written at version 2.
void VersionMenuClick();

void LoadViewPictureCommand();  // Command64 図読込
void LoadMapPictureCommand();   // Form7's 画像読込
void OpenCameraCommand();       // Command75 視野読込
void SaveCameraCommand();       // Command79 視野保存

}  // namespace selkirn
