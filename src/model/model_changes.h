// One changed entry of the model, before and after: a row (its record and
// point slots), a control row, a solid record or a clone link. The history
// keeps a command's changes so, and a cut keeps what it changed so that it
// can be put back.
#pragma once
#include <cstdint>
#include <vector>

#include "geometry/point3.h"
#include "model/tables.h"
#include "platform/variant.h"

namespace selkirn {

struct RowChange {
  int32_t row = 0;
  ElementRecord before, after;
  std::vector<Point3> pointsBefore, pointsAfter;  // the same slots in both
};
struct GridChange {
  int32_t row = 0;
  std::vector<Point3> before, after;  // the same columns in both
};
struct SolidChange {
  int32_t solid = 0;
  SolidRecord before, after;
};
struct CloneChange {
  int32_t index = 0;
  platform::Variant before, after;
};

}  // namespace selkirn
