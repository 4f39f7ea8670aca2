// Which tree levels a node tree can hang its rows at.
//
// The tree is filled row by row in order: a row of level L becomes a child
// of the row before it or of the node that row hangs in, the nearest one at
// level L - 1. So a row's level fits when the tree holds it
// (2..kMaxTreeLevel; 1 is the root's alone) and is at most one more than
// the level of the row before it, as the writers lay the rows out: a level
// that skips one would hang the row under a node of another branch (a ring
// under another solid's ring). The tree window fills its control by this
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
  TreeLevelWalk() { open_[1] = true; }
  // The tree the model's rows 2..RowCount fill.
  static TreeLevelWalk OfModel();
  // Whether the model's rows still hang where they stand with row `row` at
  // `level` in place of its own: the root (row 1) keeps level 1, and no
  // row that fits now, nor `row` when its level changes, stops fitting
  // (the row after it may). A row outside the model hangs in no tree.
  static bool ModelTakesLevel(int32_t row, int32_t level);

  // Whether a row of `level` has a parent here: the row before it, or a
  // node it hangs in, stands at the level above.
  bool Fits(int32_t level) const { return level >= 2 && level <= kMaxTreeLevel && open_[size_t(level - 1)]; }
  // Whether a node at `level` holds the row placed last (or is that row):
  // a row one level deeper may hang in it.
  bool Placed(int32_t level) const { return level >= 1 && level <= kMaxTreeLevel && open_[size_t(level)]; }
  // A row of `level` goes into the tree, whether it fitted or was hung
  // elsewhere: a level the tree holds has a node from now on, and the
  // deeper nodes before it take no more rows. A level the tree cannot hold
  // changes nothing.
  void Place(int32_t level) {
    if (level < 1 || level > kMaxTreeLevel) return;
    open_[size_t(level)] = true;
    for (size_t l = size_t(level) + 1; l < open_.size(); ++l) open_[l] = false;
  }
  // Fits, then Place: whether the row fitted.
  bool Take(int32_t level) {
    const bool fits = Fits(level);
    Place(level);
    return fits;
  }

 private:
  std::array<bool, kMaxTreeLevel + 1> open_{};
};

}  // namespace selkirn
