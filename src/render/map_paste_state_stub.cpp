#include "render/map_paste_state.h"

namespace selkirn {

int16_t ViewPictureLoaded = 0;

}  // namespace selkirn
