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
#include "views/persp.h"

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

namespace {

// Reads the file at path with `read`, which must take it whole: only blank
// lines may follow its data, as in a model file. A missing, short or
// malformed file is told with `notLoaded` and false is returned; nothing
// read is kept then. The file is closed on every way out.
template <class Read>
bool ReadInputFile(const std::string& path, std::string (*notLoaded)(const std::string&), Read read) {
  int16_t f = 0;
  std::string reason;
  try {
    f = platform::FreeFile();
    platform::Open(path, platform::FileMode::Input, f);
    read(f);
    if (!OnlyBlankLinesLeft(f)) throw FileRefusal{msg::kReasonExtraData};
    platform::Close(f);
    return true;
  } catch (const platform::RuntimeError& error) {
    reason = ReadFailureReason(error);
  } catch (const FileRefusal& refusal) {
    reason = refusal.reason;
  }
  if (f != 0) platform::Close(f);
  platform::MsgBox(notLoaded(reason), platform::vbOKOnly);
  return false;
}

}  // namespace

bool LoadCameraFile(const std::string& path) {
  CameraBlockValues values;
  if (!ReadInputFile(path, msg::CameraNotLoaded, [&](int16_t f) { values = ReadCameraBlock(f); })) return false;
  ApplyCameraBlock(values);
  DeriveCameraScales(true);
  RedrawPerspView();  // the view shows the camera read at once
  return true;
}

bool LoadFlyPathFile(const std::string& path) {
  CameraBlockValues values;
  std::vector<Point3> entries;  // entry 0 and the eyes, applied only when all were read
  const bool read = ReadInputFile(path, msg::FlyPathNotLoaded, [&](int16_t f) {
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
  });
  if (!read) return false;
  ApplyCameraBlock(values);
  for (size_t i = 0; i < entries.size(); ++i) FlyPath(int32_t(i)) = entries[i];
  DeriveCameraScales(false);
  FlyPathReady = 1;
  ContinuousSaveOn = 1;
  RedrawPerspView();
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
