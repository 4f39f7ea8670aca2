// A model with numbers of every size keeps its written bytes and the values
// read back from them: checksums recorded from the straightforward writer
// and reader must not move when the number paths are made faster.
#include <cstring>

#include "files/model_reader.h"
#include "files/model_writer.h"
#include "files_fixture.h"
#include "views/document_defaults.h"

namespace selkirn::testfiles {
namespace {

struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  }
  void Add(float v) { Bytes(&v, sizeof v); }
  void Add(int16_t v) { Bytes(&v, sizeof v); }
  void Add(double v) { Bytes(&v, sizeof v); }
  void Add(const Point3& p) { Add(p.X), Add(p.Y), Add(p.Z); }
  void Add(const std::string& s) { Bytes(s.data(), s.size()); }
};

// A small deterministic generator, so the model is the same on every run.
struct Lcg {
  uint32_t s = 987654321;
  uint32_t Next() { return s = s * 1664525u + 1013904223u; }
  // Numbers from 1e-12 to 1e12 of either sign, small integers, halves, and
  // the text forms' edges (7 digits, exponent switch, zero).
  float Number() {
    static const float edges[] = {0.0f, 0.5f, -0.25f, 9999999.0f, 12345678.0f, 1e-5f, 0.1f, -1e15f, 3.4e38f, 1e-38f};
    const uint32_t pick = Next() % 8;
    if (pick == 0) return edges[Next() % 10];
    if (pick == 1) return float(int(Next() % 2001) - 1000);
    if (pick == 2) return float(int(Next() % 200) - 100) * 0.5f;
    const float mantissa = float(Next() >> 8) / float(1 << 24) * (Next() % 2 ? 1.0f : -1.0f);
    float scale = 1;
    for (int e = int(Next() % 25) - 12; e != 0; e += e > 0 ? -1 : 1) scale *= e > 0 ? 10.0f : 0.1f;
    return mantissa * scale;
  }
  Point3 Triple() { return {Number(), Number(), Number()}; }
};

// The small model, then 700 rows of generated numbers (enough to be written
// and read on several threads), at version 2.6 with a camera and light.
void BuildNumberModel() {
  Lcg g;
  const char* const names[] = {"row", "行の名前", "a\"b", "long name of many characters"};
  for (int i = 0; i < 700; ++i) {
    const int32_t r = 5 + i;
    ElementRecord& e = ElementTable(r);
    e = ElementRecord{};
    e.Name = names[i % 4];
    e.DisplayState = int16_t(g.Next() % 3);
    e.TreeLevel = 2;
    e.RowPosition = int16_t(r);
    e.KindCode = "PL";
    e.MapFileName = i % 5 == 0 ? "tex.bmp" : "";
    e.Position = g.Triple();
    e.BoundsMax = g.Triple();
    e.BoundsMin = g.Triple();
    e.Colour = {float(g.Next() % 256), float(g.Next() % 256), float(g.Next() % 256)};
    e.ObjectCentre = g.Triple();
    e.JoinGroup = float(int(g.Next() % 5) - 2);
    e.RotationCentre = g.Triple();
    e.Rotation = g.Triple();
    e.Placement = g.Triple();
    e.RotationStep = g.Triple();
    e.PlacementStep = g.Triple();
    e.Dummy1 = g.Number();
    const int n = int(g.Next() % 30);
    PointTable(r, 0) = {float(g.Next() % 3), 0, float(n)};
    for (int k = 1; k <= n; ++k) PointTable(r, k) = g.Triple();
  }
  RowCount = 704;
  RowCountVar = 704;
  DataVersion = 2.6f;
  CameraAngle1 = g.Number(), CameraAngle2 = g.Number(), EyeX = g.Number(), EyeZ = g.Number();
  ProjectionDistance = g.Number(), ConeWidth = g.Number();
  LightSettings(1) = 200.0, LightSettings(2) = 4321.123456789, LightSettings(3) = -1e-9;
}

uint64_t ReadModelChecksum() {
  Fnv f;
  f.Add(RowCount), f.Add(SolidCounter), f.Add(DataVersion), f.Add(CameraAngle1), f.Add(EyeX);
  f.Add(ProjectionDistance), f.Add(ConeWidth), f.Add(LightSettings(2).ToText());
  for (int32_t r = 1; r <= ToIndex(RowCount); ++r) {
    const ElementRecord& e = ElementTable(r);
    f.Add(e.Name.str()), f.Add(e.MapFileName.str()), f.Add(e.DisplayState), f.Add(e.JoinGroup);
    f.Add(e.Position), f.Add(e.BoundsMax), f.Add(e.BoundsMin), f.Add(e.ObjectCentre), f.Add(e.Rotation);
    f.Add(e.Placement), f.Add(e.PlacementStep), f.Add(e.Dummy1), f.Add(e.Colour.G);
    for (int k = 0; k <= ToIndex(PointCountOf(r)); ++k) f.Add(PointTable(r, k));
  }
  return f.h;
}

TEST_F(FilesTest, ANumberModelKeepsItsBytesAndItsValuesRead) {
  BuildSmallModel();
  BuildNumberModel();
  ASSERT_TRUE(SaveModelFile("C:\\numbers.txt"));
  Fnv written;
  written.Add(ReadBytes(OnC("numbers.txt")));
  EXPECT_EQ(written.h, 1038363414301277267ull);

  InitDocumentDefaults();
  ASSERT_TRUE(LoadModelFile("C:\\numbers.txt"));
  EXPECT_EQ(ReadModelChecksum(), 15970732416501472525ull);
}

}  // namespace
}  // namespace selkirn::testfiles
