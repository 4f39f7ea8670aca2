// The straight sweep body between two right presses in the top view.
//
// The profile P (CurrentNode) is the first row under a group node G = P - 1.
// The command puts a copy of P moved by d into the group after P, and after
// it a new node with three copies of P (at the start, moved by d/2, by d)
// that becomes a grid solid, or a Bezier solid when P carries a net.
#include <algorithm>
#include <vector>

#include "creation/creation_state.h"
#include "creation/line_creation.h"
#include "creation/sweeps.h"
#include "interaction/pivot_drag_state.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "views/element_drawing.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

namespace {

inline constexpr const char* kNotUnderNode = "掃引体にはできません（Nodeの子で実行のこと）";
// The sweep inserts five rows; a Bezier profile also takes one grid row for
// the end copy and then the net of the three-member solid (3 * 3 - 2 rows).
constexpr int32_t kInsertedRows = 5;
constexpr int32_t kEndCopyGridRows = 1;
constexpr int32_t kSolidGridRows = 7;

void MarkClick(float x, float y) {
  Form1.Picture1.DrawMode = platform::DrawXorPen;
  Form1.Picture1.Box(x - 1, y - 1, x + 1, y + 1, platform::RGB(0, 255, 255), true);
}

// TreeList(i + n) := TreeList(i) for the records from the first on.
void ShiftTreeRecords(int32_t first, int16_t n) {
  for (int32_t i = TreeRowCount; i >= first; --i) TreeList(i + n) = TreeList(i);
  TreeRowCount = static_cast<int16_t>(TreeRowCount + n);
}

bool IsBezierProfile(int32_t p) { return ElementTable(p).BezierFlag == kBezierNetMark; }

// Everything the sweep can be refused for, tested before its first change.
bool SweepFits(int32_t p) {
  if (p < 2 || p > ToIndex(RowCount) || ElementTable(p - 1).ElementType != TypeGroup) {
    platform::MsgBox(kNotUnderNode);
    return false;
  }
  if (!RowsFit(kInsertedRows)) return false;
  if (!IsBezierProfile(p)) return NextSolidNumberFits();  // the grid solid's number
  if (ElementTable(p).ElementType != TypeElement) return Refuse(msg::kNotElements);
  // The Bezier maker closes each of the three rings with a copy of its first
  // point, unless they end on it already (a surface's outline does).
  const int32_t knots = ToIndex(PointCountOf(p)) + (RingsNeedClosing(p, p) ? 1 : 0);
  if (knots < 3 || knots > kMaxNetKnots) return Refuse(msg::kNetSizeUnfit);
  if (ToIndex(SolidCounterCopy) + 2 > kLastSolid) return Refuse(msg::kSolidsFull);
  if (!GridHasRoomFor(std::vector<int32_t>{kEndCopyGridRows, kSolidGridRows})) return false;
  const int32_t s = ToIndex(SolidNumberOf(p));
  if (s < 1 || s > kLastSolid) return Refuse(msg::kBadSelection);
  return true;
}

// The end copy's own solid record and grid row: the first grid row of the
// profile's net moved by d (column 0, the join markers, unmoved).
void GiveEndCopyItsNet(int32_t copy, int32_t profile, float dX, float dY, float dZ) {
  const float number = GiveOutSolidNumber();
  SolidNumberOf(copy) = number;
  const SolidRecord& source = SolidTable(ToIndex(SolidNumberOf(profile)));
  CurrentSolidColumns = source.Columns;
  CurrentSolidRows = source.Rows;
  CurrentFirstGridRow = source.FirstGridRow;
  CurrentLastGridRow = source.LastGridRow;
  const int32_t a = TakeGridRows(kEndCopyGridRows, number);
  if (a == 0) return;  // SweepFits refused it before

  SolidRecord target;
  target.Columns = source.Columns;
  target.Rows = source.Rows;
  target.FirstGridRow = target.LastGridRow = static_cast<float>(a);
  for (int f = 8; f < kSolidFields; ++f) target.Field(f) = source.Field(f);
  SolidTable(ToIndex(number)) = target;

  const int32_t first = std::clamp(ToIndex(source.FirstGridRow), 0, kLastGridRow);
  const int32_t columns = std::clamp(ToIndex(source.Columns), 0, kLastGridColumn);
  ControlGrid(a, 0) = ControlGrid(first, 0);
  for (int32_t c = 1; c <= columns; ++c) {
    const Point3 q = ControlGrid(first, c);
    ControlGrid(a, c) = {q.X + dX, q.Y + dY, q.Z + dZ};
  }
}

}  // namespace

void CopyRowWithOffset(int16_t keepBezierFlag, int16_t pointMode, int32_t source, int32_t target, float dX,
                       float dY, float dZ) {
  // The whole record: a row opened by a shift must not keep the colour or
  // render settings of the row it duplicated. A copy is no clone and joins
  // no group of the source.
  ElementRecord e = ElementTable(source);
  if (keepBezierFlag != 1) e.BezierFlag = 0;
  e.JoinGroup = 0;
  e.CloneMark = 0;
  e.CloneNumber = 0;
  ElementTable(target) = e;
  TreeList(target) = TreeList(source);

  CurrentPointCount = PointCountOf(source);
  const int32_t n = PointSlotsOf(source);
  if (pointMode == 1) {
    for (int32_t k = 0; k <= n; ++k) PointTable(target, k) = PointTable(source, k);
  } else if (pointMode == 2 || pointMode == 3) {
    PointTable(target, 0) = PointTable(source, 0);
    for (int32_t k = 1; k <= n; ++k) {
      const Point3 q = PointTable(source, k);
      PointTable(target, k) = {q.X + dX, q.Y + dY, q.Z + dZ};
    }
  }
}

void MakeSweepBodyFirstPart(float dX, float dY, float dZ, int32_t p) {
  SubtreeCount = 1;
  ClipRowCount = 1;
  ShiftTreeRecords(p + 1, 1);
  ShiftElementRows(p + 1, 1);
  CopyRowWithOffset(1, 2, p, p + 1, dX, dY, dZ);
  // The end copy joins the group's children.
  ChildCountOf(p - 1) = ChildCountOf(p - 1) + 1;
  if (ElementTable(p + 1).BezierFlag == kBezierNetMark) GiveEndCopyItsNet(p + 1, p, dX, dY, dZ);
  RebuildNodeTree();
}

void MakeSweepBodySecondPart(float dX, float dY, float dZ, int32_t p) {
  SubtreeCount = 2;
  ClipRowCount = 4;
  ShiftTreeRecords(p + 2, 4);
  ShiftElementRows(p + 2, 4);
  CopyRowWithOffset(0, 1, p - 1, p + 2, 0, 0, 0);
  ChildCountOf(p + 2) = 3;
  CopyRowWithOffset(0, 1, p, p + 3, 0, 0, 0);
  CopyRowWithOffset(0, 3, p, p + 4, dX / 2, dY / 2, dZ / 2);
  CopyRowWithOffset(0, 2, p, p + 5, dX, dY, dZ);
  if (IsBezierProfile(p)) {
    MakeBezierSolidFromNode(p + 2);
  } else {
    MakeSolidFromNode(p + 2);
  }
  RebuildNodeTree();
}

bool SweepBodyPressTop(float x, float y) {
  if (EditModeStep == 2) EditModeStep = 3;
  if (EditModeStep == 1) {
    EditModeStep = 2;
    MarkClick(x, y);
    BasePointXTop = CursorModelX;
    BasePointYTop = CursorModelZ;
  }
  if (EditModeStep != 3) return true;
  MarkClick(x, y);
  const float dX = CursorModelX - BasePointXTop, dZ = CursorModelZ - BasePointYTop;
  const int32_t p = ToIndex(CurrentNode);
  const GridRowSession grid;  // the two nets go where SweepFits placed them
  if (!SweepFits(p)) return false;  // the mode stays: a further right press retries
  MakeSweepBodyFirstPart(dX, 0, dZ, p);
  MakeSweepBodySecondPart(dX, 0, dZ, p);
  ShowChangedModel();
  DrawElementFront(255, 0, 0, p + 1);
  DrawElementTop(255, 0, 0, p + 1);
  DrawElementSide(255, 0, 0, p + 1);
  PerspDragAngleX = PerspDragAngleY = PerspDragAngleZ = 0;
  HighlightElementPersp(p + 1);
  InputState = 0;
  EditMode = 0;
  return true;
}

void ArmSweepBody() {
  FinishPendingLine();
  ClearArmedModeMarks();
  ShowStatus("掃引体の作成を行なう（始点、終点右クリック指定）");
  EditModeStep = 1;
  EditMode = ModeCreateSweepBody;
}

}  // namespace selkirn
