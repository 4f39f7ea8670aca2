// The tree window's 色指定 and Cｌ２: the row's colour, and a solid node's
// second colour from a chosen level on, both taken from the colour chooser.
#include <cstdint>

#include "editing/typed_numbers.h"
#include "model/messages.h"
#include "model/tables.h"
#include "platform/color.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"

namespace selkirn {

namespace {

// Nodes that carry a solid record of their own colour: solids and groups.
bool IsColouredNode(int16_t type) { return IsSolidNode(type) || type == TypeGroup; }

// The solid record a row's header names, nullptr when the number is outside the table.
SolidRecord* SolidOfRow(int32_t row) {
  const int32_t s = ToIndex(SolidNumberOf(row));
  return s >= 0 && s <= kLastSolid ? &SolidTable(s) : nullptr;
}

// Opens the chooser; after Cancel it reports the colour it held before.
Colour3 ChooseColour() {
  TreeViewForm.CommonDialog1.ShowColor();
  const auto c = static_cast<uint32_t>(TreeViewForm.CommonDialog1.ColorValue);
  return {float(c % 256), float((c / 256) % 256), float((c / 65536) % 256)};
}

void SetColour() {
  const Colour3 colour = ChooseColour();
  const int32_t row = ToIndex(CurrentNode);
  if (!IsModelRow(row)) return;
  ElementRecord& e = ElementTable(row);
  if (IsColouredNode(e.ElementType)) {
    e.Colour = colour;
    if (SolidRecord* solid = SolidOfRow(row)) solid->SurfaceColour = colour;
  } else if (e.ElementType == TypeElement) {
    e.Colour = colour;
  }
}

void SetSecondColour() {
  double level = TypedVal(platform::InputBox("1 から 3 までの値を入力してください。", "InputBox ﾃﾞﾓ", "2"));
  if (level <= 1) level = 0;
  // Any level above is taken as typed, but one past a Single would be
  // saved as a text no model file reads back.
  if (!TypedNumberFits(level)) return void(Refuse(msg::kNumberOutOfRange));
  const int32_t row = ToIndex(CurrentNode);
  const bool inModel = IsModelRow(row);
  const bool node = inModel && IsColouredNode(ElementTable(row).ElementType);
  if (node) PointTable(row, kSecondColourKnotSlot).Z = static_cast<float>(level);
  if (inModel)
    if (SolidRecord* solid = SolidOfRow(row)) solid->SecondColourStart = level == 0 ? 0 : static_cast<float>(3 * level - 2);
  const Colour3 colour = ChooseColour();
  if (node) PointTable(row, kSecondColourSlot) = {colour.R, colour.G, colour.B};
}

}  // namespace

void TreeViewFormWindow::WireColourButtons() {
  Command17.Click = [] { SetColour(); };
  Command16.Click = [] { SetSecondColour(); };
}

}  // namespace selkirn
