// The tree window's mesh export buttons and its inherit switch. A row is
// exported by its kind: a closed polygon, a grid solid node or a Bezier
// solid node; any other row is passed over without a word.
#include <algorithm>
#include <string>

#include "export/form40.h"
#include "export/x_export.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tree/tree_button_wiring.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {

namespace {

// Exports the row when it has an exportable kind; false when passed over.
bool ExportRow(int32_t row) {
  if (!IsModelRow(row)) return false;
  const ElementRecord& e = ElementTable(row);
  double r = row;  // the writers get their own copy, so a loop over rows keeps its place
  if (ToIndex(MemberKindOf(row)) == KindClosedPolygon && e.ElementType == TypeElement)
    ExportPolygonToXFile(r);
  else if (e.ElementType == TypeSolid)
    ExportGridSolidToXFile(r);
  else if (e.ElementType == TypeBezierSolid)
    ExportBezierSolidToXFile(r);
  else
    return false;
  return true;
}

// Exports rows first..last (held to the model's rows 2..RowCountVar) and
// reports the first row after them, or the first when none was visited.
void ExportRange(double first, double last) {
  const auto row = [](double v) { return ToIndex(std::clamp(v, -1e9, 1e9)); };
  const int32_t from = std::max(row(first), 2);
  const int32_t to = std::min(row(last), ToIndex(RowCountVar));
  int32_t r = from;
  for (; r <= to; ++r) ExportRow(r);
  platform::MsgBox(platform::Str(r) + "行をDirectX9用へ変換(全終了)");
}

// XfileMake: the selected node, or row 2 when the root is selected.
void ExportSelected() {
  const int32_t row = std::max(ToIndex(CurrentNode), 2);
  if (ExportRow(row)) platform::MsgBox(platform::Str(row) + "行をDirectX9用へ変換");
}

void AskInherit(TreeViewFormWindow& form) {
  ShowStatus("現在情報（色、複写行、クローン）を継承する");
  const std::string answer = platform::InputBox("継承の場合は１を入力してください。", "InputBox 継承", "1");
  InheritOn = platform::Val(answer) == 1 ? 1 : 0;
  form.Text6.SetText(InheritOn == 1 ? "する" : "しない");
}

}  // namespace

void WireExportButtons(TreeViewFormWindow& form) {
  form.Command31.Click = [] { ExportSelected(); };
  form.Command37.Click = [] { ExportRange(2, RowCountVar); };
  form.Command38.Click = [&form] { ExportRange(platform::Val(form.Text9.Text()), platform::Val(form.Text10.Text())); };
  form.Command33.Click = [] { Form40.Show(); };
  form.Command30.Click = [&form] { AskInherit(form); };
}

}  // namespace selkirn
