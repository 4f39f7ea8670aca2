// The main window's creation buttons and the "作成" menu: open and closed
// lines, circles, squares, spheres, cylinders, sweeps.
#pragma once
#include <cstdint>

namespace selkirn {

// Sets the Click handlers of the creation buttons of Form1 and of its
// "作成" menu; the main window calls it after its own wiring.
void WireCreationCommands();

// Arms one creation mode (ModeCreatePolyline, ModeCreatePolygon,
// ModeCreateCircle, ModeCreateSquare, ModeCreateSphere, ModeCreateCylinder)
// with its explanation in the status line; a line still open is closed
// first, as "Ｏｋ" would. The main window's buttons, its "作成" menu and the
// element palette share it.
void ArmCreation(int16_t mode);

}  // namespace selkirn
