// What the open/save window's OK does, by the open or save kind its caller
// set, and the kinds themselves.
//
// A caller sets TextFileExpected, one kind and 0 for the other, may set
// the window's caption and name box, and shows frmOpenSave modal. OK
// refuses a name no file can have for a save, checks the name's ending
// against the expected type, then carries out the kind (a save asks before
// it replaces a file): open or append a model, save the model or the
// selected node as a part, read or write a camera file, read a fly-path
// file, load a picture into a view, the map window or the render window, or
// save the render picture. ｷｬﾝｾﾙ only hides the window.
#pragma once
#include <cstdint>

namespace selkirn {

// Open kinds.
inline constexpr int16_t kOpenModel = 1, kAppendModel = 2, kOpenMapPicture = 4, kOpenHandOnly = 5,
                         kOpenViewPicture = 6, kOpenRenderBackground = 10, kOpenCamera = 15,
                         kOpenFlyPath = 17;
// Save kinds.
inline constexpr int16_t kSaveModelAs = 1, kSaveOverwrite = 2, kSavePart = 3, kSaveRenderPicture = 4,
                         kSaveRenderPicture2 = 5, kSaveCamera = 16;

extern int16_t OpenMode;          // open kind of the current showing; 0 none
extern int16_t SaveMode;          // save kind of the current showing; 0 none
extern int16_t TextFileExpected;  // 1 a text file, 0 a picture

// The click handler of cmdOpenSave: 0 OK, 1 ｷｬﾝｾﾙ.
void OpenSaveButtonClick(int16_t index);

}  // namespace selkirn
