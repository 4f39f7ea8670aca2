// Where a row's map picture lies on it: the source box in the picture, the
// paste range in model units, their centres and the scales between them,
// for the row's map view. The render run places every textured row before
// it hands the row on; the textured fills read what stays set.
#pragma once
#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

// The variants the run chooses by the row's kind and map flag: plain; G1
// and G2 guard some zero spans; P takes the range's first X times pi; W
// wraps one picture width round the body (MapWrapRadius set before).
enum class MapFit : int8_t { Plain, G1, G2, P, W };

// True when lo..hi is a single point across the map view mapView (1 top,
// 2 front, 3 side); outside the three it is measured on every axis. Such a
// range has no rectangle to show or to paste over.
bool PasteRangeSpansNothing(const Point3& lo, const Point3& hi, float mapView);

// The range, relative to the row's Position, that the row's picture is
// pasted over: its stored MapMin..MapMax, or, when no paste rectangle was
// ever set (PastePositionSet not 1 and the stored range spanning nothing),
// the row's own box, which 貼付位置 starts with. A range typed into the map
// settings leaves PastePositionSet as it was, so it is the span that tells
// a set range from none.
void RowPasteRange(int32_t row, Point3& lo, Point3& hi);

// ActiveView, MapBoxX1..Y2, MapBoxWidth/Height, MapBoxCentreX/Y, PasteMin/
// Max (RowPasteRange), PasteWidth/PasteHeight (the spans across and along
// the picture), PasteCentreX/Y/Z and MapScaleH/V from the row's node
// values; the source box is MapBoxDefault (the whole picture loaded) for a
// row whose source range was never chosen. A span of 0 that no guard
// covers counts as 1. A view outside 1..3 sets the box and the range only.
void FitMapToPasteRange(int32_t row, MapFit variant);

}  // namespace selkirn
