// The settings, help and frame joiner windows as real windows: each shows
// every control inside itself, and a picture of it is saved to look at.
#include <gtest/gtest.h>

#include "export/form40.h"
#include "help/form19.h"
#include "help/form9.h"
#include "help/help_windows.h"
#include "program_window_fixture.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/main_window.h"

namespace selkirn {
namespace {

using ExportHelpWindows = testing_support::ProgramWindowTest;

TEST_F(ExportHelpWindows, EveryControlInsideItsWindow) {
  frontEnd_.RunUserAction([] { Form1.mnuSettei.Click(); });
  Look(Form19, "settings_form19.png");
  frontEnd_.RunUserAction([] { Form1.mnuHelpItem.Click(1); });
  Look(Form32, "help_form32.png");
  frontEnd_.RunUserAction([] { TreeViewForm.Command33.Click(); });
  Look(Form40, "joiner_form40.png");
  frontEnd_.RunUserAction([] {
    Form8.Show();
    Form8.Command2.Click();
  });
  Look(Form8, "help_form8.png");
  frontEnd_.RunUserAction([] { ShowMappingHelp(); });
  Look(Form11, "help_form11.png");
  frontEnd_.RunUserAction([] { TreeViewForm.Command15.Click(); });
  Look(Form9, "help_form9.png");
}

}  // namespace
}  // namespace selkirn
