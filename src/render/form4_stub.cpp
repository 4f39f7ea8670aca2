// Stand-in of the render window: its load, its picture and the boxes the
// renderer writes.
#include <algorithm>

#include "files/current_file.h"
#include "model/tables.h"
#include "platform/text.h"
#include "render/depth_buffer.h"
#include "render/form4.h"

namespace selkirn {

Form4Window Form4;

Form4Window::Form4Window() : Form("Form4") {
  Design("レンダリング", 0, 0, 14400, 9600);
  Picture1.Place(120, 600, 917 * 15, 517 * 15);
  Picture1.SetBackColor(platform::kBlack);
  Text4.Place(120, 120, 855, 270);
  Text2.Place(5760, 120, 3255, 270);
  Text3.Place(9120, 120, 1095, 270);
  Text15.Place(10320, 120, 1095, 270);
  platform::TextBox* boxes[] = {&Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12};
  for (int i = 0; i < 8; ++i) boxes[i]->Place(120 + 960 * float(i), 8520, 855, 270);
  Text22.Place(1080, 120, 1335, 270);
  Text23.Place(2520, 120, 2655, 270);
  EndDesign();
}

void Form4Window::OnLoad() {
  // Nothing is cleared while the start procedure has not yet set the area.
  const int32_t w = std::min(ToIndex(DepthClearWidth), kDepthBufferLastX);
  const int32_t h = std::min(ToIndex(DepthClearHeight), kDepthBufferLastY);
  for (int32_t i = 1; i <= w; ++i)
    for (int32_t j = 1; j <= h; ++j) DepthBuffer(i, j) = kDepthFar;
  Text4.SetText(platform::DoubleToText(RowCountVar));
  Text22.SetText(CurrentFileName);
}

}  // namespace selkirn
