// The fixture of the model tests: a started program with an empty
// document, rows written into the tables the way the creation commands
// leave them (followed by a tree rebuild), and the tree window's commands.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "model_start.h"
#include "program/startup.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn::testmodel {

namespace pt = platform::testing;

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("model");
  }

  // Appends a row after RowCount; the caller rebuilds the tree.
  static int32_t AddRow(const std::string& name, int16_t level, int16_t type, float memberKind,
                        std::initializer_list<Point3> points = {}) {
    return testing_support::AppendTestRow(name, level, type, memberKind, points);
  }
  static int32_t AddElement(const std::string& name, int16_t level, std::initializer_list<Point3> points,
                            float kind = KindClosedPolygon) {
    return AddRow(name, level, TypeElement, kind, points);
  }
  // A group node with its ChildCount.
  static int32_t AddGroup(int16_t level, float children) {
    const int32_t r = AddRow("Node", level, TypeGroup, 0);
    PointCountOf(r) = kNodeParameterSlots;
    ChildCountOf(r) = children;
    return r;
  }
  // A square ring of four points at height y, size s.
  static int32_t AddRing(const std::string& name, int16_t level, float y, float s = 10) {
    return AddElement(name, level, {{0, y, 0}, {s, y, 0}, {s, y, s}, {0, y, s}});
  }

  // A node at `level` with square rings under it (three unless told, ten
  // apart), made a Bezier solid.
  static int32_t AddBezierSolid(int16_t level, int rings = 3);

  // ---- the user's actions in the tree window ----
  static void ClickNode(int32_t row) { pt::ClickNode(TreeViewForm.TreeView1, int16_t(row)); }
  static void Click(platform::Control& c) { pt::Click(c); }
  static void PlaceAsChild() { pt::Click(TreeViewForm.Option1); }
  static void PlaceAfter() { pt::Click(TreeViewForm.Option2); }

  // The rows' names and levels, for comparing whole models.
  struct RowView {
    std::string name;
    int16_t level, type;
    float childCount, pointCount, solid;
    bool operator==(const RowView&) const = default;
  };
  static std::vector<RowView> Rows() {
    std::vector<RowView> rows;
    for (int32_t r = 1; r <= ToIndex(RowCount); ++r) {
      const ElementRecord& e = ElementTable(r);
      rows.push_back({e.Name.str(), e.TreeLevel, e.ElementType, ChildCountOf(r), PointCountOf(r), SolidNumberOf(r)});
    }
    return rows;
  }
  // Node i of the tree control shows row i, for every row.
  static void ExpectTreeMirrorsRows() {
    const platform::TreeView& tree = TreeViewForm.TreeView1;
    ASSERT_EQ(tree.Count(), ToIndex(RowCount));
    ASSERT_EQ(TreeRowCount, ToIndex(RowCount));
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r) {
      EXPECT_EQ(tree.Item(int16_t(r)).Text(), TreeList(r).Text) << "row " << r;
      // Inserted nodes show "Node" without the blanks of the row's field.
      EXPECT_EQ(platform::RTrim(TreeList(r).Text), platform::RTrim(ElementTable(r).Name.str())) << "row " << r;
      EXPECT_EQ(TreeList(r).Level, ElementTable(r).TreeLevel) << "row " << r;
    }
  }
  static std::vector<std::string> Messages() { return pt::Messages(); }
  // A name as its 12-character field holds it.
  static std::string Padded(const std::string& name) { return platform::FitToLength(name, 12); }
};

}  // namespace selkirn::testmodel
