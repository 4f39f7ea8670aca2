/*
 * Gives Form12 its title and size, and places no controls.
 */
#include "editing/form12.h"

namespace selkirn {

Form12Window Form12;

Form12Window::Form12Window() : Form("Form12") {
  Design("数値入力", 0, 0, 4800, 3600);
  EndDesign();
}

}  // namespace selkirn
