// Start-up.
//
// StartProgram is the program's first code: it connects the model to the
// windows above it (model/window_hooks.h), loads and shows the main window
// (whose load runs InitDocumentDefaults, views/document_defaults.h), marks
// the centre of each view with a green XOR cross, and sets the run's
// defaults; where both set a value, StartProgram's stands.
#pragma once

namespace selkirn {

void StartProgram();

}  // namespace selkirn
