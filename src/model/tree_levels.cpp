#include "model/tree_levels.h"

namespace selkirn {

TreeLevelWalk TreeLevelWalk::OfModel() {
  TreeLevelWalk walk;
  for (int32_t row = 2; row <= ToIndex(RowCount); ++row) walk.Place(ElementTable(row).TreeLevel);
  return walk;
}

}  // namespace selkirn
