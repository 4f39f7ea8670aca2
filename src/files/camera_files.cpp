#include "files/camera_files.h"

#include "files/camera_block.h"
#include "files/file_guard.h"
#include "files/file_messages.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "render/form4.h"
#include "views/form1.h"

namespace selkirn {

bool SaveCameraFile() { return WriteWholeFile(kCameraFilePath, WriteCameraBlock); }

bool LoadCameraFile() {
  CameraBlockValues values;
  int16_t f = 0;
  try {
    f = platform::FreeFile();
    platform::Open(kCameraFilePath, platform::FileMode::Input, f);
    values = ReadCameraBlock(f);
    platform::Close(f);
  } catch (const platform::RuntimeError& error) {
    if (f != 0) platform::Close(f);
    platform::MsgBox(msg::CameraNotLoaded(ReadFailureReason(error)), platform::vbOKOnly);
    return false;
  }
  ApplyCameraBlock(values);
  ConePicWidth = Form1.Picture3.ScaleWidth();
  ConePicHeight = Form1.Picture3.ScaleHeight();
  RenderPicHeight = Form4.Picture1.ScaleHeight();  // loads the render window unshown
  // A cone height of 0 gives no scale: the old ones stay.
  if (ConeHeight != 0) {
    RenderScale = static_cast<float>(RenderPicHeight / ConeHeight);
    ProjectionZoom = ConePicHeight / ConeHeight;
  }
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
