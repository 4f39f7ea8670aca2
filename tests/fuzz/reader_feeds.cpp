// Index of this file:
//   [SECTION] The state a reader may change
//   [SECTION] Writing the input where the reader looks
//   [SECTION] The feeds
//   [SECTION] The sample model and the start
#include "reader_feeds.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "export/form40.h"
#include "export/x_export.h"
#include "files/camera_files.h"
#include "files/model_file_data.h"
#include "files/model_reader.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
#include "render/frame_files.h"
#include "render/map_picture.h"
#include "render/render_run.h"
#include "render/render_run_flags.h"

namespace selkirn::fuzzing {

namespace {

//-----------------------------------------------------------------------------
// [SECTION] The state a reader may change
//-----------------------------------------------------------------------------
// Kept as bytes, so that comparing is one memcmp and NaNs compare equal to
// themselves. The tables are kept over the rows in use and a margin past
// them, where a load that went wrong would write first.

constexpr int32_t kMargin = 8;

class Bytes {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const char*>(&value);
    data_.append(p, sizeof(T));
  }
  template <class T>
  void AddRange(const T* first, size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    data_.append(reinterpret_cast<const char*>(first), count * sizeof(T));
  }
  void AddText(const std::string& s) { data_ += s + '\0'; }
  const std::string& str() const { return data_; }

 private:
  std::string data_;
};

// The extents of the tables in use when the state was taken.
struct Extents {
  int32_t rows = 0, solids = 0, gridRows = 0;
};

Extents CurrentExtents() {
  return {ToIndex(RowCount), ToIndex(SolidCounterCopy), ToIndex(LastUsedGridRow)};
}

int32_t Upto(int32_t inUse, int32_t last) { return std::min(std::max(inUse, 0) + kMargin, last); }

// Everything a model load may change.
struct ModelState {
  Extents extents;
  std::string scalars;  // counters, camera, light, clone links
  std::vector<ElementRecord> elements;
  std::vector<Point3> points;
  std::vector<SolidRecord> solids, secondSolids;
  std::vector<Point3> grid;

  static std::string Scalars() {
    Bytes b;
    for (float v : {RowCount, SolidCounter, SolidCounterCopy, LastUsedGridRow, NewLastGridRow, CurrentSolidColumns,
                    CurrentSolidRows, HeaderSpareValue, DataVersion, RenderScale})
      b.Add(v);
    for (double v : {RowCountVar, CloneCount, ProjectionZoom}) b.Add(v);
    b.Add(EditMode);
    for (float v : {CameraAngle1, CameraAngle2, CameraAngle3, CameraAngleCopy1, CameraAngleCopy2, CameraAngleCopy3,
                    ViewAngleX, ViewAngleY, ViewAngleZ, EyeX, EyeY, EyeZ, RenderPicHeight})
      b.Add(v);
    for (double v : {ProjectionDistance, ConeWidth, ConeHeight, ConePicHeight, ConePicWidth}) b.Add(v);
    for (const Point3& p : ViewCone) b.Add(p);
    for (const platform::Variant& v : LightSettings) b.AddText(v.ToText());
    for (const platform::Variant& v : CloneLinkTable) b.AddText(v.ToText());
    return b.str();
  }

  static ModelState Take() {
    ModelState s;
    s.extents = CurrentExtents();
    s.scalars = Scalars();
    const int32_t rows = Upto(s.extents.rows, kLastRow);
    for (int32_t r = 0; r <= rows; ++r) {
      s.elements.push_back(ElementTable(r));
      for (int32_t k = 0; k <= kLastPointSlot; ++k) s.points.push_back(PointTable(r, k));
    }
    const int32_t solids = Upto(s.extents.solids, kLastSolid);
    for (int32_t n = 0; n <= solids; ++n) {
      s.solids.push_back(SolidTable(n));
      s.secondSolids.push_back(SecondSolidTable(n));
    }
    const int32_t gridRows = Upto(s.extents.gridRows, kLastGridRow);
    for (int32_t g = 0; g <= gridRows; ++g)
      for (int32_t c = 0; c <= kLastGridColumn; ++c) s.grid.push_back(ControlGrid(g, c));
    return s;
  }

  // True when the model is as this state holds it.
  bool Holds() const {
    if (Scalars() != scalars) return false;
    const auto same = [](const auto* a, const auto* b, size_t n) { return std::memcmp(a, b, n * sizeof(*a)) == 0; };
    const size_t rowSlots = kLastPointSlot + 1, gridColumns = kLastGridColumn + 1;
    return same(&ElementTable(0), elements.data(), elements.size()) &&
           same(&PointTable(0, 0), points.data(), points.size()) &&
           same(&SolidTable(0), solids.data(), solids.size()) &&
           same(&SecondSolidTable(0), secondSolids.data(), secondSolids.size()) &&
           same(&ControlGrid(0, 0), grid.data(), grid.size()) && points.size() == elements.size() * rowSlots &&
           grid.size() % gridColumns == 0;
  }

  // Puts the model back after a completed load: the rows, solids and grid
  // rows it added cleared, the kept ones and every value as they were.
  void Restore() const {
    const Extents now = CurrentExtents();
    for (int32_t r = int32_t(elements.size()); r <= std::min(now.rows, kLastRow); ++r) {
      ElementTable(r) = ElementRecord{};
      for (int32_t k = 0; k <= kLastPointSlot; ++k) PointTable(r, k) = Point3{};
    }
    for (int32_t n = int32_t(solids.size()); n <= std::min(now.solids, kLastSolid); ++n) {
      SolidTable(n) = SolidRecord{};
      SecondSolidTable(n) = SolidRecord{};
    }
    const int32_t gridRows = int32_t(grid.size() / (kLastGridColumn + 1));
    for (int32_t g = gridRows; g <= std::min(now.gridRows, kLastGridRow); ++g)
      for (int32_t c = 0; c <= kLastGridColumn; ++c) ControlGrid(g, c) = Point3{};
    std::memcpy(&ElementTable(0), elements.data(), elements.size() * sizeof(ElementRecord));
    std::memcpy(&PointTable(0, 0), points.data(), points.size() * sizeof(Point3));
    std::memcpy(&SolidTable(0), solids.data(), solids.size() * sizeof(SolidRecord));
    std::memcpy(&SecondSolidTable(0), secondSolids.data(), secondSolids.size() * sizeof(SolidRecord));
    std::memcpy(&ControlGrid(0, 0), grid.data(), grid.size() * sizeof(Point3));
    RestoreScalars();
  }

 private:
  void RestoreScalars() const {
    size_t at = 0;
    const auto take = [&](auto& v) {
      std::memcpy(&v, scalars.data() + at, sizeof(v));
      at += sizeof(v);
    };
    for (float* v : {&RowCount, &SolidCounter, &SolidCounterCopy, &LastUsedGridRow, &NewLastGridRow,
                     &CurrentSolidColumns, &CurrentSolidRows, &HeaderSpareValue, &DataVersion, &RenderScale})
      take(*v);
    for (double* v : {&RowCountVar, &CloneCount, &ProjectionZoom}) take(*v);
    take(EditMode);
    for (float* v : {&CameraAngle1, &CameraAngle2, &CameraAngle3, &CameraAngleCopy1, &CameraAngleCopy2,
                     &CameraAngleCopy3, &ViewAngleX, &ViewAngleY, &ViewAngleZ, &EyeX, &EyeY, &EyeZ, &RenderPicHeight})
      take(*v);
    for (double* v : {&ProjectionDistance, &ConeWidth, &ConeHeight, &ConePicHeight, &ConePicWidth}) take(*v);
    for (Point3& p : ViewCone) take(p);
  }
};

// The light and the clone links are put back from copies: they are no bytes.
struct VariantTables {
  std::vector<platform::Variant> light, clones;
  static VariantTables Take() {
    return {{LightSettings.begin(), LightSettings.end()}, {CloneLinkTable.begin(), CloneLinkTable.end()}};
  }
  void Restore() const {
    std::copy(light.begin(), light.end(), LightSettings.begin());
    std::copy(clones.begin(), clones.end(), CloneLinkTable.begin());
  }
};

// The fly path and its flags, beside the camera of the model state.
std::string FlyPathState() {
  Bytes b;
  for (const Point3& p : FlyPath) b.Add(p);
  b.Add(FlyPathReady);
  b.Add(ContinuousSaveOn);
  return b.str();
}

std::array<platform::TextBox*, 4> MapBoxTexts() { return {&Form7.Text5, &Form7.Text6, &Form7.Text7, &Form7.Text8}; }

// The map picture's headers, size, pixel table and source box.
std::string MapPictureState() {
  Bytes b;
  b.Add(MapFileHeader);
  b.Add(MapInfoHeader);
  for (int32_t v : {MapWidth, MapHeight}) b.Add(v);
  for (int16_t v : {MapWidthInt, MapHeightInt}) b.Add(v);
  b.Add(MapPixels.size());
  b.Add(MapBoxDefault);
  for (float v : {MapBoxX1, MapBoxY1, MapBoxX2, MapBoxY2}) b.Add(v);
  for (platform::TextBox* box : MapBoxTexts()) b.AddText(box->Text());
  return b.str();
}

// The depth buffer holds a pattern, so that a cell a refused file wrote
// shows. Checked are the header values and the corners of the buffer: a
// file is read from (1, 1) on, and a header past the bounds would reach the
// last cells first.
float DepthPattern(int32_t x, int32_t y) { return float(x * 3 + y * 7 + 1); }

void FillDepthPattern(int32_t lastX, int32_t lastY) {
  for (int32_t x = 0; x <= lastX; ++x)
    for (int32_t y = 0; y <= lastY; ++y) DepthCell(x, y) = DepthPattern(x, y);
}

std::string DepthState() {
  Bytes b;
  b.Add(DepthSaveHeight);
  b.Add(DepthSaveWidth);
  for (int32_t x : {0, kDepthBufferLastX - kMargin})
    for (int32_t y : {0, kDepthBufferLastY - kMargin})
      for (int32_t i = 0; i <= kMargin; ++i)
        for (int32_t j = 0; j <= kMargin; ++j) b.Add(DepthCell(x + i, y + j));
  return b.str();
}

// The render picture: its place, size and the picture a frame read set.
std::string RenderPictureState() {
  const platform::PictureBox& box = Form4.Picture1;
  Bytes b;
  for (float v : {box.Left(), box.Top(), box.Width(), box.Height(), box.ScaleWidth(), box.ScaleHeight()}) b.Add(v);
  const platform::Image& picture = box.Picture();
  b.Add(picture.Width);
  b.Add(picture.Height);
  b.AddRange(picture.Pixels.data(), picture.Pixels.size());
  return b.str();
}

struct Start {
  ModelState model;
  VariantTables variants;
  std::string flyPath, mapPicture, depth, renderPicture;
  float depthHeight = 0, depthWidth = 0;
  std::array<float, 4> renderPictureBox{};
  std::vector<std::string> mapTexts;
  std::vector<Point3> flyPoints;
  int16_t flyReady = 0, continuousSave = 0;
};

Start& TheStart() {
  static Start start;
  return start;
}

void RestoreStart() {
  const Start& s = TheStart();
  s.model.Restore();
  s.variants.Restore();
}

//-----------------------------------------------------------------------------
// [SECTION] Writing the input where the reader looks
//-----------------------------------------------------------------------------

constexpr const char* kModelPath = "C:\\Selkirn\\GXDAT\\fuzz.txt";
constexpr const char* kPicturePath = "C:\\Selkirn\\GXDAT\\bmp\\fuzz.bmp";
constexpr const char* kTextureName = "fuzz.bmp";
constexpr const char* kFrameStem = "fz";
constexpr const char* kJoinedName = "joined";
// The saved frames read at a render run's start: <prefix>001.BMP, its depth
// file <prefix>001.DAT and the path list <prefix>ICH.DAT.
constexpr const char* kFrameReadPrefix = "C:\\Selkirn\\GXDAT\\bmp\\fz";

void PutFile(const std::string& programPath, std::string_view bytes) {
  const std::string path = platform::MapPath(programPath);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) platform::Raise(platform::ErrPathNotFound);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A refusal must say why: at least one box was shown.
std::string RefusalFault(const char* what) {
  if (platform::testing::Boxes().empty()) return std::string(what) + ": refused without a message";
  return {};
}

//-----------------------------------------------------------------------------
// [SECTION] The feeds
//-----------------------------------------------------------------------------

FeedResult FeedModelFile(std::string_view bytes) {
  PutFile(kModelPath, bytes);
  platform::testing::ClearBoxes();
  FeedResult result;
  result.loaded = LoadModelFile(kModelPath);
  if (!result.loaded) {
    if (!TheStart().model.Holds()) result.fault = "a refused model file changed the model";
    else return {false, RefusalFault("model file")};
  } else if (!platform::testing::Boxes().empty()) {
    // A load that goes through says nothing; a message would be a refusal
    // shown over a changed model (the tree's of rows it cannot hang).
    result.fault = "a loaded model file showed a message";
  }
  RestoreStart();
  return result;
}

// The camera and fly-path files share the camera of the model state.
FeedResult FeedCameraFile(std::string_view bytes) {
  PutFile(kCameraFilePath, bytes);
  platform::testing::ClearBoxes();
  FeedResult result;
  result.loaded = LoadCameraFile();
  if (!result.loaded) {
    if (!TheStart().model.Holds()) result.fault = "a refused camera file changed the camera";
    else return {false, RefusalFault("camera file")};
  }
  RestoreStart();
  return result;
}

void RestoreFlyPath() {
  const Start& start = TheStart();
  std::copy(start.flyPoints.begin(), start.flyPoints.end(), FlyPath.begin());
  FlyPathReady = start.flyReady;
  ContinuousSaveOn = start.continuousSave;
}

FeedResult FeedFlyPathFile(std::string_view bytes) {
  PutFile(kFlyPathFilePath, bytes);
  platform::testing::ClearBoxes();
  FeedResult result;
  result.loaded = LoadFlyPathFile();
  const Start& start = TheStart();
  if (!result.loaded) {
    if (!start.model.Holds() || FlyPathState() != start.flyPath)
      result.fault = "a refused fly-path file changed the camera or the path";
    else
      return {false, RefusalFault("fly-path file")};
  }
  RestoreStart();
  RestoreFlyPath();
  return result;
}

// The map picture's globals as they were at the start.
struct MapGlobals {
  std::array<uint8_t, 14> fileHeader = MapFileHeader;
  std::array<uint8_t, 40> infoHeader = MapInfoHeader;
  int32_t width = MapWidth, height = MapHeight;
  int16_t widthInt = MapWidthInt, heightInt = MapHeightInt;
  std::vector<platform::Color> pixels = MapPixels, work = MapPixelsWork;
  std::array<float, 4> box = MapBoxDefault;
  float x1 = MapBoxX1, y1 = MapBoxY1, x2 = MapBoxX2, y2 = MapBoxY2;
};

MapGlobals& StartMap() {
  static MapGlobals start;
  return start;
}

// Back to the map picture of the start.
void RestoreMapPicture() {
  const MapGlobals& m = StartMap();
  MapFileHeader = m.fileHeader;
  MapInfoHeader = m.infoHeader;
  MapWidth = m.width, MapHeight = m.height;
  MapWidthInt = m.widthInt, MapHeightInt = m.heightInt;
  MapPixels = m.pixels;
  MapPixelsWork = m.work;
  MapBoxDefault = m.box;
  MapBoxX1 = m.x1, MapBoxY1 = m.y1, MapBoxX2 = m.x2, MapBoxY2 = m.y2;
  const std::vector<std::string>& texts = TheStart().mapTexts;
  for (size_t i = 0; i < texts.size(); ++i) MapBoxTexts()[i]->SetText(texts[i]);
}

// The map window's check, then the loader every picture goes through.
FeedResult FeedPicture(std::string_view bytes) {
  PutFile(kPicturePath, bytes);
  platform::testing::ClearBoxes();
  FeedResult result;
  const bool mapTaken = ReadMapPictureHeader(kPicturePath);
  const Start& start = TheStart();
  if (!mapTaken && MapPictureState() != start.mapPicture)
    result.fault = "a refused map picture changed the map picture";
  else if (!mapTaken)
    result.fault = RefusalFault("map picture");
  try {
    const platform::Image image = platform::LoadPicture(kPicturePath);
    result.loaded = true;
    if (image.Empty() || image.Pixels.size() != size_t(image.Width) * size_t(image.Height))
      result.fault = "a loaded picture does not hold its pixels";
  } catch (const platform::RuntimeError&) {
  }
  if (mapTaken) RestoreMapPicture();
  return result;
}

// The renderer's texture picture of a mapped row. A refusal leaves a map
// of no pixels (or of no height) by design; either way the pixel tables
// must match the size.
FeedResult FeedMapTexture(std::string_view bytes) {
  PutFile(std::string("C:\\Selkirn\\GXDAT\\mapfile\\") + kTextureName, bytes);
  platform::testing::ClearBoxes();
  MapFileNameCur = kTextureName;
  LoadMapPicture();
  FeedResult result;
  result.loaded = platform::testing::Boxes().empty();
  const size_t cells = size_t(std::max(MapHeight, 0) + 1) * size_t(std::max(MapWidth, 0) + 1);
  if (MapPixels.size() != cells || MapPixelsWork.size() != cells)
    result.fault = "the map pixel tables do not match the map size";
  RestoreMapPicture();
  return result;
}

// The input is frame 1 of the joiner's range; the joined file is made only
// when the input was taken.
FeedResult FeedXFrame(std::string_view bytes) {
  const std::string folder = kXExportFolder;
  PutFile(folder + kFrameStem + "000001.x", bytes);
  const std::string joined = platform::MapPath(folder + kJoinedName + ".x");
  std::remove(joined.c_str());
  platform::testing::ClearBoxes();
  JoinXFileFrames();
  FeedResult result;
  result.loaded = platform::FileExists(folder + kJoinedName + ".x");
  const std::vector<std::string> shown = platform::testing::Messages();
  if (shown.size() != 1) result.fault = "the joiner did not say what it did";
  else if (result.loaded != (shown[0] == folder + kJoinedName + ".x"))
    result.fault = "the joiner's message and its output disagree";
  return result;
}

// The depth file of frame 1, read as a run that starts from saved frames
// reads it; a taken file is put back to the pattern over what it covered.
FeedResult FeedDepthFile(std::string_view bytes) {
  PutFile(std::string(kFrameReadPrefix) + "001.DAT", bytes);
  platform::testing::ClearBoxes();
  FeedResult result;
  result.loaded = ReadDepthFile(1);
  if (!result.loaded) {
    if (DepthState() != TheStart().depth) return {false, "a refused depth file changed the depth buffer"};
    return {false, RefusalFault("depth file")};
  }
  FillDepthPattern(std::min(ToIndex(DepthSaveWidth), kDepthBufferLastX),
                   std::min(ToIndex(DepthSaveHeight), kDepthBufferLastY));
  DepthSaveHeight = TheStart().depthHeight;
  DepthSaveWidth = TheStart().depthWidth;
  return result;
}

// A saved sequence as a run that starts from it reads it: the path list,
// then frame 1's picture into the render picture. The input is both files;
// each reader must take it or refuse it, told, with nothing changed.
FeedResult FeedFrameSequence(std::string_view bytes) {
  const std::string prefix = kFrameReadPrefix;
  PutFile(prefix + "ICH.DAT", bytes);
  PutFile(prefix + "001.BMP", bytes);
  const Start& start = TheStart();
  FeedResult result;
  platform::testing::ClearBoxes();
  const bool pathTaken = ReadFramePathFile();
  if (!pathTaken && FlyPathState() != start.flyPath) result.fault = "a refused path list changed the fly path";
  else if (!pathTaken) result.fault = RefusalFault("path list");
  platform::testing::ClearBoxes();
  const bool pictureTaken = ReadFramePicture(1);
  if (result.fault.empty() && !pictureTaken) {
    if (RenderPictureState() != start.renderPicture) result.fault = "a refused frame picture changed the render picture";
    else result.fault = RefusalFault("frame picture");
  }
  result.loaded = pathTaken || pictureTaken;
  if (pathTaken) RestoreFlyPath();
  if (pictureTaken) {
    Form4.Picture1.ClearPicture();
    const std::array<float, 4>& box = start.renderPictureBox;
    Form4.Picture1.Move(box[0], box[1], box[2], box[3]);
  }
  return result;
}

}  // namespace

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"model_file", FeedModelFile}, {"camera_file", FeedCameraFile}, {"fly_path_file", FeedFlyPathFile},
      {"picture", FeedPicture},      {"map_texture", FeedMapTexture}, {"x_frame", FeedXFrame},
      {"depth_file", FeedDepthFile}, {"frame_sequence", FeedFrameSequence},
  };
  return readers;
}

Feed FeedNamed(std::string_view name) {
  for (const Reader& r : Readers())
    if (name == r.name) return r.feed;
  return nullptr;
}

//-----------------------------------------------------------------------------
// [SECTION] The sample model and the start
//-----------------------------------------------------------------------------

void PrepareReaders() {
  testing_support::BuildMixedModel();
  Form40.Text1.SetText(kFrameStem);
  Form40.Text2.SetText("1");
  Form40.Text3.SetText("1");
  Form40.Text4.SetText(kJoinedName);
  (void)Form7.Text5.Text();  // the map window loads first: its load sets the map's box
  platform::testing::ClearBoxes();
  Start& s = TheStart();
  s.model = ModelState::Take();
  s.variants = VariantTables::Take();
  s.flyPath = FlyPathState();
  s.flyPoints.assign(FlyPath.begin(), FlyPath.end());
  s.flyReady = FlyPathReady;
  s.continuousSave = ContinuousSaveOn;
  s.mapPicture = MapPictureState();
  StartMap() = MapGlobals{};
  s.mapTexts.clear();
  for (platform::TextBox* box : MapBoxTexts()) s.mapTexts.push_back(box->Text());
  FrameReadPrefix = kFrameReadPrefix;
  FillDepthPattern(kDepthBufferLastX, kDepthBufferLastY);
  s.depth = DepthState();
  s.depthHeight = DepthSaveHeight, s.depthWidth = DepthSaveWidth;
  const platform::PictureBox& picture = Form4.Picture1;
  s.renderPictureBox = {picture.Left(), picture.Top(), picture.Width(), picture.Height()};
  s.renderPicture = RenderPictureState();
}

}  // namespace selkirn::fuzzing
