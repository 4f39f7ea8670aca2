// What only the model and part files keep, and the data versions that decide
// their layout.
//
// SecondSolidTable holds, per solid number, the last triple of each Bezier
// block read from a file (fields 17..19); the writers put it back from
// there. HeaderSpareValue is the fourth header item, carried through.
#pragma once
#include "model/tables.h"

namespace selkirn {

inline constexpr int kLastSecondSolid = 5300;
extern platform::Table<SolidRecord, kLastSecondSolid + 1> SecondSolidTable;
extern float HeaderSpareValue;

// Data versions, compared as singles.
inline constexpr float kVersionAnimation = 2.0f;   // rows carry the animation triples
inline constexpr float kVersionCamera = 2.5f;      // a camera block follows the rows
inline constexpr float kVersionLight = 2.6f;       // and a light line after it
inline constexpr float kVersionHeaderOnly = 2.8f;  // only the header is read
inline constexpr float kVersionAfterLoad = 2.5f;   // what a completed load leaves

}  // namespace selkirn
