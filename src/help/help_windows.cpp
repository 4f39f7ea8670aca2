/*
 * Builds the four help windows and prints fixed text into their pictures. A next or previous
 * button goes through TurnHelpPage, which clears the picture, updates the window's page number and
 * calls the print function for that window; this one fetches the page as a list of lines and
 * prints them in order. The page numbers are globals outside the windows, so hiding a window
 * leaves them alone. Form11 has a single text and no paging, and Form16 only its caption and size.
 */
#include "help/help_windows.h"

#include <algorithm>

#include "platform/color.h"
#include "views/dialog_layout.h"
#include "platform/state_reset.h"

namespace selkirn {

Form32Window Form32;
Form8Window Form8;
Form11Window Form11;
Form16Window Form16;
int16_t HelpPage = 0;
int16_t NodeListHelpPage = 0;
SELKIRN_STATE(HelpPage, NodeListHelpPage);

namespace {

inline constexpr int16_t kNodeListPages = 2;

// The pictures of the help windows show their text on white.
void PlacePagePicture(platform::PictureBox& picture, float left, float top, float width, float height, bool font) {
  // Both branches give the picture the same position and size; only the first goes through
  // PlaceControl, with an empty caption.
  if (font) PlaceControl(picture, "", left, top, width, height);
  else picture.Place(left, top, width, height);
  picture.SetBackColor(platform::kWhite);
}

void PrintLines(platform::PictureBox& picture, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) picture.Print(line);
}

}  // namespace

// The page is passed by reference, so the caller's global is updated before print runs. The print
// function must write to the same picture that is passed here, or the cleared picture stays empty.
void TurnHelpPage(platform::PictureBox& picture, int16_t& page, int16_t last, int delta, void (*print)(int16_t)) {
  picture.Cls();
  // From 0 both buttons lead to page 1. With last = 11, a step of +1 from 11 gives 12, held to 11,
  // so the last page is cleared and printed again.
  page = int16_t(std::clamp(page + delta, 1, int(last)));
  print(page);
}

Form32Window::Form32Window() : Form("Form32") {
  Design("項目説明", 6225, 8790);
  PlaceControl(Command1, "閉じる", 120, 120, 615, 255);
  PlaceControl(Command2, "次頁", 960, 120, 615, 255);
  PlaceControl(Command3, "前頁", 1800, 120, 615, 255);
  PlacePagePicture(Picture1, 120, 480, 6015, 8175, true);
  Command1.Click = [this] { Hide(); };
  Command2.Click = [this] { TurnHelpPage(Picture1, HelpPage, kHelpPages, +1, PrintHelpPage); };
  Command3.Click = [this] { TurnHelpPage(Picture1, HelpPage, kHelpPages, -1, PrintHelpPage); };
  EndDesign();
}

Form8Window::Form8Window() : Form("Form8") {
  Design("説明", 6705, 5520);
  PlaceControl(Command1, "閉じる", 120, 120, 735, 255);
  PlaceControl(Command2, "次表示", 960, 120, 735, 255);
  PlaceControl(Command3, "前表示", 1800, 120, 735, 255);
  PlacePagePicture(Picture1, 120, 480, 6495, 4935, true);
  Command1.Click = [this] { Hide(); };
  Command2.Click = [this] { TurnHelpPage(Picture1, NodeListHelpPage, kNodeListPages, +1, PrintNodeListHelp); };
  Command3.Click = [this] { TurnHelpPage(Picture1, NodeListHelpPage, kNodeListPages, -1, PrintNodeListHelp); };
  EndDesign();
}

Form11Window::Form11Window() : Form("Form11") {
  Design("Form11", 4905, 3960);
  PlacePagePicture(Picture1, 120, 120, 4695, 3735, false);
  EndDesign();
}

Form16Window::Form16Window() : Form("Form16") {
  Design("Version", 4800, 3600);
  EndDesign();
}

// The lines are built anew on each call, and a page out of range yields an empty list, so nothing
// is printed.
void PrintHelpPage(int16_t page) { PrintLines(Form32.Picture1, HelpPageLines(page)); }
void PrintMappingHelp() { PrintLines(Form11.Picture1, MappingHelpLines()); }
void PrintNodeListHelp(int16_t page) { PrintLines(Form8.Picture1, NodeListHelpLines(page)); }

void ShowMappingHelp() {
  Form11.Show();
  PrintMappingHelp();
}

}  // namespace selkirn
