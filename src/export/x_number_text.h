// The number texts of the ".x" files: every number of a mesh block is
// written in one of three forms, and files and frames are named by six
// characters of their running number.
#pragma once
#include <string>

namespace selkirn {

// " 3", " .5", "-.25", " 1E-05": a blank or "-", then at most 7 significant
// digits without leading or trailing zeros (negative zero counts as zero).
std::string BareNumberText(float v);
// The bare text with a leading zero before a bare point: " 0.5", "-0.25".
std::string RepairedNumberText(float v);
// The repaired text with ".00000" when it has no point: " 3.00000". A text in
// exponent form stays as it is, since " 1E-05.00000" would not read back.
std::string PointedNumberText(float v);
// The six characters of the running file number: "000001", "234567".
std::string XFileDigits(float counter);
// The six characters of a frame number of the joiner, without sign:
// 1 "000001", -3 "000003", 2.5 "0002.5".
std::string JoinerNumberText(double v);

}  // namespace selkirn
