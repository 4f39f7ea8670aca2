/*
 * A node's subtree is walked depth first, and each drawable row is drawn in red in the three flat
 * views and in perspective. The recursion shares one cursor by reference, so each call starts
 * where the last one ended. SubtreeStop ends the walk at every level at once.
 */
#include "views/highlight.h"

#include <algorithm>
#include <vector>

#include "interaction/node_member_draw.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "views/persp.h"

namespace selkirn {

namespace {

// Deeper than any tree of 100 levels with clone masters inside: a walk
// this deep runs through rows whose child counts are wrong.
constexpr int kMaxWalkDepth = 1000;

void DrawRowRed(int32_t node, int32_t row) {
  DrawNodeMemberTop(255, 0, 0, node, row);
  DrawNodeMemberFront(255, 0, 0, node, row);
  DrawNodeMemberSide(255, 0, 0, node, row);
  PerspDragAngleX = PerspDragAngleY = PerspDragAngleZ = 0;
}

void Walk(double& cursor, std::vector<int32_t>& mastersDrawn, int depth) {
  if (SubtreeStop == 1) return;
  const int32_t start = ToIndex(SubtreeStartRow);
  int32_t row = ToIndex(cursor);
  // A row other than the start, at the start's level or above it, lies outside the subtree.
  // Reaching one means the child counts led too far, so the whole walk stops.
  if (!IsModelRow(row) || !IsModelRow(start) || depth > kMaxWalkDepth ||
      (row != start && ElementTable(row).TreeLevel <= ElementTable(start).TreeLevel)) {
    SubtreeStop = 1;
    return;
  }

  const int32_t instance = row;
  int32_t master = 0;
  Point3 savedPosition;
  int16_t savedDisplay = 0;
  if (ElementTable(row).CloneMark == kCloneInstance) {
    master = CloneMasterOf(row, RowOneLink::Refuse);
    if (master == 0 || std::find(mastersDrawn.begin(), mastersDrawn.end(), master) != mastersDrawn.end())
      return;  // no master, or one already being drawn: a cycle
    ElementRecord& m = ElementTable(master);
    savedPosition = m.Position;
    savedDisplay = m.DisplayState;
    // The master borrows the instance's place and display state while it is drawn; both are put
    // back at the end of this call.
    m.Position = ElementTable(row).Position;
    m.DisplayState = ElementTable(row).DisplayState;
    mastersDrawn.push_back(master);
    row = master;
    cursor = master;
  }

  const int16_t type = ElementTable(row).ElementType;
  if (type == TypeGroup) {
    const int32_t n = ToIndex(ChildCountOf(row));
    for (int32_t i = 0; i < n && SubtreeStop == 0; ++i) {
      // A group at row 3 takes its first child at row 4. If that child is a solid with 6 members,
      // the cursor ends on row 10 and the next child is row 11.
      cursor += 1;
      Walk(cursor, mastersDrawn, depth + 1);
    }
  } else if (IsSolidNode(type) || type == TypeMapFace || type == TypeMapFaceBezier) {
    const int32_t n = MembersOf(row);
    for (int32_t r = row + 1; r <= row + n; ++r) DrawRowRed(row, r);
    HighlightElementPersp(row);
    cursor = row + n;
  } else if (type <= TypeMember) {
    DrawRowRed(row, row);
    HighlightElementPersp(row);
  }

  if (master != 0) {
    ElementTable(master).Position = savedPosition;
    ElementTable(master).DisplayState = savedDisplay;
    mastersDrawn.pop_back();
    // Back to the instance, so that its siblings are found. For an instance at row 20 with its
    // master at row 5, the next sibling is row 21, not a row after the master.
    cursor = instance;
  }
}

}  // namespace

void HighlightNodeSubtree(double& cursor) {
  std::vector<int32_t> mastersDrawn;
  Walk(cursor, mastersDrawn, 0);
}

}  // namespace selkirn
