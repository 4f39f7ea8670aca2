// Every window of the program, loaded as the program loads it, holds each of
// its controls wholly inside its inside: nothing is cut off at the right or
// the bottom. New windows join the check by being windows of the program.
#include <gtest/gtest.h>

#include <string>

#include "model_start.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/testing.h"

namespace selkirn {
namespace {

// A control's place in its form's inside, through the frames and pictures
// that contain it.
struct Box {
  float left, top, right, bottom;
};

Box PlaceInForm(const platform::Control& c) {
  Box b{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
  for (const platform::Control* outer = c.Container(); outer; outer = outer->Container()) {
    b.left += outer->Left();
    b.right += outer->Left();
    b.top += outer->Top();
    b.bottom += outer->Top();
  }
  return b;
}

bool HasPlace(const platform::Control& c) {
  return c.Kind() != platform::ControlKind::Menu && c.Kind() != platform::ControlKind::CommonDialog;
}

TEST(EveryFormLayoutTest, EveryControlLiesInsideItsWindow) {
  testing_support::StartProgramForTest("every-form-layout");
  ASSERT_FALSE(platform::Form::All().empty());
  for (platform::Form* form : platform::Form::All()) {
    SCOPED_TRACE(form->Name());
    form->EnsureLoaded();
    ASSERT_TRUE(form->IsLoaded());
    const float insideWidth = form->ScaleWidth(), insideHeight = form->ScaleHeight();
    for (const platform::Control* c : form->Controls()) {
      if (!HasPlace(*c)) continue;
      const Box b = PlaceInForm(*c);
      const std::string name = c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
      EXPECT_GE(b.left, 0) << name;
      EXPECT_GE(b.top, 0) << name;
      EXPECT_LE(b.right, insideWidth) << name << " inside " << insideWidth << " x " << insideHeight;
      EXPECT_LE(b.bottom, insideHeight) << name << " inside " << insideWidth << " x " << insideHeight;
    }
  }
}

}  // namespace
}  // namespace selkirn
