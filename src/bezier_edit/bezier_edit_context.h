// The current Bezier solid (CurrentRow) as the handle overlays, the grid-row
// pick and the control-point drags read it, and the small steps they share.
//
// Numbering: control row r of the solid is ControlGrid row FirstGridRow +
// r - 1; member e of the node (row CurrentRow + e) is knot row 3e - 2; along
// a row or a column knots stand at 3k - 2 with two handles between them.
// Every row of a solid is closed or open as its first member row says
// (MemberKind 2 or 1); a closed row of C = 3K + 1 columns repeats column 1
// in column C.
#pragma once
#include <cstdint>
#include <array>

#include "geometry/point3.h"
#include "platform/color.h"
#include "views/view_mapping.h"

namespace selkirn {

inline constexpr platform::Color kBezierEditCyan = platform::RGB(0, 255, 255);

// The solid of CurrentRow, read without touching any shared value.
struct BezierEditContext {
  int32_t head = -1;           // CurrentRow
  int kind = 0;                // MemberKind of the first member row
  int32_t firstGridRow = 0;    // SolidRecord.FirstGridRow
  int32_t lastGridRow = -1;    // SolidRecord.LastGridRow
  int32_t columns = 0;         // SolidRecord.Columns
  int32_t rows = 0;            // SolidRecord.Rows
  Point3 position;             // ElementRecord.Position of the node row

  bool Closed() const;
  bool Open() const;
  // A grid row of the solid's own net.
  bool HasGridRow(int32_t g) const { return g >= firstGridRow && g <= lastGridRow; }
  // Control row r (1..Rows) of the net, inside the solid's grid rows.
  bool HasControlRow(int32_t r) const { return r >= 1 && r <= rows && HasGridRow(firstGridRow + r - 1); }
  bool HasColumn(int32_t c) const { return c >= 1 && c <= columns; }
};

// Reads the context of CurrentRow; false when CurrentRow, its first member
// row or its solid lies outside the tables, or its net outside ControlGrid.
bool ReadBezierEditContext(BezierEditContext& ctx);
// RowOffsetX/Y/Z := ViewZoom x the node's Position; CurrentFirstGridRow,
// CurrentLastGridRow, CurrentSolidColumns (and CurrentSolidRows withRows)
// from the solid record; CurrentPointCount := Columns unless told not to.
void ApplyBezierEditContext(const BezierEditContext& ctx, bool withRows, bool setPointCount = true);
// Both; false (nothing written) where ReadBezierEditContext fails.
bool LoadBezierEditContext(BezierEditContext& ctx, bool withRows);

// The view's centre refreshed from its picture (RedrawCross, then ViewCentre).
inline void RefreshViewCentre(const ViewDescriptor& v) { SetViewCentre(v); }
// Three views in the order a step visits them.
using ViewOrder = std::array<OrthoView, 3>;
// RefreshViewCentre and the XOR pen, for each of the views in this order.
void PrepareXorViews(const ViewOrder& order);

// The kind of control index i: i mod 3 with i rounded; a negative index
// (a remainder of -1 or -2) has no kind.
enum class ControlClass : int8_t { Knot, HandleAfter, HandleBefore, None };
ControlClass ControlPointClass(double i);

// The member index e = row - CurrentRow, at least 1, and its knot row 3e - 2.
int32_t MemberControlRow(double row);

}  // namespace selkirn
