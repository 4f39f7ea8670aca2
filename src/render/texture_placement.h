// Where a row's map picture lies on it: the source box in the picture, the
// paste range in model units, their centres and the scales between them,
// for the row's map view. The render run places every textured row before
// it hands the row on; the textured fills read what stays set.
#pragma once
#include <cstdint>

namespace selkirn {

// The variants the run chooses by the row's kind and map flag: plain; G1
// and G2 guard some zero spans; P takes the range's first X times pi; W
// wraps one picture width round the body (MapWrapRadius set before).
enum class MapFit : int8_t { Plain, G1, G2, P, W };

// ActiveView, MapBoxX1..Y2, MapBoxWidth/Height, MapBoxCentreX/Y, PasteMin/
// Max, PasteWidth/PasteHeight (the spans across and along the picture),
// PasteCentreX/Y/Z and MapScaleH/V from the row's node values. A span of 0
// that no guard covers counts as 1. A view outside 1..3 sets the box and
// the range only.
void FitMapToPasteRange(int32_t row, MapFit variant);

}  // namespace selkirn
