// Which tree levels a node tree can hang its rows at.
//
// The tree is filled row by row in order: a row of level L becomes a child
// of the node placed last at level L - 1. A row's level fits when the tree
// holds it (2..kMaxTreeLevel; 1 is the root's alone) and a node stands at
// the level above it already. The tree window fills its control by this
// rule, and a file load refuses rows that break it, so a model that loads
// always fills its tree.
#pragma once
#include <array>
#include <cstdint>

#include "model/tables.h"

namespace selkirn {

class TreeLevelWalk {
 public:
  // A tree holding its root only.
  TreeLevelWalk() { placed_[1] = true; }
  // The tree the model's rows 2..RowCount fill.
  static TreeLevelWalk OfModel();

  // Whether a row of `level` has a parent here.
  bool Fits(int32_t level) const { return level >= 2 && level <= kMaxTreeLevel && placed_[size_t(level - 1)]; }
  // Whether a node stands at `level`.
  bool Placed(int32_t level) const { return level >= 1 && level <= kMaxTreeLevel && placed_[size_t(level)]; }
  // A row of `level` goes into the tree: a level the tree holds has a node
  // from now on, whether its row fitted or was hung elsewhere.
  void Place(int32_t level) {
    if (level >= 1 && level <= kMaxTreeLevel) placed_[size_t(level)] = true;
  }
  // Fits, then Place: whether the row fitted.
  bool Take(int32_t level) {
    const bool fits = Fits(level);
    Place(level);
    return fits;
  }

 private:
  std::array<bool, kMaxTreeLevel + 1> placed_{};
};

}  // namespace selkirn
