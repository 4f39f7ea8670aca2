// The frame picture, depth file and path list of a rendered sequence.
#include "render/frame_files.h"

#include <algorithm>
#include <vector>

#include "files/file_guard.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
#include "render/frame_settings.h"
#include "render/render_run.h"

namespace selkirn {

namespace {

constexpr const char* kFrameNotRead = "読込む画像ファイルが無いか不適当です: ";
constexpr const char* kDepthNotRead = "Z値ファイルが無いか不適当です: ";
constexpr const char* kPathNotRead = "視点ファイルが無いか不適当です: ";

std::string DepthFileName(const std::string& base, double frame) { return base + FrameNumberText(frame) + ".DAT"; }

// Reads a whole file by `body`; a missing, short or malformed file is told
// with `message` and the file's name, and `body`'s results are dropped.
bool ReadWholeFile(const std::string& path, const char* message, const std::function<void(int16_t)>& body) {
  // Stays 0 until FreeFile has given a number, which tells the catch below whether there is a file
  // to close.
  int16_t f = 0;
  try {
    if (!platform::IsFile(path)) platform::Raise(platform::ErrFileNotFound);
    f = platform::FreeFile();
    platform::Open(path, platform::FileMode::Input, f);
    // The body may raise halfway through the file, so callers collect into locals and copy to the
    // shared tables only after true comes back.
    body(f);
    platform::Close(f);
    return true;
  } catch (const platform::RuntimeError&) {
    if (f != 0) platform::Close(f);
    platform::MsgBox(message + path, platform::vbOKOnly);
    return false;
  }
}

}  // namespace

std::string FrameNumberText(double frame) {
  std::string text = platform::SingleToText(float(frame));
  // A minus sign would take one of the three places: -12 gives "012".
  text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
  while (text.size() < 3) text.insert(text.begin(), '0');
  return text.substr(text.size() - 3);
}

bool SaveFramePicture(double frame) {
  const std::string name = std::string(kFrameFolder) + FrameBase() + FrameNumberText(frame) + ".BMP";
  try {
    platform::SavePicture(Form4.Picture1.Snapshot(), name);
  } catch (const platform::RuntimeError&) {
    platform::MsgBox("フレーム画像を保存できませんでした: " + name, platform::vbOKOnly);
    return false;
  }
  // Set only after the write succeeded, so the box keeps the last picture really saved.
  Form4.Text16.SetText(name);
  return true;
}

bool SaveDepthFile(double frame) {
  // A picture grown by a loaded frame can be larger than the buffer.
  const int32_t w = std::clamp(ToIndex(DepthSaveWidth), 0, kDepthBufferLastX);
  // A negative size becomes 0, which writes a header of zeros and no depths.
  const int32_t h = std::clamp(ToIndex(DepthSaveHeight), 0, kDepthBufferLastY);
  return WriteWholeFile(DepthFileName(FrameBase(), frame), [&](int16_t f) {
    // The header holds the clamped sizes, height first, and must agree with the number of values
    // that follow, since ReadDepthFile derives its count from it. A 917 by 517 picture gives 517,
    // 917 and then 474089 depths.
    platform::WriteItems(f, {float(h), float(w)});
    for (int32_t y = 1; y <= h; ++y)
      for (int32_t x = 1; x <= w; ++x) platform::WriteItems(f, {DepthCell(x, y)});
  });
}

bool SaveFramePathFile(double count) {
  const int32_t n = std::clamp(ToIndex(count), 0, kLastFlyPathPoint);
  return WriteWholeFile(FrameBase() + "ICH.DAT", [&](int16_t f) {
    platform::WriteItems(f, {float(count)});
    // Starts at 1 because entry 0 is no camera point: Form6 keeps the section's first and last
    // frame in its X and Y and reads the number of points from its Z.
    for (int32_t k = 1; k <= n; ++k) platform::WriteItems(f, {FlyPath(k).X, FlyPath(k).Y, FlyPath(k).Z});
  });
}

bool ReadFramePicture(double frame) {
  const std::string name = FrameReadPrefix + FrameNumberText(frame) + ".BMP";
  try {
    Form4.Picture1.LoadPictureFile(name);
    return true;
  } catch (const platform::RuntimeError&) {
    platform::MsgBox(kFrameNotRead + name, platform::vbOKOnly);
    return false;
  }
}

bool ReadDepthFile(double frame) {
  float h = 0, w = 0;
  std::vector<float> depths;
  const bool read = ReadWholeFile(DepthFileName(FrameReadPrefix, frame), kDepthNotRead, [&](int16_t f) {
    h = platform::InputSingle(f);
    w = platform::InputSingle(f);
    const int32_t rows = ToIndex(h), columns = ToIndex(w);
    // Checked before the resize, as a negative size would turn into a huge size_t. The raise ends
    // in ReadWholeFile's catch, so a bad header is told like a missing file.
    if (rows < 0 || rows > kDepthBufferLastY || columns < 0 || columns > kDepthBufferLastX)
      platform::Raise(platform::ErrSubscript);
    depths.resize(size_t(rows) * size_t(columns));
    for (float& d : depths) d = platform::InputSingle(f);
  });
  if (!read) return false;
  // From here on the file is known to be complete, so the sizes and the buffer change together or
  // not at all.
  DepthSaveHeight = h, DepthSaveWidth = w;
  const int32_t rows = ToIndex(h), columns = ToIndex(w);
  size_t i = 0;
  for (int32_t y = 1; y <= rows; ++y)
    for (int32_t x = 1; x <= columns; ++x) DepthCell(x, y) = depths[i++];
  return true;
}

bool ReadFramePathFile() {
  std::vector<Point3> points;
  const bool read = ReadWholeFile(FrameReadPrefix + "ICH.DAT", kPathNotRead, [&](int16_t f) {
    const int32_t n = ToIndex(platform::InputSingle(f));
    // The count is tested before it sizes the vector, and the upper limit keeps the copy below
    // inside FlyPath.
    if (n < 0 || n > kLastFlyPathPoint) platform::Raise(platform::ErrSubscript);
    points.resize(size_t(n));
    for (Point3& p : points) {
      p.X = platform::InputSingle(f);
      p.Y = platform::InputSingle(f);
      p.Z = platform::InputSingle(f);
    }
  });
  if (!read) return false;
  // The vector counts from 0 and the path from 1, so points[0] goes to entry 1. Entries past the
  // file's count keep their values.
  for (size_t k = 0; k < points.size(); ++k) FlyPath(int32_t(k + 1)) = points[k];
  return true;
}

}  // namespace selkirn
