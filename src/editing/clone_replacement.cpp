/*
 * Starts the re-placing of a clone: finds the master of the current node, arms ModeMoveClone and
 * boxes the master's subtree where the instance is drawn. MarkSubtreeMoveBox maps its corners with
 * the row offset in force, so StartCloneReplacement sets that offset from the instance before
 * calling it.
 */
#include "editing/clone_replacement.h"

#include <algorithm>

#include "editing/edit_boxes.h"
#include "interaction/picked_row.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

inline constexpr const char* kNotAClone = "クローンではないので中止";

}  // namespace

void MarkSubtreeMoveBox(int32_t row) {
  if (!IsModelRow(row)) return;
  const RunningBox extent = MeasureSubtreeBounds(row);
  ElementRecord& target = ElementTable(row);
  target.BoundsMax = extent.max;
  target.BoundsMin = extent.min;
  SetAndDrawEditBoxes(target.BoundsMin, target.BoundsMax);
  EditModeStep = 1;
}

void StartCloneReplacement() {
  const int32_t instance = ToIndex(CurrentNode);
  // A node outside the model rows gets master 0 as well, so one test refuses both cases before the
  // mode or the pick changes.
  const int32_t master = IsModelRow(instance) ? CloneMasterOf(instance, RowOneLink::Refuse) : 0;
  if (master == 0) {
    Refuse(kNotAClone);
    return;
  }
  ClearArmedModeMarks();
  ShowStatus("現在選択されているノード（子含む）を移動させる");
  EditMode = ModeMoveClone;
  DragState = 0;
  PickRow(ToIndex(CurrentNode), PickedBy::NodeCommand);
  SetRowOffset(ElementTable(instance).Position);  // the boxes stand where the instance is drawn
  MarkSubtreeMoveBox(master);
}

}  // namespace selkirn
