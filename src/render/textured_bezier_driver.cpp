// The textured Bezier-solid driver: the net placed by the row's animation
// pose and the object rotation matrix, each patch drawn textured; the
// animation then steps once.
#include <algorithm>

#include "geometry/matrix.h"
#include "geometry/rotation.h"
#include "model/tables.h"
#include "render/bezier_net.h"
#include "render/face_pipeline.h"
#include "render/inverse_camera_matrix.h"
#include "render/quad_grids.h"
#include "render/render_drivers.h"
#include "render/render_tables.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace selkirn {

void RenderTexturedBezierSolid(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  BuildObjectRotationMatrix(ObjectRotationX, ObjectRotationY, ObjectRotationZ);
  BuildInverseObjectRotationMatrix(-ObjectRotationX, -ObjectRotationY, -ObjectRotationZ);
  BuildCameraMatrix(ViewAngleX, ViewAngleY, ViewAngleZ);
  BuildInverseCameraMatrix(-ViewAngleX, -ViewAngleY, -ViewAngleZ);
  if (!IsTableRow(row)) return;
  ElementRecord& e = ElementTable(row);
  RowOffsetX = WorldScale * e.Position.X, RowOffsetY = WorldScale * e.Position.Y, RowOffsetZ = WorldScale * e.Position.Z;
  // MapWrapRadius stays as the run set it: the textured polygon fill reads it.
  if (net.usable) {
    const bool animated = e.AnimationFlag == 1;
    const Point3 o = e.RotationCentre, turn = e.Rotation, move = e.Placement;
    const float ws = WorldScale;
    PlaceNet(net, [&](Point3 p) {
      if (animated) {
        p = {p.X - o.X, p.Y - o.Y, p.Z - o.Z};
        RotatePointZXY(p.X, p.Y, p.Z, turn.X, turn.Y, turn.Z);
        p = {p.X + o.X + move.X, p.Y + o.Y + move.Y, p.Z + o.Z + move.Z};
      }
      p = {p.X * ws + RowOffsetX, p.Y * ws + RowOffsetY, p.Z * ws + RowOffsetZ};
      Point3 q;
      ApplyObjectRotationMatrix(p.X, p.Y, p.Z, q.X, q.Y, q.Z);
      return q;
    });
    PrepareLightDirection();
    WalkPatchesByRows(
        net,
        [&](int, int) {
          RenderQuadGridTextured(std::clamp(ToIndex(FaceDivisionsU), 0, kSamples - 1),
                                 std::clamp(ToIndex(FaceDivisionsV), 0, kSamples - 1), net.shade, 220, 220, 10);
        },
        nullptr);
  } else {
    PrepareLightDirection();
  }
  // Only an animated row moves on, once per frame: a still row keeps its
  // stored pose however often it is rendered.
  if (e.AnimationFlag == 1) StepAnimation(row);
}

}  // namespace selkirn
