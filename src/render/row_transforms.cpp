// The render-time transform of a range of rows by the animation pose of a
// key row, which then steps on once. The polygon-row twin takes the
// rendered row as its key (not the row selected in the tree, which would
// draw one row with another's pose and step a row nobody renders); the
// solid twin the grid solid being rendered, CurrentRow.
#include "model/tables.h"
#include "render/face_pipeline.h"
#include "render/render_drivers.h"
#include "render/render_run.h"
#include "render/row_screen_tests.h"

namespace selkirn {

void TransformPolygonRowsForRender(int32_t first, int32_t last, int32_t& count, int32_t n) {
  if (!PlaceRowsByAnimation(first, first, last, n, count) || !IsTableRow(first)) return;
  StepAnimation(first);
}

void TransformSolidRowsForRender(int32_t first, int32_t last, int32_t& count, int32_t n) {
  count = 0;
  PlaceRowsByAnimation(ToIndex(CurrentRow), first, last, n, count);
  StepAnimation(ToIndex(CurrentRow));
}

}  // namespace selkirn
