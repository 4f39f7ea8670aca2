// Start-up and the document reset.
//
// StartProgram is the program's first code: it loads and shows the main
// window (whose load runs InitDocumentDefaults), marks the centre of each
// view with a green XOR cross, and sets the run's defaults; where both set a
// value, StartProgram's stands. InitDocumentDefaults resets a document: the
// counters, camera, view cone, light, input states and the main window's
// text boxes; it clears no table.
#pragma once

namespace selkirn {

void StartProgram();
void InitDocumentDefaults();

}  // namespace selkirn
