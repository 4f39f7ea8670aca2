/*
 * Defines the ViewPictureLoaded flag, initially 0, and lists it in SELKIRN_STATE.
 */
#include "render/map_paste_state.h"

#include "platform/state_reset.h"

namespace selkirn {

int16_t ViewPictureLoaded = 0;
SELKIRN_STATE(ViewPictureLoaded);

}  // namespace selkirn
