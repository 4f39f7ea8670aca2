/*
 * Gives each file test its own temporary directory as drive C:, and a small known model to save,
 * read and compare. SetUp makes the directory and only then starts the program, and TearDown
 * closes what is open before it deletes the directory. The model is written straight into the
 * program's shared tables, so building another replaces those entries. A snapshot turns these
 * tables into text, so a test can take one before and one after an action and compare them.
 */
#include "files_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "files/model_file_data.h"
#include "files/open_save_window.h"
#include "program/startup.h"
#include "model_start.h"
#include "platform/files.h"
#include "platform/text.h"

namespace selkirn::testfiles {

namespace fs = std::filesystem;

void FilesTest::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "selkirn-files6-XXXXXX").string();
  // mkdtemp writes the real name over the X's in the string, so drive_ can only be taken from it
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  drive_ = pattern;
  setenv("SELKIRN_DRIVE_C", drive_.c_str(), 1);
  testing_support::StartFreshProgram();
}

void FilesTest::TearDown() {
  platform::AbandonAll();
  fs::remove_all(drive_);
}

std::string FilesTest::Fixture(const std::string& name) { return std::string(SELKIRN_TEST_DATA) + "/files/" + name; }

// Binary mode and stream buffer iterators keep line ends and control bytes as they are; a file
// that can't be opened reads as an empty string.
std::string FilesTest::ReadBytes(const std::string& linuxPath) {
  std::ifstream in(linuxPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void FilesTest::WriteBytes(const std::string& name, const std::string& bytes) const {
  // The unnamed stream closes at the end of this statement, so the bytes are on disk before a
  // reader is started.
  std::ofstream(OnC(name), std::ios::binary) << bytes;
}

void FilesTest::BuildSmallModel() {
  RowCount = 4;
  RowCountVar = 4;
  SolidCounter = 1;
  CloneCount = 0;
  HeaderSpareValue = 0;
  DataVersion = 2.5f;

  ElementRecord& a = ElementTable(2);
  a = ElementRecord{};
  a.Name = "ab";
  a.DisplayState = DisplayReference;
  a.TreeLevel = 2;
  a.RowPosition = 2;
  a.KindCode = "PL";
  a.MapFileName = "map.bmp";
  // The last value has eight digits yet is exact in a float, being below 2^24 = 16777216.
  a.Position = {0.5f, -0.25f, 12345678.0f};
  a.BoundsMax = {1, 2, 3};
  a.BoundsMin = {-1, -2, -3};
  a.Colour = {255, 0, 128};
  a.CloneMark = kCloneMaster;
  a.CloneNumber = 3;
  a.RenderMethod = 1;
  a.RotationCentre = {1, 1, 1};
  a.Rotation = {0, 90, 0};
  a.RotationStep = {0, 5, 0};
  a.PlacementStep = {0.1f, 0, 0};
  a.AnimationFlag = 1;
  a.Dummy2 = 0.00001f;
  // Slot 0 is the row's header: its kind first, its point count last, here 3 for slots 1 to 3.
  PointTable(2, 0) = {KindClosedPolygon, 0, 3};
  PointTable(2, 1) = {1, 0, 0};
  PointTable(2, 2) = {0, 1, 0};
  PointTable(2, 3) = {-1.5f, 0, 2};

  ElementRecord& b = ElementTable(3);
  b = ElementRecord{};
  b.Name = "空の行";
  b.TreeLevel = 3;
  b.RowPosition = 3;
  PointTable(3, 0) = {KindOpenLine, 0, 0};

  ElementRecord& c = ElementTable(4);
  c = ElementRecord{};
  c.Name = "bez";
  c.BezierFlag = kBezierNetMark;
  c.CurveFlag = 1;
  c.TreeLevel = 2;
  c.RowPosition = 4;
  c.KindCode = "PB";
  c.Colour = {180, 180, 180};
  // The 7 is the index in SolidTable that ties this row to the solid filled in below.
  PointTable(4, 0) = {KindBezierOutline, 7, 1};
  PointTable(4, 1) = {0, 0, 0};
  SolidRecord& s = SolidTable(7);
  s = SolidRecord{};
  s.Columns = 2;
  s.Rows = 2;
  // Rows and grid range must agree: 11 - 10 + 1 = 2 rows.
  s.FirstGridRow = 10;
  s.LastGridRow = 11;
  s.DivisionsU = 8;
  s.DivisionsV = 4;
  s.ShadeFactor = 1;
  ControlGrid(10, 0) = {99, 99, 99};  // column 0 is never written
  ControlGrid(10, 1) = {1, 2, 3};
  ControlGrid(10, 2) = {4, 5, 6};
  ControlGrid(11, 1) = {7, 8, 9};
  ControlGrid(11, 2) = {-1, -2, -3};
  SecondSolidTable(7).SurfaceColour = {10, 20, 30};

  for (int i = 1; i <= 7; ++i) ViewCone(i) = {};
  ViewCone(1) = {1.5f, 0, -2};
}

namespace {

void Put(std::ostringstream& out, const Point3& p) {
  out << platform::SingleToText(p.X) << ',' << platform::SingleToText(p.Y) << ','
      << platform::SingleToText(p.Z) << ';';
}

}  // namespace

ModelSnapshot ModelSnapshot::Take() {
  std::ostringstream out;
  out << RowCount << ' ' << RowCountVar << ' ' << SolidCounter << ' ' << SolidCounterCopy << ' '
      << LastUsedGridRow << ' ' << NewLastGridRow << ' ' << CloneCount << ' ' << HeaderSpareValue << ' '
      << DataVersion << ' ' << CurrentSolidColumns << ' ' << CurrentSolidRows << ' ' << CameraAngle1 << ' '
      << EyeZ << ' ' << ConeHeight << ' ' << ProjectionDistance << ' ' << LightSettings(1).ToText() << '\n';
  for (int i = 1; i <= kLastClone; ++i) out << CloneLinkTable(i).ToText() << ',';
  out << '\n';
  // Two rows past the end: a refused append must not write there either.
  const int32_t last = ToIndex(RowCount) + 2;
  for (int32_t r = 1; r <= last; ++r) {
    const ElementRecord& e = ElementTable(r);
    out << e.Name.str() << '|' << e.BezierFlag << '|' << e.TreeLevel << '|' << e.ElementType << '|'
        << e.KindCode.str() << '|';
    Put(out, e.Position);
    Put(out, e.Rotation);
    for (int k = 0; k <= kLastPointSlot; ++k) Put(out, PointTable(r, k));
    out << '\n';
  }
  // The fixed bounds take in solid 7 and grid rows 10 and 11 of the small model, and column 0 with
  // its 99s; a test with higher indexes needs wider bounds.
  for (int s = 0; s <= 12; ++s)
    for (int i = 0; i < kSolidFields; ++i) out << SolidTable(s).Field(i) << ',';
  for (int g = 0; g <= 14; ++g)
    for (int c = 0; c <= 3; ++c) Put(out, ControlGrid(g, c));
  return ModelSnapshot{out.str()};
}

bool ModelSnapshot::operator==(const ModelSnapshot& other) const { return text == other.text; }

void TypeNameAndOk(const std::string& name) {
  // Call this before the click that opens the window. The handler runs later, so it holds its own
  // copy of the name.
  pt::OnModal("frmOpenSave", [name](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, name);
    pt::Click(frmOpenSave.cmdOpenSave(0));
  });
}

}  // namespace selkirn::testfiles
