// Stand-ins: the perspective drawing belongs to the perspective view's issue.
#include "views/persp_edit_previews.h"

#include "views/persp_rotation.h"

namespace selkirn {
namespace {

void AddRotation(float da, float db, float dc) {
  ObjectRotationX += da;
  ObjectRotationY += db;
  ObjectRotationZ += dc;
}

}  // namespace

void DrawSelectedLineXorPersp(int16_t, int16_t, int16_t, float da, float db, float dc, int32_t, int32_t) {
  AddRotation(da, db, dc);
}

void DrawSelectedBezierRowPersp(float da, float db, float dc, int32_t) { AddRotation(da, db, dc); }

void DrawCurrentElementPersp(int16_t, int16_t, int16_t, float da, float db, float dc, int32_t) {
  AddRotation(da, db, dc);
}

void PreviewTransformPersp(int16_t, int16_t, int16_t, float da, float db, float dc, int32_t, int32_t) {
  AddRotation(da, db, dc);
}

}  // namespace selkirn
