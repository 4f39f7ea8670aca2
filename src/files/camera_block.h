// The camera block: nine lines that end a model file of version 2.5 or 2.6
// and make up the camera file and the head of the fly-path file.
//
//   1  CameraAngle1..3, EyeX, EyeY, EyeZ
//   2  ProjectionDistance, ConeWidth, ConeHeight, ProjectionDistance
//   3..9  ViewCone points 1..7
//
// A block is read into CameraBlockValues first, so that a file that fails
// half-way leaves the camera as it was.
#pragma once
#include <array>
#include <cstdint>

#include "geometry/point3.h"
#include "platform/files.h"

namespace selkirn {

struct CameraBlockValues {
  float Angle1 = 0, Angle2 = 0, Angle3 = 0;
  float EyeX = 0, EyeY = 0, EyeZ = 0;
  double ProjectionDistance = 0;  // the block's fourth item of line 2 (the one that stays)
  double ConeWidth = 0, ConeHeight = 0;
  std::array<Point3, 7> ViewCone{};  // points 1..7
};

// The block's lines from the current camera.
void AddCameraBlock(platform::ItemLines& out);
// Writes the block from the current camera.
void WriteCameraBlock(int16_t fileNumber);
// Reads a block; raises the file layer's error on a malformed item or an
// early end.
CameraBlockValues ReadCameraBlock(int16_t fileNumber);
// Makes the values the camera and derives the working angles: the angle
// copies, ViewAngleX = -Angle1, ViewAngleY = -Angle2, ViewAngleZ = Angle3.
void ApplyCameraBlock(const CameraBlockValues& values);

}  // namespace selkirn
