// Bezier solids by render method 1: every patch evaluated, given its own
// sample normals and shaded smoothly on its own.
#include <algorithm>

#include "export/patch_grid_normals.h"
#include "geometry/patch.h"
#include "geometry/rotation.h"
#include "model/net_settings.h"
#include "model/tables.h"
#include "platform/frontend.h"
#include "render/bezier_net.h"
#include "render/face_pipeline.h"
#include "render/render_run.h"
#include "render/render_tables.h"
#include "render/smooth_polygon.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace selkirn {

// Places the whole net in world space first, then walks it patch by patch: evaluate, form the
// normals, fill. Each patch is finished before the next is evaluated.
void RenderBezierSolidPerFace(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row)) return;
  const ElementRecord& e = ElementTable(row);
  // Set before PlaceNet, whose callback reads the offsets for every point.
  RowOffsetX = WorldScale * e.Position.X, RowOffsetY = WorldScale * e.Position.Y, RowOffsetZ = WorldScale * e.Position.Z;
  const bool animated = e.AnimationFlag == 1;
  if (net.usable) {
    PlaceNet(net, [&](Point3 p) {
      // The order matters: the pose works on model units, then come scale and offset, and the
      // object rotation last turns the offset too.
      if (animated) p = PosedByAnimation(e, p);
      p = {WorldScale * p.X + RowOffsetX, WorldScale * p.Y + RowOffsetY, WorldScale * p.Z + RowOffsetZ};
      RotatePointZXY(p.X, p.Y, p.Z, ObjectRotationX, ObjectRotationY, ObjectRotationZ);
      return p;
    });
  }
  // Stepped after the net is placed, so this render uses the present pose, and before the usable
  // test, so an unusable net steps as well.
  if (animated) StepAnimation(row);
  SetScaledEyeFromEye();
  if (!net.usable) return;

  const float secondFrom = SolidTable(solid).SecondColourStart;
  const Point3 second = PointTable(row, kSecondColourSlot);
  // Neighbouring patches share a net row: 7 rows give patches at k = 1 and 4, belonging to member
  // rows row + 1 and row + 2.
  for (int k = 1; k + 3 <= net.rows; k += 3) {
    const int32_t member = row + (k - 1) / 3 + 1;
    // A patch row between two joined member rows leaves their joined span open.
    int holeFrom = 0, holeTo = 0;
    if (IsTableRow(member + 1) && ElementTable(member).JoinGroup != 0 && ElementTable(member + 1).JoinGroup != 0) {
      // Join points become net columns: points 2 to 4 give 4 and 10, so the patches at c = 4 and 7
      // are left out and the one at 10 is drawn.
      holeFrom = ToIndex((ElementTable(member).JoinFirstPoint - 1) * 3 + 1);
      holeTo = ToIndex((ElementTable(member).JoinLastPoint - 1) * 3 + 1);
    }
    platform::DoEvents();
    for (int c = 1; c <= net.columns - 2; c += 3) {
      const int c4 = FourthColumn(net, c);
      if (c4 != 0 && !(holeFrom != 0 && holeFrom <= c && c < holeTo)) {
        // A start below 2 means no second colour; a start of 4 colours the patches from column 4
        // onward.
        const bool useSecond = secondFrom >= 2 && float(c) >= secondFrom;
        const double r = useSecond ? second.X : net.red, g = useSecond ? second.Y : net.green,
                     b = useSecond ? second.Z : net.blue;
        const int samples = EvalBezierPatch(k, k + 1, k + 2, k + 3, c, c + 1, c + 2, c4);
        ComputePatchGridNormals(k, c);
        platform::DoEvents();
        // No quad reaches past the samples the patch wrote.
        const int du = std::clamp(ToIndex(FaceDivisionsU), 1, samples - 1);
        const int dv = std::clamp(ToIndex(FaceDivisionsV), 1, samples - 1);
        if (samples >= 2) RenderSmoothPolygon(du, dv, net.shade, r, g, b);
      }
      platform::DoEvents();
    }
    platform::DoEvents();
  }
}

}  // namespace selkirn
