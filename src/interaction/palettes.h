// The editing palettes that the main window opens: Form36 "要素作成修正"
// (elements), Form37 "物体修正" (objects and line fixes), Form38 "表示（加工）"
// (display and processing).
//
// Stand-ins until the palettes are built (palettes_stub.cpp): empty windows.
#pragma once

#include "platform/form.h"

namespace selkirn {

class PaletteWindow : public platform::Form {
 public:
  PaletteWindow(const char* name, const char* caption);
};

extern PaletteWindow Form36;
extern PaletteWindow Form37;
extern PaletteWindow Form38;

}  // namespace selkirn
