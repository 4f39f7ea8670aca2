/*
 * Moves the camera between the global values and a file. Writing collects its lines straight from
 * the globals, while reading fills a separate struct, and the globals change only once
 * ApplyCameraBlock is given it.
 */
#include "files/camera_block.h"

#include "files/file_guard.h"
#include "model/tables.h"
#include "platform/files.h"

namespace selkirn {

using platform::InputSingle;

void AddCameraBlock(platform::ItemLines& out) {
  out.Add({CameraAngle1, CameraAngle2, CameraAngle3, EyeX, EyeY, EyeZ});
  out.Add({ProjectionDistance, ConeWidth, ConeHeight, ProjectionDistance});
  for (int i = 1; i <= 7; ++i) out.Add({ViewCone(i).X, ViewCone(i).Y, ViewCone(i).Z});
}

void WriteCameraBlock(int16_t f) {
  platform::ItemLines lines;
  AddCameraBlock(lines);
  platform::WriteLines(f, lines);
}

// Takes the items in AddCameraBlock's order, 6 + 4 + 21 = 31 of them; an error raised midway
// leaves before a global is touched.
CameraBlockValues ReadCameraBlock(int16_t f) {
  CameraBlockValues v;
  v.Angle1 = InputSingle(f);
  v.Angle2 = InputSingle(f);
  v.Angle3 = InputSingle(f);
  v.EyeX = InputSingle(f);
  v.EyeY = InputSingle(f);
  v.EyeZ = InputSingle(f);
  InputMixedNumber(f);  // the first projection distance; the second one stays
  v.ConeWidth = InputMixedNumber(f);
  v.ConeHeight = InputMixedNumber(f);
  v.ProjectionDistance = InputMixedNumber(f);
  for (Point3& p : v.ViewCone) {
    p.X = InputSingle(f);
    p.Y = InputSingle(f);
    p.Z = InputSingle(f);
  }
  return v;
}

void ApplyCameraBlock(const CameraBlockValues& v) {
  CameraAngle1 = v.Angle1;
  CameraAngle2 = v.Angle2;
  CameraAngle3 = v.Angle3;
  EyeX = v.EyeX;
  EyeY = v.EyeY;
  EyeZ = v.EyeZ;
  ProjectionDistance = v.ProjectionDistance;
  ConeWidth = v.ConeWidth;
  ConeHeight = v.ConeHeight;
  // Point 7 comes from v.ViewCone[6], as the array counts from 0.
  for (int i = 1; i <= 7; ++i) ViewCone(i) = v.ViewCone[i - 1];
  // These read the globals set above, so they must follow them: angles 10, 20, 30 give view angles
  // -10, -20, 30.
  CameraAngleCopy1 = CameraAngle1;
  CameraAngleCopy2 = CameraAngle2;
  CameraAngleCopy3 = CameraAngle3;
  ViewAngleX = -CameraAngle1;
  ViewAngleY = -CameraAngle2;
  ViewAngleZ = CameraAngle3;
}

}  // namespace selkirn
