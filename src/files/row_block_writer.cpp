#include "files/row_block_writer.h"

#include <string>

#include "files/model_file_data.h"
#include "model/tables.h"
#include "platform/files.h"

namespace selkirn {

using platform::WriteItems;

namespace {

// The encoding has no escape for a double quote, so a text written with one
// would end early on reading; a quote is written as an apostrophe, which
// keeps the field's width.
std::string Quotable(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '"') c = '\'';
  return out;
}

void WriteTriple(int16_t f, const Point3& p) { WriteItems(f, {p.X, p.Y, p.Z}); }

void WriteBezierBlock(int16_t f, int32_t row) {
  SolidCounter = SolidNumberOf(row);
  const int32_t s = ToIndex(SolidCounter);
  const SolidRecord& solid = SolidTable(s);
  WriteItems(f, {solid.Field(0), solid.Field(1)});
  for (int first = 2; first <= 14; first += 3)
    WriteItems(f, {solid.Field(first), solid.Field(first + 1), solid.Field(first + 2)});
  CurrentSolidColumns = solid.Columns;
  const int32_t columns = ToIndex(CurrentSolidColumns);
  const int32_t lastGridRow = ToIndex(solid.LastGridRow);
  for (int32_t g = ToIndex(solid.FirstGridRow); g <= lastGridRow; ++g)
    for (int32_t c = 1; c <= columns; ++c) WriteTriple(f, ControlGrid(g, c));
  const Colour3& second = SecondSolidTable(s).SurfaceColour;
  WriteItems(f, {second.R, second.G, second.B});
}

}  // namespace

void WriteRowBlock(int16_t f, int32_t row, const RowBlockOptions& options) {
  const ElementRecord& e = ElementTable(row);
  WriteItems(f, {Quotable(e.Name.str())});
  WriteItems(f, {e.BezierFlag, e.CurveFlag, e.DisplayState});
  const int16_t level = static_cast<int16_t>(e.TreeLevel - options.levelShift);
  WriteItems(f, {level, e.ElementType, e.RowPosition});
  WriteItems(f, {Quotable(e.KindCode.str()), Quotable(e.MapFileName.str())});
  WriteTriple(f, e.Position);
  WriteTriple(f, e.BoundsMax);
  WriteTriple(f, e.BoundsMin);
  WriteItems(f, {e.Colour.R, e.Colour.G, e.Colour.B});
  WriteTriple(f, e.ObjectCentre);
  WriteItems(f, {e.JoinGroup, e.JoinFirstPoint, e.JoinLastPoint});
  WriteItems(f, {e.CloneMark, e.CloneNumber, e.RenderMethod});
  if (options.withAnimation) {
    WriteTriple(f, e.RotationCentre);
    WriteTriple(f, e.Rotation);
    WriteTriple(f, e.Placement);
    WriteTriple(f, e.RotationStep);
    WriteTriple(f, e.PlacementStep);
    WriteItems(f, {e.AnimationFlag, e.Dummy1, e.Dummy2});
  }
  WriteTriple(f, PointTable(row, kHeaderSlot));
  const int32_t points = ToIndex(PointCountOf(row));
  for (int32_t i = 1; i <= points; ++i) WriteTriple(f, PointTable(row, i));
  if (e.BezierFlag == kBezierNetMark) WriteBezierBlock(f, row);
}

}  // namespace selkirn
