// The angle constants the whole geometry uses.
//
// Pi is the program's own 3.14159265358979, not the closest double: angles
// stored in model and camera files were computed with it, so every degree
// conversion must use the same value to reproduce them.
#pragma once

namespace selkirn {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPi = 1.570796326794895;
inline constexpr double kThreeHalfPi = 4.712388980384685;
// Degrees to radians: kPi / 180 (bit pattern 3F91DF46A2529D34).
inline constexpr double kDegreeFactor = 0.017453292519943278;

}  // namespace selkirn
