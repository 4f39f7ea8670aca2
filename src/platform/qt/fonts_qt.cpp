#include "platform/qt/fonts_qt.h"

#include <QFontDatabase>

namespace selkirn::platform::qt {

// The desktop's Japanese font names map to the installed IPA fonts through
// the platform's one rule; any other name is used when installed.
QString FontFamilyFor(const std::string& name) {
  const QString family = QString::fromStdString(platform::FontFamilyFor(name));
  if (!family.isEmpty() && QFontDatabase::hasFamily(family)) return family;
  return kProportionalFamily;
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
