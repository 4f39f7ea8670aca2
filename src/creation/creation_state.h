// The state of the creation commands: the line under construction, the
// square and circle template, the name counter. One set for the run, shared
// by the top, front and side views, so one line or template can be worked
// on from several views.
//
// Index of this header:
//   [SECTION] Last press
//   [SECTION] Line under construction
//   [SECTION] Square and circle template
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Last press
//-----------------------------------------------------------------------------

// Set by every press in a view: 1 left button, 2 any other. A line is closed
// only after a press that was not a left (preview) press.
extern int16_t LastButton;

//-----------------------------------------------------------------------------
// [SECTION] Line under construction
//-----------------------------------------------------------------------------

// The number n of the names "polygon"n and "line"n; shown in Form1.Text7.
// Kept across document resets.
extern float ElementNameCounter;
// The point a right press appends, model units. Each press copies the two
// coordinates its view shows (top X and Z, front X and Y, side Z and Y).
extern float LineLastPointX, LineLastPointY, LineLastPointZ;
// The line's first point (read only by the coordinate entry window).
extern float LineFirstPointX, LineFirstPointY, LineFirstPointZ;
// Per view, pixels: where the first point was drawn, the end of the last
// committed segment, and the cursor of the last left press (rubber end).
extern float LineStartXTop, LineStartYTop, LineStartXFront, LineStartYFront, LineStartXSide, LineStartYSide;
extern float LinePrevXTop, LinePrevYTop, LinePrevXFront, LinePrevYFront, LinePrevXSide, LinePrevYSide;
extern float LineEndXTop, LineEndYTop, LineEndXFront, LineEndYFront, LineEndXSide, LineEndYSide;

//-----------------------------------------------------------------------------
// [SECTION] Square and circle template
//-----------------------------------------------------------------------------

inline constexpr int kLastTemplatePoint = 14;
// Element 0: the template's centre (model coordinates). Elements 1..: offsets
// from the centre, the square's 1..8, the circle's 1..12.
extern platform::Table<Point3, kLastTemplatePoint + 1> ShapeTemplate;
extern float TemplateRadius;    // half size of the template, model units (may be negative)
// Handle the last left press picked: 0 centre, 3/5 square, 4/7 circle,
// sphere and cylinder, 9 none.
extern int16_t TemplateHandle;
inline constexpr int16_t kNoHandle = 9;

}  // namespace selkirn
