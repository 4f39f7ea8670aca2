/*
 * Defines the three palette windows through one constructor that gives each its caption and the
 * same design rectangle.
 */
#include "interaction/palettes.h"

namespace selkirn {

PaletteWindow Form36("Form36", "要素作成修正");
PaletteWindow Form37("Form37", "物体修正");
PaletteWindow Form38("Form38", "表示（加工）");

PaletteWindow::PaletteWindow(const char* name, const char* caption) : Form(name) {
  Design(caption, 0, 0, 2400, 4800);
  EndDesign();
}

}  // namespace selkirn
