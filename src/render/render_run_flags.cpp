#include "render/render_run_flags.h"

namespace selkirn {

int16_t FlyPathReady = 0;
int16_t ContinuousSaveOn = 0;

}  // namespace selkirn
