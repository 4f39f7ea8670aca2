// The main window's creation buttons and the "作成" menu: open and closed
// lines, circles, squares, spheres, cylinders, sweeps.
#pragma once

namespace selkirn {

// Sets the Click handlers of the creation buttons of Form1 and of its
// "作成" menu; the main window calls it after its own wiring.
void WireCreationCommands();

}  // namespace selkirn
