/*
 * Defines Form32 and Form16 with their sizes and places only the page picture; PrintHelpPage
 * ignores its page and HelpPage is never changed here.
 */
#include "help/help_windows.h"

#include "platform/state_reset.h"

namespace selkirn {

Form32Window Form32;
Form16Window Form16;
int16_t HelpPage = 0;
SELKIRN_STATE(HelpPage);

Form32Window::Form32Window() : Form("Form32") {
  Design("項目説明", 0, 0, 6225, 8790);
  Picture1.Place(120, 480, 6015, 8175);
  EndDesign();
}

Form16Window::Form16Window() : Form("Form16") {
  Design("Version", 0, 0, 4800, 3600);
  EndDesign();
}

void PrintHelpPage(int16_t) {}

}  // namespace selkirn
