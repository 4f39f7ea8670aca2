#include "platform/qt/fonts_qt.h"

#include <QFontDatabase>
#include <array>
#include <string_view>

namespace selkirn::platform::qt {

static constexpr const char* kProportional = "IPAPGothic";
static constexpr const char* kFixedPitch = "IPAGothic";

// Fixed-pitch Japanese names; every other Japanese name is proportional.
static constexpr std::array<std::string_view, 6> kFixedPitchNames = {
    "ＭＳ ゴシック", "MS Gothic", "ＭＳ 明朝", "MS Mincho", "ＭＳゴシック", "ＭＳ明朝"};
static constexpr std::array<std::string_view, 7> kProportionalNames = {
    "ＭＳ Ｐゴシック", "MS PGothic", "ＭＳ Ｐ明朝", "MS PMincho", "MS UI Gothic", "ＭＳ ＵＩ ゴシック", "Meiryo"};

QString FontFamilyFor(const std::string& name) {
  for (std::string_view n : kFixedPitchNames)
    if (name == n) return kFixedPitch;
  for (std::string_view n : kProportionalNames)
    if (name == n) return kProportional;
  const QString family = QString::fromStdString(name);
  if (!family.isEmpty() && QFontDatabase::hasFamily(family)) return family;
  return kProportional;
}

QFont ToQFont(const FontSpec& f) {
  QFont font(FontFamilyFor(f.Name));
  if (f.Size > 0) font.setPointSizeF(f.Size);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  return font;
}

}  // namespace selkirn::platform::qt
