/*
 * Builds a popup of five buttons, four of which call a view function while the last hides the
 * window.
 */
#include "views/form2.h"

#include "views/dialog_layout.h"
#include "views/view_fit.h"

namespace selkirn {

Form2Window Form2;

Form2Window::Form2Window() : Form("Form2") {
  Design("面切替", platform::OuterWidthFor(1980), platform::OuterHeightFor(1320, false));
  const struct {
    platform::CommandButton* button;
    const char* caption;
    float top;
  } buttons[] = {{&Command1, "全体表示", 0}, {&Command3, "視野含部表示", 240}, {&Command5, "原点中心表示", 480},
                 {&Command7, "視野直立", 720}, {&Command2, "終了", 960}};
  // The tops are 240 apart and each button is 255 high, so neighbours overlap by 15 twips and show
  // no gap between them.
  for (const auto& b : buttons) PlaceControl(*b.button, b.caption, 120, b.top, 1335, 255);
  Command1.Click = [] { FitWholeModel(); };
  Command3.Click = [] { FitExtentAndCamera(); };
  Command5.Click = [] { CentreViewsOnOrigin(); };
  Command7.Click = [] { MakeCameraUpright(); };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

}  // namespace selkirn
