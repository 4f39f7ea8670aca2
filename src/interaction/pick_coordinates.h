// Pick coordinates: where the rectangle picks of the orthographic views
// compare the model with a dragged box.
//
// A pick coordinate pair (u, v) is a pixel offset from the view picture's
// centre along the two model axes the view shows, signed like those axes:
//   top (w.X, w.Z), front (w.X, w.Y), side (w.Z, w.Y)
// with w = ViewZoom * point + pan + ViewZoom * Position, never rounded. A
// screen position (sx, sy) converts as top (sx - cx, sy - cy), front
// (sx - cx, cy - sy), side (cx - sx, cy - sy), so a point is drawn at a
// pixel exactly when both give the same pair.
#pragma once

#include "views/view_mapping.h"

namespace selkirn {

struct PickPoint {
  double U = 0, V = 0;
};

// Two opposite corners of a dragged box in pick coordinates, in the order the
// mouse gave them (where the button went down, where it came up).
struct PickRectangle {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A screen position of the view's picture as pick coordinates, about the
// view's centre as last stored (ViewCentreX<View>, ViewCentreY<View>).
PickPoint PickCoordinatesOf(const ViewDescriptor& v, double sx, double sy);
// The box from the mouse-down position to the mouse-up position.
PickRectangle PickRectangleOf(const ViewDescriptor& v, double downX, double downY, double upX, double upY);
inline PickRectangle PickRectangleOf(OrthoView view, double downX, double downY, double upX, double upY) {
  return PickRectangleOf(ViewOf(view), downX, downY, upX, upY);
}

// True when the segment P-Q crosses a side of the box with corners (x1, y1)
// and (x2, y2), corners in either order. The sides v = y1, v = y2, u = x1,
// u = x2 are tried in that order. A side is spanned half-open (the end with
// the smaller coordinate counts, the larger does not, so a segment lying on
// a side never spans it and nothing divides by zero); the crossing point
// must lie between the other two corners, both included. A segment wholly
// inside the box crosses nothing.
bool SegmentCrossesRectangle(double pu, double pv, double qu, double qv, double x1, double y1, double x2,
                             double y2);

}  // namespace selkirn
