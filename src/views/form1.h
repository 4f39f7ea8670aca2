// The main window Form1 "Grahpic" (views/main_window.h), one instance for
// the run.
#pragma once

#include "views/main_window.h"

namespace selkirn {

extern MainWindow Form1;

}  // namespace selkirn
