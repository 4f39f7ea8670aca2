/*
 * Builds the number texts in steps, the pointed form on the repaired and that on the bare.
 */
#include "export/x_number_text.h"

#include "platform/text.h"

namespace selkirn {

namespace {

// "00000" in front, then the last six characters.
std::string LastSix(const std::string& digits) { return platform::Right("00000" + digits, 6); }

}  // namespace

std::string BareNumberText(float v) { return platform::Str(v); }

std::string RepairedNumberText(float v) {
  const std::string text = BareNumberText(v);
  // Index 0 holds the blank or "-", so a point at index 1 lacks its zero.
  if (text.size() > 1 && text[1] == '.') return text.substr(0, 1) + "0" + text.substr(1);
  return text;
}

std::string PointedNumberText(float v) {
  std::string text = RepairedNumberText(v);
  if (text.find('.') == std::string::npos && text.find('E') == std::string::npos) text += ".00000";
  return text;
}

// Without its sign blank, " 1" becomes "1" and is padded to "000001"; 1234567 keeps "234567".
std::string XFileDigits(float counter) { return LastSix(BareNumberText(counter).substr(1)); }

std::string JoinerNumberText(double v) {
  std::string text = platform::DoubleToText(v);
  if (!text.empty() && text[0] == '-') text.erase(0, 1);
  return LastSix(text);
}

}  // namespace selkirn
