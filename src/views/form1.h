// The main window Form1 "Grahpic" (views/main_window.h), one instance for
// the run.
#pragma once

#include <cstdint>
#include <string>

#include "views/main_window.h"

namespace selkirn {

extern MainWindow Form1;

// Writes the text into the main window's status box along the bottom.
inline void ShowStatus(const std::string& text) { Form1.Text13.SetText(text); }

// Shows the row and point the next edit takes (SelectedRow, SelectedPoint)
// in 現在選行 and 現在選点: every command that changes them calls this.
void ShowSelection();

// The paste view (ActiveView) the next map command stores := view, shown
// in the box beside MapPicNm.
void SetPasteView(int16_t view);

}  // namespace selkirn
