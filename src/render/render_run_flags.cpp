/*
 * Defines two run switches, both 0 at start, registered through SELKIRN_STATE.
 */
#include "render/render_run_flags.h"

#include "platform/state_reset.h"

namespace selkirn {

int16_t FlyPathReady = 0;
int16_t ContinuousSaveOn = 0;
SELKIRN_STATE(FlyPathReady, ContinuousSaveOn);

}  // namespace selkirn
