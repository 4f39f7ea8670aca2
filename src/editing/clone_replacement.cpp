#include "editing/clone_replacement.h"

#include <algorithm>

#include "editing/edit_boxes.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "views/form1.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

inline constexpr const char* kNotAClone = "クローンではないので中止";

// A running box, taking values only when strictly beyond.
struct Extent {
  bool started = false;
  Point3 max, min;
  void Take(const Point3& hi, const Point3& lo) {
    if (!started) {
      max = hi, min = lo, started = true;
      return;
    }
    max = {std::max(max.X, hi.X), std::max(max.Y, hi.Y), std::max(max.Z, hi.Z)};
    min = {std::min(min.X, lo.X), std::min(min.Y, lo.Y), std::min(min.Z, lo.Z)};
  }
};

}  // namespace

void MarkSubtreeMoveBox(int32_t row) {
  if (!IsModelRow(row)) return;
  const int32_t last = std::min(row + std::max(SubtreeSizeOfRow(row), 1) - 1, ToIndex(RowCount));
  Extent extent;
  for (int32_t r = row; r <= last;) {
    const ElementRecord& e = ElementTable(r);
    if (e.ElementType == TypeSolid || e.ElementType == TypeBezierSolid) {
      const int32_t members = std::clamp(ToIndex(ChildCountOf(r)), 0, kLastRow - r);
      UpdateMemberAndNodeBounds(r, members);
      extent.Take(e.BoundsMax, e.BoundsMin);
      r += members + 1;
    } else if (e.ElementType == TypeElement) {
      UpdateElementBounds(r);
      extent.Take(e.BoundsMax, e.BoundsMin);
      ++r;
    } else {
      ++r;
    }
  }
  ElementRecord& target = ElementTable(row);
  target.BoundsMax = extent.max;
  target.BoundsMin = extent.min;
  SetAndDrawEditBoxes(target.BoundsMin, target.BoundsMax);
  EditModeStep = 1;
}

void StartCloneReplacement() {
  const int32_t instance = ToIndex(CurrentNode);
  const int32_t master = IsModelRow(instance) ? CloneMasterOf(instance, RowOneLink::Refuse) : 0;
  if (master == 0) {
    Refuse(kNotAClone);
    return;
  }
  ShowStatus("現在選択されているノード（子含む）を移動させる");
  EditMode = ModeMoveClone;
  DragState = 0;
  SelectedRow = CurrentNode;
  SetRowOffset(ElementTable(instance).Position);  // the boxes stand where the instance is drawn
  MarkSubtreeMoveBox(master);
}

}  // namespace selkirn
