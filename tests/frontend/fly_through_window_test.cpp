// The fly-through window フライスルー設定 as a real window: every control
// stands whole inside it, as far off the right and bottom edges as the
// controls stand off the left one.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>

#include "camera/fly_path.h"
#include "program_window_fixture.h"

namespace selkirn {
namespace {

using FlyThroughWindow = testing_support::ProgramWindowTest;

TEST_F(FlyThroughWindow, EveryControlStandsWholeInsideIt) {
  frontEnd_.RunUserAction([] { Form33.Show(); });
  Look(Form33, "fly_form33.png");
  QWidget* window = frontEnd_.WindowFor(Form33);
  ASSERT_NE(window, nullptr);
  int margin = window->width();
  for (platform::Control* c : Form33.Controls())
    if (QWidget* w = frontEnd_.WidgetFor(*c)) margin = std::min(margin, w->mapTo(window, QPoint(0, 0)).x());
  ASSERT_GT(margin, 0);
  for (platform::Control* c : Form33.Controls()) {
    QWidget* w = frontEnd_.WidgetFor(*c);
    if (w == nullptr) continue;
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    EXPECT_LE(place.x() + place.width() + margin, window->width()) << c->Name();
    EXPECT_LE(place.y() + place.height() + margin, window->height()) << c->Name();
  }
}

}  // namespace
}  // namespace selkirn
