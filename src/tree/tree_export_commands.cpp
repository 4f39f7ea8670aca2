// The tree window's mesh export buttons and its inherit switch. A row is
// exported by its kind: a closed polygon, a grid solid node or a Bezier
// solid node, and a clone as the shape its master lends it; the batches
// pass any other row over without a word, the export of the selected row
// names it. A row the export refuses (or a file it cannot write) says why;
// a batch goes on past a refused row, and stops only when no file can be
// written.
#include <algorithm>
#include <optional>
#include <string>

#include "editing/typed_numbers.h"
#include "export/export_messages.h"
#include "export/form40.h"
#include "export/x_export.h"
#include "export/x_mesh_file.h"
#include "model/messages.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tree/tree_button_wiring.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {

namespace {

// What became of a row handed to the export: Refused, the row could not be
// exported; Stopped, no file could be written, for this row or any other.
enum class RowExport { Passed, Written, Refused, Stopped };

// Exports the row when it has an exportable kind, standing at `at` (by
// default where the views draw it). A refused row has shown its message.
RowExport ExportOwnShape(int32_t row, std::optional<Point3> at = std::nullopt) {
  const ElementRecord& e = ElementTable(row);
  bool written;
  if (ToIndex(MemberKindOf(row)) == KindClosedPolygon && e.ElementType == TypeElement)
    written = ExportPolygonToXFile(row, at);
  else if (e.ElementType == TypeSolid)
    written = ExportGridSolidToXFile(row, at);
  else if (e.ElementType == TypeBezierSolid)
    written = ExportBezierSolidToXFile(row, at);
  else
    return RowExport::Passed;
  if (written) return RowExport::Written;
  return LastXRefusal() == XRefusal::Files ? RowExport::Stopped : RowExport::Refused;
}

// A clone keeps no shape of its own: it exports what the views draw for it,
// its master's mesh at the clone's Position (a group or map-face master
// with the rows of its subtree, each at that place, a solid's rings going
// with their solid; a clone among them has no shape to lend, and a row of
// them refused is passed as a batch passes it). A clone whose master is
// gone is refused.
RowExport ExportClone(int32_t instance) {
  const int32_t master = CloneMasterOf(instance, RowOneLink::Refuse);
  if (master == 0) {
    RefuseXRow(kMsgXCloneWithoutMaster, instance);
    return RowExport::Refused;
  }
  const Point3 at = ElementTable(instance).Position;
  const int16_t type = ElementTable(master).ElementType;
  if (type != TypeGroup && type != TypeMapFace) return ExportOwnShape(master, at);
  const int16_t level = ElementTable(master).TreeLevel;
  const int32_t last = std::min(ToIndex(RowCount), int32_t(kLastRow));
  RowExport result = RowExport::Passed;
  for (int32_t r = master + 1; r <= last && ElementTable(r).TreeLevel > level; ++r) {
    if (ElementTable(r).CloneMark == kCloneInstance) continue;
    const RowExport row = ExportOwnShape(r, at);
    if (row == RowExport::Stopped) return row;
    if (row == RowExport::Written || (row == RowExport::Refused && result == RowExport::Passed)) result = row;
  }
  return result;
}

RowExport ExportRow(int32_t row) {
  if (!IsModelRow(row)) return RowExport::Passed;
  if (ElementTable(row).CloneMark == kCloneInstance) return ExportClone(row);
  return ExportOwnShape(row);
}

// Exports rows first..last (held to the model's rows 2..RowCountVar) and
// reports the first row after them, or the first when none was visited. A
// refused row has told why and is passed; a file that cannot be written
// stops the run with its own message, as no later row could be written.
void ExportRange(int32_t first, int32_t last) {
  const int32_t from = std::max(first, 2);
  const int32_t to = std::min(last, ToIndex(RowCountVar));
  int32_t r = from;
  for (; r <= to; ++r)
    if (ExportRow(r) == RowExport::Stopped) return;
  platform::MsgBox(platform::Str(r) + "行をDirectX9用へ変換(全終了)");
}

// XfileMake2: the rows from Text9 to Text10. A number that names no row of
// the table is refused, so the closing message never names a row that
// cannot be.
void ExportTypedRange(const TreeViewFormWindow& form) {
  const int32_t first = ToIndex(TypedVal(form.Text9.Text())), last = ToIndex(TypedVal(form.Text10.Text()));
  const auto inTable = [](int32_t row) { return row >= 0 && row <= kLastRow; };
  if (!inTable(first) || !inTable(last)) return void(Refuse(msg::kNumberOutOfRange));
  ExportRange(first, last);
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
  form.Command38.Click = [&form] { ExportTypedRange(form); };
  form.Command33.Click = [] { Form40.Show(); };
  form.Command30.Click = [&form] { AskInherit(form); };
}

}  // namespace selkirn
