// The tree window's mesh export buttons and its inherit switch. A row is
// exported by its kind: a closed polygon, a grid solid node or a Bezier
// solid node; the batches pass any other row over without a word, the
// export of the selected row names it. A row the export refuses (or a file
// it cannot write) says why.
#include <algorithm>
#include <string>

#include "editing/typed_numbers.h"
#include "export/export_messages.h"
#include "export/form40.h"
#include "export/x_export.h"
#include "export/x_mesh_file.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tree/tree_button_wiring.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {

namespace {

// What became of a row handed to the export.
enum class RowExport { Passed, Written, Refused };

// Exports the row when it has an exportable kind. A refused row has shown
// its message.
RowExport ExportRow(int32_t row) {
  if (!IsModelRow(row)) return RowExport::Passed;
  const ElementRecord& e = ElementTable(row);
  bool written;
  if (ToIndex(MemberKindOf(row)) == KindClosedPolygon && e.ElementType == TypeElement)
    written = ExportPolygonToXFile(row);
  else if (e.ElementType == TypeSolid)
    written = ExportGridSolidToXFile(row);
  else if (e.ElementType == TypeBezierSolid)
    written = ExportBezierSolidToXFile(row);
  else
    return RowExport::Passed;
  return written ? RowExport::Written : RowExport::Refused;
}

// Exports rows first..last (held to the model's rows 2..RowCountVar) and
// reports the first row after them, or the first when none was visited. A
// refused row stops the run with its own message.
void ExportRange(double first, double last) {
  const auto row = [](double v) { return ToIndex(std::clamp(v, -1e9, 1e9)); };
  const int32_t from = std::max(row(first), 2);
  const int32_t to = std::min(row(last), ToIndex(RowCountVar));
  int32_t r = from;
  for (; r <= to; ++r)
    if (ExportRow(r) == RowExport::Refused) return;
  platform::MsgBox(platform::Str(r) + "行をDirectX9用へ変換(全終了)");
}

// XfileMake: the selected node, or row 2 when the root is selected. A row
// of no exportable kind is named, so the press is not met with silence.
void ExportSelected() {
  const int32_t row = std::max(ToIndex(CurrentNode), 2);
  const RowExport result = ExportRow(row);
  if (result == RowExport::Written) platform::MsgBox(platform::Str(row) + "行をDirectX9用へ変換");
  if (result == RowExport::Passed) RefuseXRow(kMsgXNotExportable, row);
}

void AskInherit(TreeViewFormWindow& form) {
  ShowStatus("現在情報（色、複写行、クローン）を継承する");
  const std::string answer = platform::InputBox("継承の場合は１を入力してください。", "InputBox 継承", "1");
  InheritOn = TypedVal(answer) == 1 ? 1 : 0;
  form.Text6.SetText(InheritOn == 1 ? "する" : "しない");
}

}  // namespace

void WireExportButtons(TreeViewFormWindow& form) {
  form.Command31.Click = [] { ExportSelected(); };
  form.Command37.Click = [] { ExportRange(2, RowCountVar); };
  form.Command38.Click = [&form] { ExportRange(TypedVal(form.Text9.Text()), TypedVal(form.Text10.Text())); };
  form.Command33.Click = [] { Form40.Show(); };
  form.Command30.Click = [&form] { AskInherit(form); };
}

}  // namespace selkirn
