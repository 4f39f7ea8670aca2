// State of the map commands of the main window that the views read.

#pragma once
#include <cstdint>

namespace selkirn {

// 1 once "貼付位置" (Form1.Command70) has placed a map range; never cleared
// during a run. While it is 1 the scroll buttons draw the extent box again.
extern int16_t ViewPictureLoaded;

}  // namespace selkirn
