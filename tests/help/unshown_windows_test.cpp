// The three windows nothing shows: the program holds them unloaded, and each
// loads with its controls where its layout puts them.
#include <gtest/gtest.h>

#include <cmath>

#include "help/unshown_windows.h"
#include "model_start.h"
#include "platform/form.h"

namespace selkirn::testhelp {
namespace {

TEST(UnshownWindows, TheyStayUnloadedAndLoadWithTheirLayout) {
  testing_support::StartProgramForTest("unshown");
  for (const char* name : {"Form5", "Form10", "Form17"}) {
    const platform::Form* form = platform::Form::Find(name);
    ASSERT_NE(form, nullptr) << name;
    EXPECT_FALSE(form->IsLoaded()) << name << " after start-up";
    EXPECT_FALSE(form->Visible()) << name;
  }

  EXPECT_EQ(Form5.Picture1.ScaleWidth(), std::round(10335 / 15.0));
  EXPECT_EQ(Form5.Picture1.ScaleHeight(), std::round(8055 / 15.0));
  EXPECT_TRUE(Form5.IsLoaded());
  Form10.EnsureLoaded();
  EXPECT_TRUE(Form10.Controls().empty());
  for (platform::TextBox* box : {&Form17.Text1, &Form17.Text2, &Form17.Text3, &Form17.Text4, &Form17.Text5}) {
    EXPECT_TRUE(box->Visible());
    EXPECT_EQ(box->Width(), 1215);
  }
  EXPECT_LT(Form17.Text4.Top(), Form17.Text5.Top());
  EXPECT_FALSE(Form5.Visible());
}

}  // namespace
}  // namespace selkirn::testhelp
