// The handle overlays. Each family turns its arguments into a short list of
// lines and boxes over control indices along one grid row or one control
// column; one drawer maps and draws any such list in a view.
//
// Index:
//   The figure and its drawer
//   Row families: Point, AnchorRow, GridRow
//   Column families: ColumnDrag, Row
//   Entry points
#include "bezier_edit/handle_overlays.h"

#include <array>
#include <functional>

#include "bezier_edit/bezier_edit_context.h"
#include "geometry/nets.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/point_markers.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

//-----------------------------------------------------------------------------
// [SECTION] The figure and its drawer
//-----------------------------------------------------------------------------

enum class Shape : int8_t { Line, Box, FilledBox };

// A line from index a to index b, or a box at index a.
struct Primitive {
  Shape shape;
  int32_t a;
  int32_t b = 0;
};

// At most five primitives: two lines and three boxes.
struct Figure {
  std::array<Primitive, 5> items{};
  int count = 0;
  int32_t focus = 0;  // the index the overlay is about

  void Line(int32_t from, int32_t to) { items[count++] = {Shape::Line, from, to}; }
  void Box(int32_t at) { items[count++] = {Shape::Box, at}; }
  void Filled(int32_t at) { items[count++] = {Shape::FilledBox, at}; }
  // Every index between lo and hi: a figure that would reach past the row
  // or column is not drawn at all.
  bool Within(int32_t lo, int32_t hi) const {
    auto in = [&](int32_t i) { return i >= lo && i <= hi; };
    if (!in(focus)) return false;
    for (int i = 0; i < count; ++i)
      if (!in(items[i].a) || (items[i].shape == Shape::Line && !in(items[i].b))) return false;
    return true;
  }
};

using PointAt = std::function<const Point3&(int32_t)>;

// Maps the figure's points in the view and draws it in cyan with the
// picture's pen; the focus point goes to CursorModelX/Y/Z (as stored) and
// to the view's LineFrom pair (as drawn).
void DrawFigure(const ViewDescriptor& v, const Figure& f, const PointAt& at) {
  const ViewMapper map(v);
  platform::PictureBox& pic = v.Picture();
  const float h = HandleHalfSize;
  const Point3& focus = at(f.focus);
  const ScreenPoint p = map(focus);
  CursorModelX = focus.X;
  CursorModelY = focus.Y;
  CursorModelZ = focus.Z;
  v.fromX = p.X;
  v.fromY = p.Y;
  for (int i = 0; i < f.count; ++i) {
    const Primitive& q = f.items[i];
    const ScreenPoint a = map(at(q.a));
    if (q.shape == Shape::Line) {
      DrawOverlaySegment(pic, a, map(at(q.b)), kBezierEditCyan);
    } else {
      pic.Box(a.X - h, a.Y - h, a.X + h, a.Y + h, kBezierEditCyan, q.shape == Shape::FilledBox);
    }
  }
}

// A knot between two handles: both lines to it, its filled box, their boxes.
void InnerKnot(Figure& f, int32_t before, int32_t k, int32_t after) {
  f.Line(before, k);
  f.Line(after, k);
  f.Filled(k);
  f.Box(before);
  f.Box(after);
}

// A knot with one handle: its filled box, the line from the handle, its box.
void EndKnot(Figure& f, int32_t k, int32_t handle) {
  f.Filled(k);
  f.Line(handle, k);
  f.Box(handle);
}

// A handle from its knot, and where the knot has one, the opposite handle.
void HandleWithOpposite(Figure& f, int32_t knot, int32_t k, int32_t opposite) {
  f.Line(knot, k);
  f.Filled(k);
  if (opposite == 0) return;
  f.Line(knot, opposite);
  f.Box(opposite);
}

//-----------------------------------------------------------------------------
// [SECTION] Row families
//-----------------------------------------------------------------------------

// The Point figure of index k in a row of n columns (k already wrapped).
Figure PointFigure(const ViewDescriptor& v, bool closed, int32_t k, int32_t n) {
  Figure f;
  f.focus = k;
  switch (ControlPointClass(k)) {
    case ControlClass::Knot:
      if (closed && k == 1) {
        f.Line(n - 1, 1);
        f.Box(n - 1);
        EndKnot(f, 1, 2);
      } else if (!closed && k == 1) {
        EndKnot(f, 1, 2);
      } else if (!closed && k == n) {
        EndKnot(f, n, n - 1);
      } else {
        InnerKnot(f, k - 1, k, k + 1);
      }
      break;
    case ControlClass::HandleAfter:
      HandleWithOpposite(f, k - 1, k, k == 2 ? (closed ? n - 1 : 0) : k - 2);
      break;
    case ControlClass::HandleBefore: {
      const bool lastHandle = k == n - 1;
      if (!closed) {
        HandleWithOpposite(f, k + 1, k, lastHandle ? 0 : k + 2);
        break;
      }
      // The handle before the closing knot belongs to knot 1; each view
      // draws these four with line directions of its own.
      const int32_t knot = lastHandle ? 1 : k + 1, opposite = lastHandle ? 2 : k + 2;
      if (v.id == OrthoView::Top) {
        f.Line(opposite, knot);
        f.Filled(k);
        f.Line(k, knot);
      } else if (v.id == OrthoView::Front) {
        f.Line(knot, k);
        f.Filled(k);
        f.Line(knot, opposite);
      } else {
        f.Line(knot, opposite);
        f.Filled(k);
        f.Line(k, knot);
      }
      f.Box(opposite);
      break;
    }
    case ControlClass::None:
      break;
  }
  return f;
}

// The AnchorRow figure of column c in a row of n columns: the neighbours in
// the row only. A closed row's last column repeats knot 1 and is drawn as
// knot 1; knot 1's neighbour before is then the handle n - 1.
Figure NeighbourFigure(const ViewDescriptor& v, bool closed, int32_t c, int32_t n) {
  const bool repeatsKnot1 = (n - 1) % 3 == 0;
  if (closed && repeatsKnot1 && c == n) c = 1;
  Figure f;
  f.focus = c;
  switch (ControlPointClass(c)) {
    case ControlClass::Knot:
      if (closed && c == 1) {
        const int32_t before = repeatsKnot1 ? n - 1 : n;
        f.Line(before, 1);
        // Where column n is itself the handle before knot 1, the top and
        // front views mark it filled.
        if (!repeatsKnot1 && v.id != OrthoView::Side) f.Filled(before);
        else f.Box(before);
        EndKnot(f, 1, 2);
      } else if (!closed && c == 1) {
        EndKnot(f, 1, 2);
      } else if (!closed && c == n) {
        EndKnot(f, n, n - 1);
      } else {
        InnerKnot(f, c - 1, c, c + 1);
      }
      break;
    case ControlClass::HandleAfter:
      HandleWithOpposite(f, c - 1, c, 0);
      break;
    case ControlClass::HandleBefore:
      HandleWithOpposite(f, closed && c == n ? 1 : c + 1, c, 0);
      break;
    case ControlClass::None:
      break;
  }
  return f;
}

// Draws a row figure on grid row g of the solid when the row is open or
// closed and the figure stays inside the row.
template <class MakeFigure>
void DrawOnGridRow(const ViewDescriptor& v, const BezierEditContext& ctx, int32_t g, MakeFigure make) {
  if (!ctx.Closed() && !ctx.Open()) return;
  if (!ctx.HasGridRow(g)) return;
  const Figure f = make();
  if (f.count == 0 || !f.Within(1, ctx.columns)) return;
  DrawFigure(v, f, [g](int32_t i) -> const Point3& { return ControlGrid(g, i); });
}

//-----------------------------------------------------------------------------
// [SECTION] Column families
//-----------------------------------------------------------------------------

// The point of control row r in the column with its neighbours in the rows
// before and after; withOpposite adds a handle's opposite across its knot.
Figure ColumnFigure(int32_t r, int32_t rows, bool withOpposite) {
  Figure f;
  f.focus = r;
  switch (ControlPointClass(r)) {
    case ControlClass::Knot:
      if (r == 1) EndKnot(f, r, r + 1);
      else if (r == rows) EndKnot(f, r, r - 1);
      else InnerKnot(f, r - 1, r, r + 1);
      break;
    case ControlClass::HandleAfter:
      HandleWithOpposite(f, r - 1, r, withOpposite && r > 2 ? r - 2 : 0);
      break;
    case ControlClass::HandleBefore:
      HandleWithOpposite(f, r + 1, r, withOpposite && r < rows - 1 ? r + 2 : 0);
      break;
    case ControlClass::None:
      break;
  }
  return f;
}

void DrawColumnFamily(const ViewDescriptor& v, int32_t r, int32_t& k, bool withOpposite) {
  RefreshViewCentre(v);
  if (k <= 0) k = 1;
  CurrentControlColumn = float(KnotControlIndex(k));
  BezierEditContext ctx;
  if (!LoadBezierEditContext(ctx, true)) return;
  const int32_t c = KnotControlIndex(k);
  if (!ctx.HasColumn(c)) return;
  const Figure f = ColumnFigure(r, ctx.rows, withOpposite);
  if (f.count == 0) return;
  if (!f.Within(1, ctx.rows) || !ctx.HasControlRow(1) || !ctx.HasControlRow(ctx.rows)) return;
  const int32_t first = ctx.firstGridRow;
  DrawFigure(v, f, [first, c](int32_t i) -> const Point3& { return ControlGrid(first + i - 1, c); });
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Entry points
//-----------------------------------------------------------------------------

void DrawPointHandles(const ViewDescriptor& v, int32_t row, int32_t& k) {
  RefreshViewCentre(v);
  CurrentControlRow = float(MemberControlRow(row));
  BezierEditContext ctx;
  if (!LoadBezierEditContext(ctx, false)) return;
  if (!ctx.Closed() && !ctx.Open()) return;
  if (ctx.Closed() && ControlPointClass(k) == ControlClass::Knot && k == ctx.columns) k = 1;
  const int32_t g = ctx.firstGridRow + ToIndex(CurrentControlRow) - 1;
  DrawOnGridRow(v, ctx, g, [&] { return PointFigure(v, ctx.Closed(), k, ctx.columns); });
}

void DrawAnchorRowHandles(const ViewDescriptor& v, int32_t row, int32_t column) {
  RefreshViewCentre(v);
  CurrentControlRow = float(MemberControlRow(row));
  BezierEditContext ctx;
  if (!LoadBezierEditContext(ctx, false)) return;
  const int32_t g = ctx.firstGridRow + ToIndex(CurrentControlRow) - 1;
  DrawOnGridRow(v, ctx, g, [&] { return NeighbourFigure(v, ctx.Closed(), column, ctx.columns); });
}

void DrawGridRowHandles(const ViewDescriptor& v, int32_t gridRow, int32_t column) {
  RefreshViewCentre(v);
  BezierEditContext ctx;
  if (!LoadBezierEditContext(ctx, false)) return;
  DrawOnGridRow(v, ctx, gridRow, [&] { return NeighbourFigure(v, ctx.Closed(), column, ctx.columns); });
}

void DrawColumnDragHandles(const ViewDescriptor& v, int32_t r, int32_t& k) { DrawColumnFamily(v, r, k, false); }
void DrawRowHandles(const ViewDescriptor& v, int32_t r, int32_t& k) { DrawColumnFamily(v, r, k, true); }

void DrawPointHandlesTop(int32_t row, int32_t& k) { DrawPointHandles(TopView(), row, k); }
void DrawPointHandlesFront(int32_t row, int32_t& k) { DrawPointHandles(FrontView(), row, k); }
void DrawPointHandlesSide(int32_t row, int32_t& k) { DrawPointHandles(SideView(), row, k); }
void DrawAnchorRowHandlesTop(int32_t row, int32_t column) { DrawAnchorRowHandles(TopView(), row, column); }
void DrawAnchorRowHandlesFront(int32_t row, int32_t column) { DrawAnchorRowHandles(FrontView(), row, column); }
void DrawAnchorRowHandlesSide(int32_t row, int32_t column) { DrawAnchorRowHandles(SideView(), row, column); }
void DrawGridRowHandlesTop(int32_t gridRow, int32_t column) { DrawGridRowHandles(TopView(), gridRow, column); }
void DrawGridRowHandlesFront(int32_t gridRow, int32_t column) { DrawGridRowHandles(FrontView(), gridRow, column); }
void DrawGridRowHandlesSide(int32_t gridRow, int32_t column) { DrawGridRowHandles(SideView(), gridRow, column); }
void DrawColumnDragHandlesTop(int32_t r, int32_t& k) { DrawColumnDragHandles(TopView(), r, k); }
void DrawColumnDragHandlesFront(int32_t r, int32_t& k) { DrawColumnDragHandles(FrontView(), r, k); }
void DrawColumnDragHandlesSide(int32_t r, int32_t& k) { DrawColumnDragHandles(SideView(), r, k); }
void DrawRowHandlesTop(int32_t r, int32_t& k) { DrawRowHandles(TopView(), r, k); }
void DrawRowHandlesFront(int32_t r, int32_t& k) { DrawRowHandles(FrontView(), r, k); }
void DrawRowHandlesSide(int32_t r, int32_t& k) { DrawRowHandles(SideView(), r, k); }

}  // namespace selkirn
