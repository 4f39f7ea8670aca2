// Flags the render run reads, set by the fly-path file open.
#pragma once
#include <cstdint>

namespace selkirn {

extern int16_t FlyPathReady;      // 1: the frames follow the fly path read
extern int16_t ContinuousSaveOn;  // 1: each rendered frame is saved

}  // namespace selkirn
