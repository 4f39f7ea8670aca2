// The whole program worked as a restless user would: every button and menu
// item of the main window, the tree window, the three palettes and the
// numeric dialogs, in a shuffled order, with presses and drags in the four
// views and clicks on the tree's nodes between them, over a small model of
// lines, a polygon, a grid solid and a Bezier solid. A message box is answered Yes or No at
// random, any other question with its default. Nothing may crash, hang or
// leave the model's counters outside their tables; under the sanitizers
// this also catches reads and writes outside them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "camera/fly_path.h"
#include "files/document_reset.h"
#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "interaction/palettes.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/testing.h"
#include "platform/treeview.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

// The buttons and menu items a user can reach in a window.
void CollectClickables(platform::Form& form, std::vector<platform::Control*>& out) {
  for (platform::Control* c : form.Controls()) {
    if (c->Kind() == platform::ControlKind::CommandButton || c->Kind() == platform::ControlKind::Menu ||
        c->Kind() == platform::ControlKind::OptionButton || c->Kind() == platform::ControlKind::CheckBox)
      out.push_back(c);
  }
}

// Counters a command must keep inside their tables.
void ExpectCountersInTheirTables() {
  EXPECT_GE(RowCount, 1);
  EXPECT_LE(RowCount, kLastRow);
  EXPECT_GE(LastUsedGridRow, 0);
  EXPECT_LE(LastUsedGridRow, kLastGridRow);
  EXPECT_GE(SolidCounter, 0);
  EXPECT_LE(SolidCounter, kLastSolid);
}

class EveryControlTest : public ::testing::TestWithParam<unsigned> {};

constexpr float kWalkRowBound = 600;

TEST_P(EveryControlTest, ShuffledClicksPressesAndDragsLeaveAWorkingProgram) {
  testing_support::StartProgramForTest("every-control");
  testing_support::BuildMixedModel();
  std::vector<platform::Control*> clickables;
  for (platform::Form* form : std::initializer_list<platform::Form*>{&Form1, &TreeViewForm, &Form36, &Form37, &Form38,
                                                                   &Form12, &Form13, &Form28, &Form29, &Form30, &Form31,
                                                                   &Form33, &Form20, &Form21, &Form22, &Form23, &Form24,
                                                                   &Form25, &Form26, &Form27})
    CollectClickables(*form, clickables);
  platform::PictureBox* views[] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4};

  std::mt19937 random(GetParam());
  std::vector<platform::Control*> order;
  for (int round = 0; round < 4; ++round) order.insert(order.end(), clickables.begin(), clickables.end());
  std::shuffle(order.begin(), order.end(), random);
  auto coordinate = [&random](const platform::PictureBox& p, bool across) {
    const float size = across ? p.ScaleWidth() : p.ScaleHeight();
    return std::uniform_real_distribution<float>(0, std::max(size, 1.0f))(random);
  };
  for (platform::Control* control : order) {
    SCOPED_TRACE(control->Owner().Name() + "." + control->Name() + "(" + std::to_string(control->Index()) + ")");
    // Mostly Yes: the pick loops ask until the user takes what they offer.
    while (drv::PendingAnswers() < 40)
      drv::AnswerMsgBox(random() % 10 < 7 ? platform::vbYes : platform::vbNo);
    if (control->Enabled()) drv::Click(*control);
    platform::PictureBox& view = *views[random() % 4];
    const int16_t button = random() % 2 ? platform::LeftButton : platform::RightButton;
    const int16_t shift = random() % 4 == 0 ? platform::ShiftKey : 0;
    const float x = coordinate(view, true), y = coordinate(view, false);
    if (random() % 2) {
      drv::MouseDown(view, button, shift, x, y);
      drv::MouseUp(view, button, shift, x, y);
    } else {
      drv::Drag(view, button, shift, x, y, coordinate(view, true), coordinate(view, false));
    }
    if (TreeViewForm.IsLoaded() && TreeViewForm.TreeView1.Count() > 1)
      drv::ClickNode(TreeViewForm.TreeView1, int16_t(1 + random() % TreeViewForm.TreeView1.Count()));
    ExpectCountersInTheirTables();
    if (HasFailure()) return;
    drv::ClearBoxes();
    if (RowCount < 3) testing_support::BuildMixedModel();  // after a new document or deletions, model again
    // Pastes of the whole tree double the model; past a few hundred rows
    // the walk starts on a small model again, since under the sanitizers a
    // redraw of thousands of rows after every tree click takes the walk
    // minutes without reaching any other command.
    if (RowCount > kWalkRowBound) {
      ResetDocument(nullptr);
      testing_support::BuildMixedModel();
    }
  }
}

// The sanitizer build, which CI runs, works through many more orders.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kSeeds = 50;
#else
constexpr unsigned kSeeds = 8;
#endif
INSTANTIATE_TEST_SUITE_P(Seeds, EveryControlTest, ::testing::Range(1u, kSeeds + 1));

}  // namespace
}  // namespace selkirn
