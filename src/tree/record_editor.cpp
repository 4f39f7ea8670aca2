/*
 * Shows and edits one row's stored values on two pages that share RecordPageWindow. Each page
 * holds a function that binds its 45 boxes to a given row; Fill reads through those bindings and
 * Commit writes through them. Both build the bindings afresh from CurrentNode, so no pointer into
 * a row is kept between calls.
 */
#include "tree/record_editor.h"

#include <string>

#include "model/tables.h"
#include "tree/tree_view_form.h"
#include "views/dialog_layout.h"
#include "views/redraw.h"

namespace selkirn {

Form41Window Form41;
Form42Window Form42;

namespace {

constexpr float kLabelWidth = 1095, kBoxWidth = 1215, kColumnWidth = 2430, kRowHeight = 330;

// The row the editor works on: CurrentNode, when it names a table row.
int32_t EditedRow() {
  const int32_t row = ToIndex(CurrentNode);
  return IsTableRow(row) ? row : -1;
}

}  // namespace

RecordPageWindow::RecordPageWindow(const char* name, const char* caption, PageOf page,
                                   const std::array<const char*, kRecordBoxes>& labels, int perColumn,
                                   const char* switchCaption)
    : Form(name), page_(page) {
  // Rounds up, so a part-filled column still gets its width: 15 per column gives 3 columns, 14
  // gives (45 + 13) / 14 = 4, the last holding 3 boxes.
  const int columns = (kRecordBoxes + perColumn - 1) / perColumn;
  const float buttonsTop = 120 + kRowHeight * static_cast<float>(perColumn) + 120;
  Design(caption, 240 + kColumnWidth * static_cast<float>(columns), buttonsTop + 840);
  for (int i = 0; i < kRecordBoxes; ++i) {
    const float left = 120 + kColumnWidth * static_cast<float>(i / perColumn);
    const float top = 120 + kRowHeight * static_cast<float>(i % perColumn);
    const std::string n = std::to_string(i + 1);
    // A deque leaves its earlier elements in place as it grows at the end, so references to
    // controls already made stay valid.
    PlaceControl(labels_.emplace_back(*this, "Label" + n), labels[static_cast<size_t>(i)], left, top + 30,
                 kLabelWidth, 255);
    PlaceControl(boxes_.emplace_back(*this, "Text" + n), "", left + kLabelWidth, top, kBoxWidth, 270);
  }
  PlaceControl(Command1, switchCaption, 120, buttonsTop, 1095, 375);
  PlaceControl(Command2, "キャンセル", 1320, buttonsTop, 1095, 375);
  PlaceControl(Command3, "OK", 2520, buttonsTop, 1095, 375);
  Command2.Click = [this] { Hide(); };
  Command3.Click = [this] { Commit(); };
  EndDesign();
}

void RecordPageWindow::Fill() {
  const int32_t row = EditedRow();
  if (row < 0) return;
  const RecordPage page = page_(row);
  // Boxes count from 1, page entries from 0.
  for (int i = 1; i <= kRecordBoxes; ++i) Box(i).SetText(RecordBoxText(page[static_cast<size_t>(i - 1)]));
}

// A refused page stays open with its boxes as typed. A written page may
// move, turn, show or hide the row, so the views are drawn from it.
void RecordPageWindow::Commit() {
  const int32_t row = EditedRow();
  if (row < 0) return;
  std::array<std::string, kRecordBoxes> texts;
  for (int i = 1; i <= kRecordBoxes; ++i) texts[static_cast<size_t>(i - 1)] = Box(i).Text();
  // The bindings are made for the row selected now, even if Fill read another one.
  if (!WriteRecordPage(page_(row), texts)) return;
  Hide();
  RedrawFourViews();
}

Form41Window::Form41Window() : RecordPageWindow("Form41", "", RecordPage1, kRecordPage1Labels, 15, "後画面") {
  Command1.Click = [] {
    Form42.Show();
    Form41.Hide();
    // Switching pages commits nothing. Going forward refills page 2 from the stored row, dropping
    // texts typed there without OK; going back just shows page 1 with its texts as they were left.
    Form42.Fill();
  };
}

Form42Window::Form42Window() : RecordPageWindow("Form42", "Form42", RecordPage2, kRecordPage2Labels, 14, "前画面") {
  Command1.Click = [] {
    Form41.Show();
    Form42.Hide();
  };
}

void TreeViewFormWindow::WireRecordEditorButton() {
  Command11.Click = [] {
    Form41.Show();
    Form41.Fill();
  };
}

}  // namespace selkirn
