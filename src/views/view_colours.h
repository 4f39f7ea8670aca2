// Colours of the orthographic views (red, green, blue).
#pragma once
#include "model/state.h"
#include "platform/color.h"

namespace selkirn {

inline constexpr platform::Color kShownLineColour = platform::RGB(32, 136, 32);     // shown rows, knot lines
inline constexpr platform::Color kGridRingColour = platform::RGB(32, 186, 32);      // rings of grid solids
inline constexpr platform::Color kReferenceColour = platform::RGB(235, 238, 67);    // state 2; control lines
inline constexpr platform::Color kCursorCrossColour = platform::RGB(0, 255, 0);     // cursor cross, new circle
inline constexpr platform::Color kHighlightColour = platform::RGB(255, 0, 0);       // edited row, extent box
inline constexpr platform::Color kSelectedColour = platform::RGB(0, 0, 255);        // selected after a point edit
inline constexpr platform::Color kGridCentreColour = platform::RGB(128, 128, 128);  // grid line at offset 0
inline constexpr platform::Color kGridFifthColour = platform::RGB(60, 60, 60);      // every fifth grid line
inline constexpr platform::Color kGridFineColour = platform::RGB(28, 28, 28);       // other grid lines
inline constexpr platform::Color kCentreLineColour = platform::RGB(80, 80, 80);     // "CentLine"

// The marker colour (HandleColourR/G/B, cyan at start).
inline platform::Color HandleColour() { return platform::RGB(HandleColourR, HandleColourG, HandleColourB); }

}  // namespace selkirn
