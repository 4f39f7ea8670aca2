// Where a window opens when nothing gave it a place.
//
// A window designed without a place, which the program did not place and
// the user did not move, opens at its first show after a load where it
// covers, in this order, as little as it can of the main window outside
// the work it shows (its menus and buttons), of the other shown windows,
// and of the main window at all; among equal places, the one nearest the
// main window's top-right corner, so such windows stack beside it. The
// place always lies on the work area (frontend.h). The window keeps it for
// the run (form.h).
#pragma once
#include <vector>

namespace selkirn::platform {

class Control;
class Form;

// A rectangle in twips: a frame on the screen, or a control in its form.
struct Rect {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  float Right() const { return Left + Width; }
  float Bottom() const { return Top + Height; }
};

// The program's main window and the controls that hold its work: other
// windows may cover those (the visible ones) when there is no room beside
// the main window, and never the rest of it while there is. nullptr: none.
void SetMainWindow(Form* main, std::vector<const Control*> work);
// That main window. The desktop keeps the program's other windows above it,
// as owned windows stay above their owner: a press on it gives it the
// keyboard but brings it over none of them, so a palette or dialog standing
// over its views is not lost behind it at every click in a view.
const Form* MainWindow();

// A form's frame on the screen (as the desktop drew it, once it has), and a
// control's place on the screen.
Rect FrameOf(const Form& form);
Rect ScreenPlaceOf(const Control& control);
// A control's place in its form's inside, through its containers.
Rect PlaceInClient(const Control& control);

// The frame place for `form` at its present size.
Rect FreePlaceFor(const Form& form);

struct ScreenArea;
// The frame moved as little as brings it onto the area; one larger than the
// area keeps its top-left corner on it.
Rect OnArea(Rect frame, const ScreenArea& area);
// Whether the frame stands where OnArea leaves it: wholly on the area, or,
// larger than the area, with its top-left corner on it.
bool LiesOnArea(const Rect& frame, const ScreenArea& area);

}  // namespace selkirn::platform
