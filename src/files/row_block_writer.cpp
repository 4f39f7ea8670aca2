#include "files/row_block_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/model_file_data.h"
#include "model/tables.h"
#include "platform/files.h"
#include "platform/threads.h"

namespace selkirn {

using platform::ItemLines;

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

void AddTriple(ItemLines& out, const Point3& p) { out.Add({p.X, p.Y, p.Z}); }

void AddBezierBlock(ItemLines& out, int32_t row) {
  const int32_t s = ToIndex(SolidNumberOf(row));
  const SolidRecord& solid = SolidTable(s);
  out.Add({solid.Field(0), solid.Field(1)});
  for (int first = 2; first <= 14; first += 3) out.Add({solid.Field(first), solid.Field(first + 1), solid.Field(first + 2)});
  const int32_t columns = ToIndex(solid.Columns);
  const int32_t lastGridRow = ToIndex(solid.LastGridRow);
  for (int32_t g = ToIndex(solid.FirstGridRow); g <= lastGridRow; ++g)
    for (int32_t c = 1; c <= columns; ++c) AddTriple(out, ControlGrid(g, c));
  const Colour3& second = SecondSolidTable(s).SurfaceColour;
  out.Add({second.R, second.G, second.B});
}

}  // namespace

int16_t TreeLevelOfRow(int32_t row) { return row == 1 ? int16_t{1} : ElementTable(row).TreeLevel; }

namespace {

// The lines of row `row`'s block. Reads the model and nothing else, so the
// rows of a big file can be made on several threads.
void AddRowBlock(ItemLines& out, int32_t row, const RowBlockOptions& options) {
  const ElementRecord& e = ElementTable(row);
  out.Add({Quotable(e.Name.str())});
  out.Add({e.BezierFlag, e.CurveFlag, e.DisplayState});
  const int16_t level = static_cast<int16_t>(TreeLevelOfRow(row) - options.levelShift);
  out.Add({level, e.ElementType, e.RowPosition});
  out.Add({Quotable(e.KindCode.str()), Quotable(e.MapFileName.str())});
  AddTriple(out, e.Position);
  AddTriple(out, e.BoundsMax);
  AddTriple(out, e.BoundsMin);
  out.Add({e.Colour.R, e.Colour.G, e.Colour.B});
  AddTriple(out, e.ObjectCentre);
  out.Add({e.JoinGroup, e.JoinFirstPoint, e.JoinLastPoint});
  out.Add({e.CloneMark, e.CloneNumber, e.RenderMethod});
  if (options.withAnimation) {
    AddTriple(out, e.RotationCentre);
    AddTriple(out, e.Rotation);
    AddTriple(out, e.Placement);
    AddTriple(out, e.RotationStep);
    AddTriple(out, e.PlacementStep);
    out.Add({e.AnimationFlag, e.Dummy1, e.Dummy2});
  }
  AddTriple(out, PointTable(row, kHeaderSlot));
  const int32_t points = ToIndex(PointCountOf(row));
  for (int32_t i = 1; i <= points; ++i) AddTriple(out, PointTable(row, i));
  if (e.BezierFlag == kBezierNetMark) AddBezierBlock(out, row);
}

// A written Bezier row's solid becomes the current one.
void MakeSolidCurrent(int32_t row) {
  if (ElementTable(row).BezierFlag != kBezierNetMark) return;
  SolidCounter = SolidNumberOf(row);
  CurrentSolidColumns = SolidTable(ToIndex(SolidCounter)).Columns;
}

void MakeOneByOne(int32_t first, int32_t last, const RowBlockOptions& options, const LineSink& sink) {
  ItemLines lines;
  for (int32_t row = first; row <= last; ++row) {
    lines.Clear();
    AddRowBlock(lines, row, options);
    sink(lines);
    MakeSolidCurrent(row);
  }
}

}  // namespace

float SolidCounterAfterRows(int32_t first, int32_t last) {
  for (int32_t row = last; row >= first; --row)
    if (ElementTable(row).BezierFlag == kBezierNetMark) return SolidNumberOf(row);
  return SolidCounter;
}

void WriteRowBlocks(int16_t f, int32_t first, int32_t last, const RowBlockOptions& options) {
  MakeRowBlocks(first, last, options, [f](const ItemLines& lines) { platform::WriteLines(f, lines); });
}

void MakeRowBlocks(int32_t first, int32_t last, const RowBlockOptions& options, const LineSink& sink) {
  constexpr int32_t kRowsPerStretch = 256;
  const int32_t threads = platform::ThreadsFor(last - first + 1, kRowsPerStretch);
  if (threads < 2) return MakeOneByOne(first, last, options, sink);
  // Rounds of stretches of rows, each stretch made into lines on a thread of
  // its own, then written in order; the rounds keep the lines in memory few.
  // A stretch that meets an error leaves the rest to the rows one by one,
  // which raise it where they do.
  std::vector<ItemLines> stretches(static_cast<size_t>(threads));
  for (int32_t round = first; round <= last; round += threads * kRowsPerStretch) {
    const bool sound = platform::RunAtOnce(threads, [&](int32_t k) {
      ItemLines& lines = stretches[size_t(k)];
      lines.Clear();
      const int32_t from = round + k * kRowsPerStretch, to = std::min(from + kRowsPerStretch - 1, last);
      for (int32_t row = from; row <= to; ++row) AddRowBlock(lines, row, options);
      return true;
    });
    if (!sound) return MakeOneByOne(round, last, options, sink);
    for (const ItemLines& lines : stretches) sink(lines);
    const int32_t roundLast = std::min(round + threads * kRowsPerStretch - 1, last);
    for (int32_t row = roundLast; row >= round; --row)
      if (ElementTable(row).BezierFlag == kBezierNetMark) {
        MakeSolidCurrent(row);
        break;
      }
  }
}

}  // namespace selkirn
