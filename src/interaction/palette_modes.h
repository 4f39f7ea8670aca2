// The edit modes the palettes arm, by the numbers the view handlers
// dispatch on (EditMode; model/state.h holds the few the views named first).
#pragma once
#include <cstdint>

#include "model/state.h"

namespace selkirn {

inline constexpr int16_t ModeSelectLine = 1;
inline constexpr int16_t ModeCreatePolygon = 2;
inline constexpr int16_t ModeCreatePolyline = 3;
inline constexpr int16_t ModeCreateCircle = 4;
inline constexpr int16_t ModeRotateElement = 7;
inline constexpr int16_t ModeMoveElement = 8;
inline constexpr int16_t ModeScaleElement = 9;
inline constexpr int16_t ModeCopyElement = 10;
inline constexpr int16_t ModeSelectEdge = 13;
inline constexpr int16_t ModeCreateSquare = 14;
inline constexpr int16_t ModeEditColumn = 17;
inline constexpr int16_t ModeSelectColumn = 21;
inline constexpr int16_t ModeRotateObject = 27;
inline constexpr int16_t ModePlaceObject = 28;
inline constexpr int16_t ModeScaleObject = 29;
inline constexpr int16_t ModeCopyObject = 30;
inline constexpr int16_t ModeCreateSphere = 33;
inline constexpr int16_t ModeCreateCylinder = 37;
inline constexpr int16_t ModeMoveObject = 40;
inline constexpr int16_t ModeMoveNode = 42;
inline constexpr int16_t ModeCopyNode = 43;
inline constexpr int16_t ModeScaleNode = 45;
inline constexpr int16_t ModeRotateNode = 46;

}  // namespace selkirn
