/*
 * Replays the model's rows in order through a TreeLevelWalk, once to build the tree, or twice side
 * by side to test a changed level.
 */
#include "model/tree_levels.h"

namespace selkirn {

TreeLevelWalk TreeLevelWalk::OfModel() {
  TreeLevelWalk walk;
  for (int32_t row = 2; row <= ToIndex(RowCount); ++row) walk.Place(ElementTable(row).TreeLevel);
  return walk;
}

bool TreeLevelWalk::ModelTakesLevel(int32_t row, int32_t level) {
  const int32_t last = ToIndex(RowCount);
  if (row < 1 || row > last) return true;
  if (row == 1) return level == 1;
  const bool changes = level != ElementTable(row).TreeLevel;
  TreeLevelWalk now, after;
  for (int32_t r = 2; r <= last; ++r) {
    const int32_t own = ElementTable(r).TreeLevel;
    const bool fitted = now.Take(own);
    // With levels 1, 2, 3, 4, moving row 3 to level 2 leaves row 4 without a level 3 parent:
    // false.
    if (!after.Take(r == row ? level : own) && (fitted || (r == row && changes))) return false;
  }
  return true;
}

}  // namespace selkirn
