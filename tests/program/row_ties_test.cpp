// Random sequences of the commands that add, remove and move rows, run as
// the user runs them on a small model: lines, polygons, circles and spheres
// drawn, rows deleted and nodes added in the tree window, rows cut and
// pasted (連続移動), copied and pasted (複写/貼付, 子含複写/子含貼付) as
// child or after, models and parts appended, clones made, steps back and
// forward, a Bezier solid released (解除) and made again (Be立体化), and
// refusals of each kind. After every command the model's ties
// hold: every value that names a row names one of the model or none, and
// the tree shows CurrentNode's node selected (none for none), with ItemNo
// and 立体No naming it; the red mark stands on 現在選行 when it names a line
// or ring, on no other row, and the views show what a redraw shows; every
// clone link leads to a master of its number, and a clone whose number has
// a master shows one; each Bezier solid's rings are the knots of its net;
// no row's tree level is more than one above the row before it; a step
// back and forward give the saved model from before and after the command
// byte for byte, with the selection (model/selection_state.h) and its red
// mark as the command found and left them; a refusal changes nothing, is
// no step and leaves the pick as the refused press found it; 解除 and
// Be立体化 give back the solid's rings point for point and a net of the
// same size (the same net, to the last digit or two, for a solid made from
// its rings). A failure names
// the seed and the commands that led to it: ROW_TIES_FIRST_SEED=n runs the
// sequences from seed n, and ROW_TIES_SHOW=1 lists the rows with the tie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editing/undo_history.h"
#include "files/open_save_window.h"
#include "interaction/picked_row.h"
#include "geometry/nets.h"
#include "model/row_ops.h"
#include "model/selection_state.h"
#include "model/row_placement.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "tree/form35.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

namespace pt = platform::testing;
namespace ts = testing_support;

enum class Kind {
  Line,
  Polygon,
  Circle,
  Sphere,
  Delete,
  AddNode,
  MoveRows,          // 連続移動: a cut and its paste, as child or after
  CopyRows,          // 複写/貼付
  CopySubtree,       // 子含複写 and 子含貼付
  AppendModel,       // 追加読込 of a model file
  AppendPart,        // 追加読込 of a part file
  MakeClone,         // 親ｸﾛｰﾝ and 子ｸﾛｰﾝ
  ReleaseAndRemake,  // 解除 and Be立体化 of a Bezier solid
  StepBack,
  StepForward,
  RefuseRootClick,   // a click on the root: "選定不適切"
  RefuseRootDelete,  // 削除 of the root
  RefuseCopyOntoClone,
  RefuseSolidIntoRing,     // 子含貼付 of a solid as a child of a ring: "子にできません。"
  RefuseCutIntoRing,       // 連続移動 of a solid onto a ring as its child, then 中止
  RefuseDamagedAppend,     // 追加読込 of a damaged file
  RefuseStepPastTheEnds,   // "これ以上戻れません", "これ以上進めません！"
};

const char* NameOf(Kind k) {
  static const char* const names[] = {"line", "polygon", "circle", "sphere", "delete", "add node", "move rows",
                                      "copy rows", "copy subtree", "append model", "append part", "make clone",
                                      "release and remake", "step back", "step forward", "refuse root click",
                                      "refuse root delete", "refuse copy onto clone", "refuse solid into ring", "refuse cut into ring",
                                      "refuse damaged append", "refuse step past the ends"};
  return names[static_cast<int>(k)];
}

constexpr Kind kAllKinds[] = {
    Kind::Line,           Kind::Polygon,          Kind::Circle,          Kind::Sphere,
    Kind::Delete,         Kind::AddNode,          Kind::MoveRows,        Kind::CopyRows,
    Kind::CopySubtree,    Kind::AppendModel,      Kind::AppendPart,      Kind::MakeClone,
    Kind::ReleaseAndRemake,
    Kind::StepBack,       Kind::StepForward,      Kind::RefuseRootClick, Kind::RefuseRootDelete,
    Kind::RefuseCopyOntoClone, Kind::RefuseSolidIntoRing, Kind::RefuseCutIntoRing, Kind::RefuseDamagedAppend,
    Kind::RefuseStepPastTheEnds,
};

// Command kinds left out until the mend they wait for is in: a refused
// paste of a cut puts the cut back as it was.
const std::set<Kind> kKindsAwaitingTheirMend = {};

bool IsRefusal(Kind k) { return k >= Kind::RefuseRootClick; }

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSequences = 15;
#else
constexpr int kSequences = 60;
#endif
constexpr int kCommandsPerSequence = 20;

platform::PictureBox& Top() { return Form1.Picture1; }

std::string g_clicked;  // the rows the last command clicked in the tree, for the failure's log
void ClickNode(int32_t row) {
  g_clicked += " " + std::to_string(row);
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(row));
}
void FileMenu(int16_t item, const std::string& name) {
  pt::OnModal("frmOpenSave", [name](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, name);
    pt::Click(frmOpenSave.cmdOpenSave(0));
  });
  pt::Click(Form1.mnuFileItem(item));
}
std::string Saved() { return ts::SavedModelBytes("C:\\ties_now.txt"); }

// The selection with the row its red mark stands on (drawn whenever the
// views take it) and its boxes, as a step gives it back.
struct Shown {
  SelectionState values;
  std::string boxes;
  bool operator==(const Shown&) const = default;
};
Shown ShownNow() {
  return {TakeSelection(), Form1.Text9.Text() + " " + Form1.Text10.Text()};
}
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  const SelectionState& v = s.values;
  return os << "row " << v.selectedRow << " point " << v.selectedPoint << " solid " << v.currentRow << " view "
            << v.selectionView << " node " << v.currentNode << " clicked " << v.lastClickedNode << " walk "
            << v.subtreeStartRow << " mark on " << v.markedRow << " boxes " << s.boxes;
}
// The pick alone, which a refusal leaves as it found it.
Shown PickOf(Shown s) {
  s.values.currentNode = s.values.lastClickedNode = s.values.subtreeStartRow = 0;
  s.values.markedRow = 0;
  return s;
}

// The selection as the press that begins the command's step found it, and
// as the press that is refused found it.
Shown g_stepFrom, g_refusedFrom;
void StepStarts() { g_stepFrom = ShownNow(); }
void RefusalStarts() { g_refusedFrom = ShownNow(); }

// As the makers compute them, to the last digit or two.
bool NearPoint(const Point3& a, const Point3& b) {
  const auto off = [](float x, float y) { return std::abs(x - y) > 1e-3f * std::max(1.0f, std::abs(x)); };
  return !off(a.X, b.X) && !off(a.Y, b.Y) && !off(a.Z, b.Z);
}

// The broken tie, empty when every one holds.
std::string BrokenTie() {
  const int32_t rows = ToIndex(RowCount);
  std::ostringstream broken;
  for (const FollowedRow& value : FollowedRows()) {
    const int32_t r = value.row();
    const int32_t last = value.kind == RowReference::Place ? rows + 1 : rows;
    if (r < -1 || r > last) broken << value.name << " names row " << r << " of " << rows << "; ";
  }
  // The tree shows selected the node the next tree command takes.
  const platform::TreeNode* shown = TreeViewForm.TreeView1.SelectedItem();
  if ((shown ? shown->Index() : 0) != ToIndex(CurrentNode))
    broken << "the tree shows node " << (shown ? shown->Index() : 0) << " selected, CurrentNode " << CurrentNode << "; ";
  // ItemNo names that node, 立体No a solid node's number.
  const int32_t h = shown ? shown->Index() : 0;
  if (TreeViewForm.Text1.Text() != (h ? std::to_string(h) : "Text1"))
    broken << "ItemNo shows " << TreeViewForm.Text1.Text() << " beside node " << h << "; ";
  if (h && IsModelRow(h) && IsSolidNode(ElementTable(h).ElementType) &&
      TreeViewForm.Text5.Text() != platform::SingleToText(SolidNumberOf(h)))
    broken << "立体No shows " << TreeViewForm.Text5.Text() << " beside solid node " << h << "; ";
  // The red mark stands on 現在選行 when it names a line or ring, and on
  // no other row; the views show what a redraw shows with the mark.
  const int32_t picked = ToIndex(SelectedRow);
  if (PickedLineMarked && MarkedRow != picked)
    broken << "the red mark stands on row " << MarkedRow << ", 現在選行 " << picked << "; ";
  const bool markable = picked >= 2 && picked <= rows && ElementTable(picked).ElementType <= TypeMember;
  if (markable && ViewsTakeTheMark() && !(PickedLineMarked && PickedLinePerspMarked && MarkedRow == picked))
    broken << "no red mark on 現在選行 " << picked << "; ";
  const std::string unlike = ts::ViewsUnlikeAFreshRedraw();
  if (!unlike.empty()) broken << "the " << unlike << " views show what a redraw does not; ";
  for (int32_t i = 1; i <= kLastClone; ++i) {
    if (CloneLinkTable(i).IsEmpty()) continue;
    const int32_t m = ToIndex(CloneLinkTable(i).ToDouble());
    if (m < 2 || m > rows || ElementTable(m).CloneMark != kCloneMaster || ToIndex(ElementTable(m).CloneNumber) != i)
      broken << "clone link " << i << " leads to row " << m << "; ";
  }
  for (int32_t r = 2; r <= rows; ++r) {
    const ElementRecord& e = ElementTable(r);
    const int16_t above = r == 2 ? int16_t(1) : ElementTable(r - 1).TreeLevel;  // the root's level is 1
    if (e.TreeLevel > above + 1 || e.TreeLevel < 2)
      broken << "row " << r << " at level " << e.TreeLevel << " after " << above << "; ";
    if (e.CloneMark == kCloneInstance && CloneMasterOf(r, RowOneLink::Refuse) == 0) {
      for (int32_t m = 2; m <= rows; ++m)
        if (ElementTable(m).CloneMark == kCloneMaster && ElementTable(m).CloneNumber == e.CloneNumber)
          broken << "clone " << r << " shows nothing beside master " << m << "; ";
    }
    // A solid made from its rings (Be立体化, kind 11); the primitives make
    // their nets from the shape itself, their rings the template placed.
    if (e.ElementType != TypeBezierSolid || e.CurveFlag != 1 || ToIndex(MemberKindOf(r)) != KindBezierSolidNode)
      continue;
    const int32_t s = ToIndex(SolidNumberOf(r));
    if (s < 1 || s > kLastSolid) {
      broken << "Bezier solid " << r << " names solid " << s << "; ";
      continue;
    }
    const SolidRecord& solid = SolidTable(s);
    const int32_t g0 = ToIndex(solid.FirstGridRow), points = PointSlotsOf(r + 1);
    for (int32_t k = 1; k <= MembersOf(r); ++k)
      for (int32_t p = 1; p <= points && KnotControlIndex(p) <= ToIndex(solid.Columns); ++p) {
        const Point3 knot = ControlGrid(g0 + KnotControlIndex(k) - 1, KnotControlIndex(p));
        const Point3 ring = PointTable(r + k, p);
        if (!NearPoint(knot, ring)) {
          broken << "Bezier solid " << r << ": ring " << r + k << " point " << p << " is off its net (" << ring.X
                 << " " << ring.Y << " " << ring.Z << " against " << knot.X << " " << knot.Y << " " << knot.Z << "); ";
          k = MembersOf(r);
          break;
        }
      }
  }
  // ROW_TIES_SHOW=1 lists the rows with a broken tie.
  if (!broken.str().empty() && std::getenv("ROW_TIES_SHOW")) {
    for (int32_t r = 1; r <= rows; ++r)
      broken << "\n  " << r << " " << ElementTable(r).Name.str() << " type " << ElementTable(r).ElementType
             << " level " << ElementTable(r).TreeLevel << " kind " << MemberKindOf(r) << " solid " << SolidNumberOf(r);
  }
  return broken.str();
}

// A Bezier solid's rings (where each row is drawn, and its points) and its
// net (the node's place, the net's size and points).
struct SolidShape {
  std::vector<Point3> ringPlaces, ringPoints;
  std::vector<int32_t> ringSizes;
  Point3 place;
  int32_t rows = 0, columns = 0;
  std::vector<Point3> net;
};

SolidShape ShapeOf(int32_t node) {
  SolidShape shape;
  shape.place = ElementTable(node).Position;
  for (int32_t r = node + 1; r <= node + MembersOf(node); ++r) {
    shape.ringPlaces.push_back(DrawnPositionOf(r));
    shape.ringSizes.push_back(PointSlotsOf(r));
    for (int32_t p = 1; p <= PointSlotsOf(r); ++p) shape.ringPoints.push_back(PointTable(r, p));
  }
  const int32_t s = ToIndex(SolidNumberOf(node));
  if (s < 1 || s > kLastSolid) return shape;
  const SolidRecord& solid = SolidTable(s);
  shape.rows = ToIndex(solid.Rows), shape.columns = ToIndex(solid.Columns);
  for (int32_t g = ToIndex(solid.FirstGridRow); g >= 1 && g <= ToIndex(solid.LastGridRow); ++g)
    for (int32_t c = 1; c <= shape.columns && c <= kLastGridColumn; ++c) shape.net.push_back(ControlGrid(g, c));
  return shape;
}

bool SamePoints(const std::vector<Point3>& a, const std::vector<Point3>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SamePoint(a[i], b[i])) return false;
  return true;
}

// What differs between the solid before 解除 and after Be立体化, empty
// when it came back; `ownNet` for a solid whose net its rings made.
std::string UnlikeRemade(const SolidShape& before, const SolidShape& after, bool ownNet) {
  std::ostringstream unlike;
  if (before.ringSizes != after.ringSizes) unlike << "the rings' point counts; ";
  else if (!SamePoints(before.ringPlaces, after.ringPlaces) || !SamePoints(before.ringPoints, after.ringPoints))
    unlike << "the rings' points; ";
  if (!NearPoint(before.place, after.place)) unlike << "the solid's place; ";
  if (before.rows != after.rows || before.columns != after.columns)
    unlike << "the net of " << before.rows << " x " << before.columns << " made " << after.rows << " x "
           << after.columns << "; ";
  else if (ownNet)
    for (size_t i = 0; i < before.net.size() && i < after.net.size(); ++i)
      if (!NearPoint(before.net[i], after.net[i])) {
        const Point3 &a = before.net[i], &b = after.net[i];
        unlike << "net point " << i << " (" << a.X << " " << a.Y << " " << a.Z << " made " << b.X << " " << b.Y << " "
               << b.Z << "); ";
        break;
      }
  return unlike.str();
}

class RowTies : public ::testing::Test {
 protected:
  // The files the sequences append: the mixed model with a clone of its
  // grid solid (2 a line, 3 the clone, 4 the grid solid with rings 5..7, 8
  // the Bezier solid with rings 9..11), its two solids as parts, and a
  // damaged copy of the model.
  static void SetUpTestSuite() {
    ts::StartProgramForTest("ties");
    ts::CentreViewsAtOrigin();
    ts::BuildMixedModel();
    TreeViewForm.Show();
    MakeClone(4, 3);
    FileMenu(4, "mix.txt");  // 名前付け保存
    ClickNode(4);
    FileMenu(6, "grid.txt");  // 部品保存
    ClickNode(8);
    FileMenu(6, "bez.txt");
    const std::string model = Saved();
    std::ofstream(platform::MapPath("C:\\bad.txt"), std::ios::binary) << model.substr(0, model.size() / 2);
    ASSERT_EQ(pt::Messages(), std::vector<std::string>{});
  }

  static void MakeClone(int32_t master, int32_t row) {
    ClickNode(master);
    StepStarts();
    const int16_t position = UndoPosition;
    pt::Click(TreeViewForm.Command10);  // 親ｸﾛｰﾝ
    ClickNode(row);
    if (UndoPosition == position) StepStarts();  // a master already: 子ｸﾛｰﾝ's is the only step
    pt::Click(TreeViewForm.Command27);  // 子ｸﾛｰﾝ
    if (!Form35.Visible()) return;      // refused
    pt::Type(Form35.Text1, "50");
    pt::Type(Form35.Text2, "0");
    pt::Type(Form35.Text3, "-30");
    pt::Click(Form35.Command1);
  }

  int32_t AnyRow(int32_t from = 2) {
    const int32_t last = std::min<int32_t>(ToIndex(RowCount), TreeViewForm.TreeView1.Count());
    if (last < from) return std::min(last, 1);
    return std::uniform_int_distribution<int32_t>(from, last)(rng_);
  }
  // A row of the kind, 0 when the model has none.
  int32_t RowWhere(bool (*wanted)(int32_t)) {
    std::vector<int32_t> rows;
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r)
      if (wanted(r)) rows.push_back(r);
    if (rows.empty()) return 0;
    return rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(rng_)];
  }
  // Whether a paste of rows (a node among them or not) onto the row is
  // taken: no node into a solid, nothing under a ring, no ring more in a
  // Bezier solid.
  static bool PasteTakes(int32_t target, bool node) {
    if (!IsModelRow(target) || target < 2) return false;
    const int16_t type = ElementTable(target).ElementType;
    if (type == TypeMember) return false;
    return !(node && IsSolidNode(type));
  }
  float AnyPlace(float spread) { return std::uniform_real_distribution<float>(-spread, spread)(rng_); }
  void Placement() { pt::Click(rng_() % 2 ? TreeViewForm.Option1 : TreeViewForm.Option2); }

  void DrawPoints(platform::CommandButton& button, int n) {
    const float cx = Top().ScaleWidth() / 2, cy = Top().ScaleHeight() / 2;
    pt::Click(button);
    StepStarts();
    for (int i = 0; i < n; ++i) ts::PlacePoint(Top(), cx + AnyPlace(90), cy + AnyPlace(90));
    pt::Click(Form1.Command43);  // Ｏｋ
  }
  void DrawRound(platform::CommandButton& button) {
    const float x = Top().ScaleWidth() / 2 + AnyPlace(80), y = Top().ScaleHeight() / 2 + AnyPlace(80);
    pt::Click(button);
    StepStarts();
    pt::Drag(Top(), platform::LeftButton, 0, x, y, x + 8 + std::abs(AnyPlace(20)), y);
    ts::Press(Top(), platform::RightButton, x, y);
  }

  void Run(Kind k) {
    switch (k) {
      case Kind::Line: return DrawPoints(Form1.Command36, 2 + int(rng_() % 3));
      case Kind::Polygon: return DrawPoints(Form1.Command40, 3 + int(rng_() % 2));
      case Kind::Circle: return DrawRound(Form1.Command44);
      case Kind::Sphere: return DrawRound(Form1.Command47);
      case Kind::Delete: return ClickNode(AnyRow()), StepStarts(), pt::Click(TreeViewForm.Command6);
      case Kind::AddNode: return ClickNode(AnyRow()), Placement(), StepStarts(), pt::Click(TreeViewForm.Command7);
      case Kind::MoveRows:
      case Kind::CopyRows: {
        Placement();
        pt::Click(k == Kind::MoveRows ? TreeViewForm.Command2 : TreeViewForm.Command1);
        const int32_t source = AnyRow();
        const bool node = ElementTable(source).ElementType >= TypeSolid;
        if (k == Kind::MoveRows) StepStarts();  // the cut begins the step
        ClickNode(source);
        // The cut pasted where the paste takes it; a refused paste of a cut
        // is RefuseCutIntoRing's.
        int32_t target = AnyRow();
        for (int tries = 0; k == Kind::MoveRows && tries < 20 && !PasteTakes(target, node); ++tries) target = AnyRow();
        if (k == Kind::MoveRows && !PasteTakes(target, node)) target = 2;
        if (k == Kind::CopyRows) StepStarts();
        ClickNode(target);
        return pt::Click(TreeViewForm.Command3);  // 中止
      }
      case Kind::CopySubtree:
        ClickNode(AnyRow()), pt::Click(TreeViewForm.Command4);
        return ClickNode(AnyRow()), Placement(), StepStarts(), pt::Click(TreeViewForm.Command5);
      case Kind::AppendModel: return FileMenu(3, "mix.txt");
      case Kind::AppendPart: return FileMenu(3, rng_() % 2 ? "grid.txt" : "bez.txt");
      case Kind::MakeClone: {
        const int32_t master = RowWhere([](int32_t r) { return IsSolidNode(ElementTable(r).ElementType); });
        const int32_t row = RowWhere([](int32_t r) {
          return ElementTable(r).ElementType == TypeElement && ElementTable(r).CloneMark == 0 &&
                 ElementTable(r).TreeLevel == 2;
        });
        if (master != 0 && row != 0) MakeClone(master, row);
        return;
      }
      case Kind::ReleaseAndRemake: {
        // Clone masters among them, and solids with a plain row after their
        // rings (子含貼付 onto the node), which both commands refuse.
        const int32_t node = RowWhere([](int32_t r) {
          const ElementRecord& e = ElementTable(r);
          return e.ElementType == TypeBezierSolid && e.CurveFlag == 1 && MembersOf(r) >= 3;
        });
        if (node == 0) return;
        const bool ownNet = ToIndex(MemberKindOf(node)) == KindBezierSolidNode;
        const SolidShape before = ShapeOf(node);
        const std::string model = Saved();
        const int16_t steps = UndoNewest;
        ClickNode(node), StepStarts(), pt::Click(TreeViewForm.Command21);  // 解除
        const bool refused = !pt::Messages().empty();
        ClickNode(node), pt::Click(TreeViewForm.Command14);  // Be立体化
        if (!refused) remade_ = UnlikeRemade(before, ShapeOf(node), ownNet);
        else if (Saved() != model || UndoNewest != steps) remade_ = "the refusals changed the model or made a step";
        return;
      }
      case Kind::StepBack: return pt::Click(Form1.Command42);
      case Kind::StepForward: return pt::Click(Form1.Command41);
      case Kind::RefuseRootClick: return ClickNode(1);
      case Kind::RefuseRootDelete: return ClickNode(1), pt::Click(TreeViewForm.Command6);
      case Kind::RefuseCopyOntoClone: {
        const int32_t clone = RowWhere([](int32_t r) { return ElementTable(r).CloneMark == kCloneInstance; });
        if (clone == 0) return;
        pt::Click(TreeViewForm.Command1);
        ClickNode(AnyRow());
        RefusalStarts();
        ClickNode(clone);
        return pt::Click(TreeViewForm.Command3);
      }
      case Kind::RefuseSolidIntoRing:
      case Kind::RefuseCutIntoRing: {
        const int32_t solid = RowWhere([](int32_t r) { return IsSolidNode(ElementTable(r).ElementType); });
        int32_t ring = RowWhere([](int32_t r) { return ElementTable(r).ElementType == TypeMember; });
        if (solid == 0 || ring == 0 || (ring > solid && ring <= solid + MembersOf(solid))) return;
        pt::Click(TreeViewForm.Option1);  // 子に配置
        if (k == Kind::RefuseSolidIntoRing) {
          ClickNode(solid), pt::Click(TreeViewForm.Command4);
          return ClickNode(ring), RefusalStarts(), pt::Click(TreeViewForm.Command5);
        }
        pt::Click(TreeViewForm.Command2);
        RefusalStarts();  // the cut the refused paste puts back
        ClickNode(solid);
        // A ring of another solid, where it stands once the cut is taken.
        ring = RowWhere([](int32_t r) { return ElementTable(r).ElementType == TypeMember; });
        if (ring != 0) ClickNode(ring);
        return pt::Click(TreeViewForm.Command3);
      }
      case Kind::RefuseDamagedAppend: return FileMenu(3, "bad.txt");
      case Kind::RefuseStepPastTheEnds: {
        const bool back = UndoPosition == 0;
        if (!back && UndoPosition != UndoNewest) return;
        return pt::Click(back ? Form1.Command42 : Form1.Command41);
      }
    }
  }

  std::mt19937 rng_;
  std::string remade_;  // what 解除 and Be立体化 did not give back
};

TEST_F(RowTies, HoldAfterEveryCommandOfRandomSequences) {
  std::vector<Kind> kinds;
  for (Kind k : kAllKinds)
    if (!kKindsAwaitingTheirMend.contains(k)) kinds.push_back(k);
  int commands = 0;
  const int first = std::getenv("ROW_TIES_FIRST_SEED") ? std::atoi(std::getenv("ROW_TIES_FIRST_SEED")) : 1;
  for (int seed = first; seed < first + kSequences; ++seed) {
    rng_.seed(uint32_t(seed));
    ts::StartFreshProgram();
    ts::CentreViewsAtOrigin();
    TreeViewForm.Show();
    FileMenu(2, "mix.txt");  // 開く
    pt::ClearBoxes();
    std::string log = "開く mix.txt";
    for (int i = 0; i < kCommandsPerSequence; ++i, ++commands) {
      const Kind k = kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(rng_)];
      const std::string before = Saved();
      const int16_t newest = UndoNewest, position = UndoPosition;
      g_clicked.clear();
      StepStarts();
      RefusalStarts();
      remade_.clear();
      Run(k);
      log += std::string(", ") + NameOf(k) + (g_clicked.empty() ? "" : " (rows" + g_clicked + ")");
      pt::ClearBoxes();
      const std::string where = "seed " + std::to_string(seed) + ", after: " + log;
      ASSERT_EQ(BrokenTie(), "") << where;
      ASSERT_EQ(remade_, "") << "解除 and Be立体化 gave back another solid; " << where;
      const std::string after = Saved();
      const Shown shownAfter = ShownNow();
      if (IsRefusal(k)) {
        ASSERT_EQ(PickOf(shownAfter), PickOf(g_refusedFrom)) << "a refusal changed the pick; " << where;
        ASSERT_EQ(after, before) << "a refusal changed the model; " << where;
        ASSERT_EQ(UndoNewest, newest) << "a refusal made a step; " << where;
        ASSERT_EQ(UndoPosition, position) << "a refusal made a step; " << where;
        continue;
      }
      // The steps the command made (a clone takes two, 親ｸﾛｰﾝ and 子ｸﾛｰﾝ),
      // while the history has not dropped older steps for them: once it is
      // full, the count no longer tells how many were made.
      const int steps = UndoPosition - position;
      if (after == before || k == Kind::StepBack || k == Kind::StepForward || steps < 1 ||
          newest + steps >= UndoLimit)
        continue;
      for (int s = 0; s < steps; ++s) pt::Click(Form1.Command42);
      ASSERT_EQ(Saved(), before) << "the step back; " << where;
      ASSERT_EQ(ShownNow(), g_stepFrom) << "the selection after the step back; " << where;
      ASSERT_EQ(BrokenTie(), "") << "after the step back; " << where;
      for (int s = 0; s < steps; ++s) pt::Click(Form1.Command41);
      ASSERT_EQ(Saved(), after) << "the step forward; " << where;
      ASSERT_EQ(ShownNow(), shownAfter) << "the selection after the step forward; " << where;
      ASSERT_EQ(BrokenTie(), "") << "after the step forward; " << where;
      ASSERT_EQ(pt::Messages(), std::vector<std::string>{}) << where;
    }
  }
  std::cout << "[ RowTies  ] " << kSequences << " sequences, " << commands << " commands\n";
}

}  // namespace
}  // namespace selkirn
