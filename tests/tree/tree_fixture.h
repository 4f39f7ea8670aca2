// The fixture of the tree window tests: a started program, rows written as
// the creation commands leave them, and the user's actions in the window.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model_start.h"
#include "program/startup.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"

namespace selkirn::testtree {

namespace pt = platform::testing;

class TreeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("tree");
  }

  // Appends a row after RowCount; the caller rebuilds the tree.
  static int32_t AddRow(const std::string& name, int16_t level, int16_t type = TypeElement, int points = 1) {
    const int32_t r = testing_support::AppendTestRow(name, level, type, type == TypeGroup ? 0 : KindClosedPolygon,
                                                    type == TypeGroup ? kNodeParameterSlots : points);
    for (int k = 1; k <= points && type != TypeGroup; ++k) PointTable(r, k) = {float(k), float(r), float(k * k)};
    return r;
  }
  // Builds rows from (name, level) pairs under the root, then the tree.
  static void Model(const std::vector<std::pair<std::string, int16_t>>& rows) {
    for (const auto& [name, level] : rows) AddRow(name, level);
    RebuildNodeTree();
  }

  static void ClickNode(int32_t row) { pt::ClickNode(TreeViewForm.TreeView1, int16_t(row)); }
  static void Click(platform::Control& c) { pt::Click(c); }

  // The rows' names in order, without their padding.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r) names.push_back(platform::RTrim(ElementTable(r).Name.str()));
    return names;
  }
  static std::vector<int16_t> Levels() {
    std::vector<int16_t> levels;
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r) levels.push_back(ElementTable(r).TreeLevel);
    return levels;
  }

  // Node i of the tree stands for row i: same text, and its parent is the
  // nearest row above with a lower level.
  static void ExpectIndexIsRow() {
    const platform::TreeView& tree = TreeViewForm.TreeView1;
    ASSERT_EQ(tree.Count(), ToIndex(RowCount));
    ASSERT_EQ(TreeRowCount, ToIndex(RowCount));
    ASSERT_EQ(RowCountVar, RowCount);
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r) {
      EXPECT_EQ(tree.Item(int16_t(r)).Text(), TreeList(r).Text) << "row " << r;
      EXPECT_EQ(TreeList(r).Level, ElementTable(r).TreeLevel) << "row " << r;
      int32_t parent = r - 1;
      while (parent > 1 && ElementTable(parent).TreeLevel >= ElementTable(r).TreeLevel) --parent;
      ASSERT_NE(tree.Item(int16_t(r)).Parent(), nullptr) << "row " << r;
      EXPECT_EQ(tree.Item(int16_t(r)).Parent()->Index(), parent) << "row " << r;
    }
  }
  static std::vector<std::string> Messages() { return pt::Messages(); }
};

}  // namespace selkirn::testtree
