/*
 * Maps Japanese desktop font names to two installed families. A name is trimmed and lower-cased,
 * compared with a table of exact names, then searched for a style word; if both fail, the caller
 * gets its own name back, trimmed.
 */
#include "platform/font.h"

#include "platform/text.h"

namespace selkirn::platform {
namespace {

struct NameMapping {
  std::string_view Name;  // ASCII letters lower-case
  const char* Family;
};
constexpr NameMapping kKnownNames[] = {
    {"ＭＳ Ｐゴシック", kProportionalFamily}, {"ms pgothic", kProportionalFamily},
    {"ms ui gothic", kProportionalFamily},   {"ＭＳ Ｐ明朝", kProportionalFamily},
    {"ms pmincho", kProportionalFamily},     {"meiryo", kProportionalFamily},
    {"ＭＳ ゴシック", kFixedPitchFamily},     {"ms gothic", kFixedPitchFamily},
    {"ＭＳ 明朝", kFixedPitchFamily},         {"ms mincho", kFixedPitchFamily},
};

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The stand-in family of a Japanese desktop font name, or nullptr.
const char* StandInFor(std::string_view name) {
  const std::string lower = AsciiLower(Trim(name));
  for (const NameMapping& m : kKnownNames)
    if (lower == m.Name) return m.Family;
  // Catches names outside the table, such as "MS UI Gothic Bold": the text before "gothic" is "ms
  // ui ", and trimming it lets the "ui" ending match, so it is proportional. "X Gothic" leaves "x"
  // and is fixed pitch. Text after the style word plays no part.
  for (std::string_view style : {"ゴシック", "明朝", "gothic", "mincho"}) {
    const size_t at = lower.find(style);
    if (at == std::string::npos) continue;
    const std::string before = Trim(std::string_view(lower).substr(0, at));
    const bool proportional = EndsWith(before, "p") || EndsWith(before, "Ｐ") || EndsWith(before, "ui") ||
                              EndsWith(before, "ＵＩ");
    return proportional ? kProportionalFamily : kFixedPitchFamily;
  }
  return nullptr;
}

}  // namespace

std::string FontFamilyFor(std::string_view name) {
  const char* family = StandInFor(name);
  return family ? std::string(family) : Trim(name);
}

}  // namespace selkirn::platform
