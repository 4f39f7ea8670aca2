// The render matrices against the point rotations they stand for.
#include <gtest/gtest.h>

#include "geometry/matrix.h"
#include "geometry/rotation.h"
#include "platform/state_reset.h"
#include "render/inverse_camera_matrix.h"

namespace selkirn {
namespace {

// Checks the four matrix builders and their appliers against the point rotations, against one
// another and against values worked by hand. The matrices are shared globals: a build fills one
// and the applier of the same name reads it, so what one test builds is still there in the next.
// Vec and Apply wrap the appliers' output references in a return value, which lets one loop run
// all four and lets calls nest.
struct Vec {
  double x, y, z;
};

Vec Apply(void (*apply)(double, double, double, double&, double&, double&), Vec p) {
  Vec q{};
  apply(p.x, p.y, p.z, q.x, q.y, q.z);
  return q;
}

void ExpectNear(const Vec& a, const Vec& b, double tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Naming the double instantiation gives a plain function pointer of the type Apply takes, so all
// four fit in one braced list.
constexpr auto kApplyObject = ApplyObjectRotationMatrix<double, double>;
constexpr auto kApplyInverseObject = ApplyInverseObjectRotationMatrix<double, double>;
constexpr auto kApplyCamera = ApplyCameraMatrix<double, double>;
constexpr auto kApplyInverseCamera = ApplyInverseCameraMatrix<double, double>;

TEST(RotationMatrices, AreZeroBeforeTheFirstBuild) {
  // Without the reset, matrices built by a test that ran earlier would still be in place.
  platform::ResetProgramState();
  for (auto apply : {kApplyObject, kApplyInverseObject, kApplyCamera, kApplyInverseCamera}) {
    const Vec q = Apply(apply, {1, 2, 3});
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.y, 0);
    EXPECT_EQ(q.z, 0);
  }
}

// Exact comparison works because the sine of 0 is exactly 0 and the cosine exactly 1.
TEST(RotationMatrices, ZeroAnglesGiveTheIdentity) {
  BuildObjectRotationMatrix(0, 0, 0);
  BuildInverseObjectRotationMatrix(0, 0, 0);
  BuildCameraMatrix(0, 0, 0);
  BuildInverseCameraMatrix(0, 0, 0);
  for (auto apply : {kApplyObject, kApplyInverseObject, kApplyCamera, kApplyInverseCamera}) {
    const Vec q = Apply(apply, {1.5, -2, 3});
    EXPECT_EQ(q.x, 1.5);
    EXPECT_EQ(q.y, -2);
    EXPECT_EQ(q.z, 3);
  }
}

// The first three cases turn about one axis each; the last two mix axes, so a wrong order of turns
// shows.
TEST(RotationMatrices, TurnLikeTheirPointRotations) {
  const double angles[][3] = {{30, 0, 0}, {0, -50, 0}, {0, 0, 75}, {-40, 1, 0}, {12, 200, -33}};
  for (const auto& g : angles) {
    const double a = g[0], b = g[1], c = g[2];
    SCOPED_TRACE(::testing::Message() << a << " " << b << " " << c);
    BuildObjectRotationMatrix(a, b, c);
    BuildCameraMatrix(a, b, c);
    Vec p{4, -5, 6};
    RotatePointXYZ(p.x, p.y, p.z, a, b, c);
    ExpectNear(Apply(kApplyObject, {4, -5, 6}), p, 1e-5);
    // RotatePointXYZ turned p in place, so the starting point is set again.
    p = {4, -5, 6};
    RotatePointXYZNegated(p.x, p.y, p.z, a, b, c);
    ExpectNear(Apply(kApplyCamera, {4, -5, 6}), p, 1e-5);
  }
}

// The inverse builders expect angles the caller has already negated.
TEST(RotationMatrices, InversesUndoTheirPartnersWithNegatedAngles) {
  const double a = 23, b = -61, c = 140;
  BuildObjectRotationMatrix(a, b, c);
  BuildInverseObjectRotationMatrix(-a, -b, -c);
  BuildCameraMatrix(a, b, c);
  BuildInverseCameraMatrix(-a, -b, -c);
  ExpectNear(Apply(kApplyInverseObject, Apply(kApplyObject, {7, 8, -9})), {7, 8, -9}, 1e-5);
  ExpectNear(Apply(kApplyInverseCamera, Apply(kApplyCamera, {7, 8, -9})), {7, 8, -9}, 1e-5);
}

TEST(RotationMatrices, InversesAreTheTransposesForTheSameAngles) {
  const double a = 23, b = -61, c = 140;
  BuildObjectRotationMatrix(a, b, c);
  BuildInverseObjectRotationMatrix(a, b, c);
  BuildCameraMatrix(a, b, c);
  BuildInverseCameraMatrix(a, b, c);
  auto expectTransposed = [](const RotationMatrix& m, const RotationMatrix& t) {
    EXPECT_FLOAT_EQ(m.M11, t.M11); EXPECT_FLOAT_EQ(m.M12, t.M21); EXPECT_FLOAT_EQ(m.M13, t.M31);
    EXPECT_FLOAT_EQ(m.M21, t.M12); EXPECT_FLOAT_EQ(m.M22, t.M22); EXPECT_FLOAT_EQ(m.M23, t.M32);
    EXPECT_FLOAT_EQ(m.M31, t.M13); EXPECT_FLOAT_EQ(m.M32, t.M23); EXPECT_FLOAT_EQ(m.M33, t.M33);
  };
  // The pairs cross over: the camera turns by the negated angles, so its transpose equals the
  // inverse object matrix built from the unnegated ones.
  expectTransposed(InverseObjectRotationMatrix, CameraMatrix);
  expectTransposed(InverseCameraMatrix, ObjectRotationMatrix);
}

// Pins the sense of the turn itself: +X goes to +Y for the object and to -Y for the camera.
TEST(RotationMatrices, AQuarterTurnAboutZ) {
  BuildObjectRotationMatrix(0, 0, 90);
  BuildCameraMatrix(0, 0, 90);
  ExpectNear(Apply(kApplyObject, {1, 0, 0}), {0, 1, 0}, 1e-7);
  ExpectNear(Apply(kApplyCamera, {1, 0, 0}), {0, -1, 0}, 1e-7);
}

TEST(RotationMatrices, AppliersWorkInThePrecisionOfTheirInputs) {
  BuildObjectRotationMatrix(10, 20, 30);
  const RotationMatrix& m = ObjectRotationMatrix;
  float fx, fy, fz;
  ApplyObjectRotationMatrix(0.1f, 0.2f, 0.3f, fx, fy, fz);
  // Exact equality needs the same grouping of the sums, all in float; summing in double could
  // change the last bit.
  EXPECT_EQ(fx, (m.M11 * 0.1f + m.M12 * 0.2f) + m.M13 * 0.3f);
  double dx, dy, dz;
  ApplyObjectRotationMatrix(0.1, 0.2, 0.3, dx, dy, dz);
  EXPECT_EQ(dz, (double{m.M31} * 0.1 + double{m.M32} * 0.2) + double{m.M33} * 0.3);
}

}  // namespace
}  // namespace selkirn
