// The Bezier primitives appended after the model as their makers leave
// them: a sphere and a cylinder from the top view's template, a solid of
// revolution from an open profile row drawn at the origin.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "bezier_edit/bezier_primitives.h"
#include "bezier_edit/primitive_templates.h"
#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"

namespace selkirn::testing_support {

// Each returns the solid's node row.
inline int32_t AppendBezierSphereAt(float radius, Point3 centre) {
  const int32_t node = ToIndex(RowCount) + 1;
  TemplateRadius = radius;
  PrimitiveTemplate(0, 0) = centre;
  BuildSphereTemplate(OrthoView::Top, radius);
  EXPECT_TRUE(MakeBezierSphereArcs(1));
  return node;
}
inline int32_t AppendBezierSphere() { return AppendBezierSphereAt(30, {40, 0, 40}); }
inline int32_t AppendBezierCylinder() {
  const int32_t node = ToIndex(RowCount) + 1;
  TemplateRadius = 20;
  PrimitiveTemplate(0, 0) = {25, 0, -5};
  BuildCylinderTemplateCoarseTop(20, CylinderHeight);
  EXPECT_TRUE(MakeBezierCylinder(1));
  return node;
}
inline int32_t AppendRevolvedSolid(std::initializer_list<Point3> profile = {
                                       {10, 0, 0}, {14, 10, 0}, {12, 20, 0}, {6, 30, 0}}) {
  const int32_t row = AppendTestRow("profile", 2, TypeElement, KindOpenLine, profile);
  RebuildNodeTree();
  MakeRevolvedSolid(row);
  return row + 1;
}

}  // namespace selkirn::testing_support
