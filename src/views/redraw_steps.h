// The steps of the orthographic redraw, one per kind of row, and the curve
// drawing they share with the column highlight.
//
// The redraw (views/ortho_redraw.h) clears the picture, sets the copy pen and
// walks the rows; for each row it hands a DrawnRow to the step of the row's
// ElementType. For a clone instance the row is its master (or a row of the
// master's subtree) with the instance's Position and DisplayState, so the
// model itself is never changed while drawing.
#pragma once
#include <cstdint>

#include "geometry/bezier.h"
#include "geometry/point3.h"
#include "model/tables.h"
#include "platform/color.h"
#include "views/view_mapping.h"

namespace selkirn {

struct DrawnRow {
  int32_t row = 0;
  Point3 position;           // where the row is drawn
  int16_t displayState = 0;  // in which state it is drawn
};

// True when a stored MemberKind (a float) is the given code.
inline bool KindIs(float stored, MemberKindCode code) { return stored == static_cast<float>(code); }

// The last row the redraw visits: RowCount, kept inside the table (at least 1).
int32_t LastDrawnRow();

// ElementType 0: point sets, open lines, closed polygons, closed Bezier outlines.
void DrawElementStep(const ViewDescriptor& v, const DrawnRow& d);
// ElementType 22: control rows and columns of the net. Returns the row the
// loop goes on from: the solid's last member (its members are not rows to draw).
int32_t DrawBezierSolidStep(const ViewDescriptor& v, const DrawnRow& d);
// ElementType 20: rings and column lines. Returns the last member row.
int32_t DrawGridSolidStep(const ViewDescriptor& v, const DrawnRow& d);

// The number of members a solid row may claim: its ChildCount, held so that
// the members stay rows of the model (and of the table).
int32_t SolidMemberCount(int32_t solidRow);

// The net of a Bezier row (the SolidRecord its SolidNumber names), recorded
// in CurrentSolidColumns, CurrentSolidRows, CurrentFirstGridRow and
// CurrentLastGridRow; nullptr, recording nothing, for a number outside SolidTable.
const SolidRecord* SelectCurrentNet(int32_t row);
// CurveCtrlX/Y/Z 1..n := points 1..n of ControlGrid row g.
void LoadNetRow(int32_t g, int32_t n);
// CurveCtrlX/Y/Z 1..(last - first + 1) := point j of ControlGrid rows first..last.
void LoadNetColumn(int32_t j, int32_t first, int32_t last);

// Draws the curve loaded in CurveCtrlX/Y/Z 1..n. The first sample is a line
// of zero length (it places the pen); every later sample is a line from the
// pen in the base colour on a knot line, in the reference colour on an
// intermediate control line when ControlLineDisplay is not 0, and not at all
// otherwise. A curve without a segment draws nothing. Param is the type the
// curve parameter is summed in (SampleBezierCurve); double and float exist.
template <class Param = double>
void DrawControlLineCurve(const ViewDescriptor& v, int n, CurveShape shape, platform::Color base,
                          bool knotLine, HiddenAxis hidden);

}  // namespace selkirn
