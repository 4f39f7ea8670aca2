#include "files/camera_files.h"

#include <vector>

#include "files/camera_block.h"
#include "files/file_guard.h"
#include "files/file_messages.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "render/form4.h"
#include "render/render_run_flags.h"
#include "views/form1.h"

namespace selkirn {

bool SaveCameraFile(const std::string& path) { return WriteWholeFile(path, WriteCameraBlock); }

namespace {

// The picture sizes behind the projection scales; a cone height of 0 gives
// no scale, so the old ones stay.
void DeriveCameraScales(bool withProjectionZoom) {
  ConePicWidth = Form1.Picture3.ScaleWidth();
  ConePicHeight = Form1.Picture3.ScaleHeight();
  RenderPicHeight = Form4.Picture1.ScaleHeight();  // loads the render window unshown
  if (ConeHeight != 0) {
    RenderScale = static_cast<float>(RenderPicHeight / ConeHeight);
    if (withProjectionZoom) ProjectionZoom = ConePicHeight / ConeHeight;
  }
}

}  // namespace

bool LoadCameraFile(const std::string& path) {
  CameraBlockValues values;
  int16_t f = 0;
  try {
    f = platform::FreeFile();
    platform::Open(path, platform::FileMode::Input, f);
    values = ReadCameraBlock(f);
    platform::Close(f);
  } catch (const platform::RuntimeError& error) {
    if (f != 0) platform::Close(f);
    platform::MsgBox(msg::CameraNotLoaded(ReadFailureReason(error)), platform::vbOKOnly);
    return false;
  }
  ApplyCameraBlock(values);
  DeriveCameraScales(true);
  return true;
}

bool LoadFlyPathFile(const std::string& path) {
  CameraBlockValues values;
  std::vector<Point3> entries;  // entry 0 and the eyes, applied only when all were read
  int16_t f = 0;
  try {
    f = platform::FreeFile();
    platform::Open(path, platform::FileMode::Input, f);
    values = ReadCameraBlock(f);
    Point3 head;
    head.X = platform::InputSingle(f);
    head.Y = platform::InputSingle(f);
    head.Z = platform::InputSingle(f);
    const int32_t n = ToIndex(head.Z);
    if (n < 0 || n > kLastFlyPathPoint) throw FileRefusal{msg::kReasonBadCount};
    entries.push_back(head);
    for (int32_t i = 1; i <= n; ++i) {
      Point3 p;
      p.X = platform::InputSingle(f);
      p.Y = platform::InputSingle(f);
      p.Z = platform::InputSingle(f);
      entries.push_back(p);
    }
    platform::Close(f);
  } catch (const platform::RuntimeError& error) {
    if (f != 0) platform::Close(f);
    platform::MsgBox(msg::FlyPathNotLoaded(ReadFailureReason(error)), platform::vbOKOnly);
    return false;
  } catch (const FileRefusal& refusal) {
    if (f != 0) platform::Close(f);
    platform::MsgBox(msg::FlyPathNotLoaded(refusal.reason), platform::vbOKOnly);
    return false;
  }
  ApplyCameraBlock(values);
  for (size_t i = 0; i < entries.size(); ++i) FlyPath(int32_t(i)) = entries[i];
  DeriveCameraScales(false);
  FlyPathReady = 1;
  ContinuousSaveOn = 1;
  return true;
}

bool SaveFlyPathFile() {
  const int32_t n = ToIndex(FlyPath(0).Z);
  if (n < 0 || n > kLastFlyPathPoint) {
    platform::MsgBox(msg::kBadFlyPathCount, platform::vbOKOnly);
    return false;
  }
  FlyPath(0).X = 1;
  FlyPath(0).Y = FlyPath(0).Z - 3;
  return WriteWholeFile(kFlyPathFilePath, [n](int16_t f) {
    WriteCameraBlock(f);
    for (int32_t i = 0; i <= n; ++i) platform::WriteItems(f, {FlyPath(i).X, FlyPath(i).Y, FlyPath(i).Z});
  });
}

}  // namespace selkirn
