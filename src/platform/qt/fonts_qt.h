// The program's font names on this desktop.
//
// The windows name the Japanese system fonts of the original desktop; they
// map onto the IPA fonts installed here, proportional to proportional and
// fixed-pitch to fixed-pitch. Any other installed family is used as named.
#pragma once
#include <QFont>
#include <QString>
#include <string>

#include "platform/font.h"

namespace selkirn::platform::qt {

// The installed family that stands in for a font name.
QString FontFamilyFor(const std::string& name);
// The Qt font for a FontSpec: family, point size, bold, italic, underline.
QFont ToQFont(const FontSpec& f);

}  // namespace selkirn::platform::qt
