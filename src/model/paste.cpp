#include "model/paste.h"

#include <algorithm>
#include <vector>

#include "model/clipboard.h"
#include "model/cut_record.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/row_placement.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"

namespace selkirn {

namespace {

// The solid the target member row belongs to, when rows are pasted after it
// (c = 0); 0 when they join none.
int32_t JoinedOwner(int32_t target, int32_t c) {
  if (c != 0 || ElementTable(target).ElementType != TypeMember) return 0;
  const int32_t owner = ParentRowOf(target);
  return owner > 0 && IsSolidNode(ElementTable(owner).ElementType) ? owner : 0;
}

// The copy/paste joins close the ring of a row that joins a Bezier
// cylinder, solid of revolution or sphere, whatever the row's own kind.
bool ClosesOnOwnerKind(int32_t owner) {
  const int32_t kind = ToIndex(MemberKindOf(owner));
  return kind >= KindBezierCylinderNode && kind <= KindBezierSphereNode;
}

// Whether a row joining the owner has its ring closed: the copy/paste mode
// goes by the owner's kind, a plain paste by the row's own member kind.
bool ClosesOnJoining(int32_t owner, float rowKind, bool byOwnerKind) {
  return byOwnerKind ? ClosesOnOwnerKind(owner) : ToIndex(rowKind) == KindClosedPolygon;
}

// The "*" a row carries as a member of a solid, keeping 12 characters.
void MarkAsMember(int32_t row) { MarkMemberName(ElementTable(row).Name); }

// The first pasted row g becomes a member when it lands in a solid: pasted
// after one of the solid's members (its ring closed as ClosesOnJoining
// says), or right behind a solid node.
void JoinFirstPastedRow(int32_t g, int32_t c, bool byOwnerKind) {
  if (const int32_t owner = JoinedOwner(ToIndex(CurrentNode), c)) {
    MarkAsMember(g);
    if (ClosesOnJoining(owner, MemberKindOf(g), byOwnerKind)) CloseRing(g);
  } else if (g - 1 >= 1 && IsSolidNode(ElementTable(g - 1).ElementType)) {
    MarkAsMember(g);
  }
}

// The open points of held row k: without the copy of its first point that
// closes a ring.
int32_t HeldOpenPoints(int32_t k) {
  const int32_t n = std::clamp(ToIndex(ClipPointTable(k, kHeaderSlot).Z), 0, kLastPointSlot);
  const bool closed = n >= 2 && SamePoint(ClipPointTable(k, 1), ClipPointTable(k, n));
  return closed ? n - 1 : n;
}

// Rows pasted after a ring of a Bezier solid become a ring of it, and the
// solid is made again from its rings: one plain row of the points its
// rings have, and no more rings than a net takes. Refused otherwise, so that
// no solid is left with a ring its net does not make.
bool JoinsBezierSolid(int32_t owner) {
  if (ElementTable(owner).CurveFlag != 1) return true;
  const int32_t members = MembersOf(owner);
  if (ClipHeldCount != 1 || ClipElementTable(1).ElementType > TypeMember || members + 1 > kMaxNetKnots)
    return Refuse(msg::kNetSizeUnfit);
  for (int32_t r = owner + 1; r <= owner + members; ++r)
    if (OpenPointsOf(r) != HeldOpenPoints(1)) return Refuse(msg::kPointCountsDiffer);
  return true;
}

// What the pasted rows need, checked before anything changes.
struct PastePlan {
  int32_t target = 0, n = 0, g = 0;
  float d = 0;
  int32_t c = 0;
  int32_t owner = 0;  // solid the first row joins, 0 none
};

bool PlanPaste(PastePlan& plan, bool ringByOwnerKind) {
  plan.n = ClipHeldCount;
  const int32_t target = plan.target;
  plan.g = target + std::max<int32_t>(CountSubtreeOfRow(target), 1);
  plan.d = TreeList(target).Level - ClipHeldTree(1).Level;
  plan.c = PastePlacement == 1 ? 1 : 0;
  plan.owner = JoinedOwner(target, plan.c);
  // A ring of a solid has no children: rows under it would stand among the
  // solid's rings.
  if (plan.c == 1 && ElementTable(target).ElementType == TypeMember) return Refuse(msg::kNotAsChild);
  if (!RowsFit(plan.n)) return false;
  for (int32_t k = 1; k <= plan.n; ++k) {
    const int32_t treeLevel = ToIndex(ClipHeldTree(k).Level + plan.d + plan.c);
    const int32_t rowLevel = ToIndex(ClipElementTable(k).TreeLevel + plan.d + plan.c);
    // Level 1 is the root's alone: nothing goes beside the root (pasted
    // after it), only under it.
    if (std::min(treeLevel, rowLevel) < 2) return Refuse(msg::kBadSelection);
    if (std::max(treeLevel, rowLevel) > kMaxTreeLevel) {
      return Refuse(msg::kTreeTooDeep);
    }
  }
  // A ring that closes on joining needs a free slot.
  const bool closes =
      plan.owner > 0 && ClosesOnJoining(plan.owner, ClipPointTable(1, kHeaderSlot).X, ringByOwnerKind);
  if (closes && ToIndex(ClipPointTable(1, kHeaderSlot).Z) >= kLastPointSlot) {
    return Refuse(msg::kRingFull);
  }
  return plan.owner == 0 || JoinsBezierSolid(plan.owner);
}

// Opens the gap and writes the tree records.
void OpenGap(const PastePlan& plan) {
  for (int32_t i = TreeRowCount; i >= plan.g; --i) TreeList(i + plan.n) = TreeList(i);
  ShiftElementRows(plan.g, plan.n);
  TreeRowCount = static_cast<int16_t>(TreeRowCount + plan.n);
  for (int32_t k = 1; k <= plan.n; ++k) {
    TreeRecord& t = TreeList(plan.g + k - 1);
    t = ClipHeldTree(k);
    t.Level += plan.d + static_cast<float>(plan.c);
  }
}

// Writes the record and point row of clipboard entry k into row r.
void WriteClipRow(int32_t k, int32_t r, float d, int32_t c) {
  ElementRecord& e = ElementTable(r);
  e = ClipElementTable(k);
  e.TreeLevel = static_cast<int16_t>(ToIndex(e.TreeLevel + d + c));
  const int32_t n = std::clamp(ToIndex(ClipPointTable(k, kHeaderSlot).Z), 0, kLastPointSlot);
  for (int32_t s = 0; s <= n; ++s) PointTable(r, s) = ClipPointTable(k, s);
  // A held clone's number stays given out: a step back may have taken the
  // count below it, and a new master must not take the number again.
  if ((e.CloneMark == kCloneMaster || e.CloneMark == kCloneInstance) && e.CloneNumber > CloneCount)
    CloneCount = e.CloneNumber;
}

// The counts of step 9: a group taking children, a solid taking a member
// (which stays where it was drawn).
void RaiseCounts(const PastePlan& plan) {
  if (plan.c == 1) {
    if (ElementTable(plan.target).ElementType == TypeGroup) ChildCountOf(plan.target) += 1;
    return;
  }
  if (plan.owner == 0) return;
  ChildCountOf(plan.owner) += 1;
  const int32_t first = plan.g;
  const Point3 drawn = DrawnPositionOf(first);
  ElementTable(first).ElementType = TypeMember;
  KeepJoinedRowInPlace(first, drawn);
  SolidNumberOf(first) = SolidNumberOf(plan.owner);
  TreeList(first).Text = ElementTable(first).Name.str();
  TreeList(first).Type = TypeMember;
}

// The pasted rows g..g+n-1 stand in place: the clone links follow them. A
// master that was cut out comes back as its clones' own; a copied master is
// a second master of its number and takes no clone from the one it copies.
void LinkPastedMasters(int32_t g, int32_t n, bool cutOut) {
  if (cutOut) {
    for (int32_t r = g; r < g + n; ++r) {
      const ElementRecord& e = ElementTable(r);
      const int32_t clone = ToIndex(e.CloneNumber);
      if (e.CloneMark == kCloneMaster && clone >= 1 && clone <= kLastClone)
        CloneLinkTable(clone) = platform::Variant(static_cast<double>(r));
    }
  }
  RebuildCloneLinkIndex();
}

}  // namespace

PutBack PutBackPendingCut() {
  if (ClipHeldKind != ClipboardKind::PendingCut) return PutBack::None;
  // The model as the cut found it, while nothing the cut changed was
  // changed since; otherwise the held rows go back one by one.
  if (RestoreModelBeforeCut()) {
    DropPendingCut();
    return PutBack::AsItStood;
  }
  const int32_t row = ToIndex(ClipCutRow);
  if (!ReinsertClipboardRows(row, ClipHeldCount)) return PutBack::None;
  ElementTable(row) = ClipCutFirstRecord;
  TreeList(row) = ClipCutFirstTree;
  const int32_t container = ToIndex(ClipCutLoweredRow);
  if (container > 0 && container < row) {
    const int16_t type = ElementTable(container).ElementType;
    if (IsSolidNode(type) || type == TypeGroup) ChildCountOf(container) += 1;
    // A member cut out was held naming no solid; back in, it names its own.
    if (IsSolidNode(type) && ClipCutFirstRecord.ElementType == TypeMember)
      SolidNumberOf(row) = SolidNumberOf(container);
  }
  LinkPastedMasters(row, ClipHeldCount, true);
  DropPendingCut();
  return PutBack::RowsOnly;
}

namespace {

bool HasClipboard() { return ClipHeldKind != ClipboardKind::Empty && ClipHeldCount >= 1; }

// Whether a plain paste may go to the target: a row of the model, and no
// solid, map face or group into a solid (its node or a member row).
bool PlainPasteTargetTakes(int32_t target) {
  if (!IsModelRow(target)) return Refuse(msg::kBadSelection);
  const int16_t type = ElementTable(target).ElementType;
  if (ClipElementTable(1).ElementType >= 20 && (IsSolidNode(type) || type == TypeMember)) {
    return Refuse(msg::kNotAsChild);
  }
  return true;
}

// Which held rows become solids of their own (entry k for clipboard row k).
using OwnSolids = std::vector<char>;

// Rows that carry a solid number of their own: grid and Bezier solid heads,
// and outlines with a net of their own.
bool NumbersASolid(const ElementRecord& e, float memberKind) {
  return IsSolidNode(e.ElementType) || CarriesOwnNet(e, memberKind);
}
bool HeldNumbersASolid(int32_t k) { return NumbersASolid(ClipElementTable(k), ClipPointTable(k, kHeaderSlot).X); }
bool HeldOwnsANet(int32_t k) { return CarriesOwnNet(ClipElementTable(k), ClipPointTable(k, kHeaderSlot).X); }

// The held solid rows a plain paste must give numbers of their own: those
// whose number still names a solid of the model (the source of a copy, or an
// earlier paste of the same rows), all of them once the model they came from
// was replaced, a number the model has not given out (a step back took the
// solid that had it away, and the next new solid gets it), and a net whose
// record no longer holds what was copied with it or whose rows a solid of
// the model took meanwhile (a new net may take the rows of a deleted solid
// that waits in the clipboard). Rows that were taken out keep their solid.
OwnSolids SolidsNeedingOwnNumber() {
  const ModelGridRows inUse;
  std::vector<char> standing(kLastSolid + 1, 0);
  for (int32_t r = 2; r <= ToIndex(RowCount); ++r) {
    if (!NumbersASolid(ElementTable(r), MemberKindOf(r))) continue;
    const int32_t s = ToIndex(SolidNumberOf(r));
    if (s >= 0 && s <= kLastSolid) standing[static_cast<size_t>(s)] = 1;
  }
  OwnSolids own(static_cast<size_t>(ClipHeldCount) + 1, 0);
  for (int32_t k = 1; k <= ClipHeldCount; ++k) {
    if (!HeldNumbersASolid(k)) continue;
    const int32_t s = ToIndex(ClipHeldSolidNumber(k));
    const float slot = ClipHeldCloneSlot(k);
    if (ClipHeldFromEarlierModel || s < 1 || s > kLastSolid || s > ToIndex(SolidCounterCopy) ||
        standing[static_cast<size_t>(s)] ||
        (HeldOwnsANet(k) && slot >= 1 && (!SolidMatchesCloneSlot(s, slot) || inUse.Hold(SolidTable(s))))) {
      own[static_cast<size_t>(k)] = 1;
    } else {
      standing[static_cast<size_t>(s)] = 1;  // a second held row of that solid gets its own
    }
  }
  return own;
}

// Whether the new solid numbers and nets of the rows in `own` fit; a net
// needs the clone slot its copy saved it under.
bool NewSolidsFit(const OwnSolids& own) {
  int32_t solids = 0;
  std::vector<int32_t> nets;  // in the order GiveOwnSolids makes them
  for (int32_t k = 1; k <= ClipHeldCount; ++k) {
    if (!own[static_cast<size_t>(k)]) continue;
    ++solids;
    if (!HeldOwnsANet(k)) continue;
    const int32_t slot = ToIndex(ClipHeldCloneSlot(k));
    if (slot < 1 || slot > ToIndex(CloneSlotCounter)) return Refuse(msg::kCloneBufferFull);
    nets.push_back(std::max(ToIndex(SolidCloneBuffer(slot).Rows), 0));
  }
  if (ToIndex(SolidCounterCopy) + solids > kLastSolid) return Refuse(msg::kSolidsFull);
  return GridHasRoomFor(nets);
}

// Every held solid row, for the copy/paste mode, which numbers them all afresh.
OwnSolids AllHeldSolids() {
  OwnSolids own(static_cast<size_t>(ClipHeldCount) + 1, 0);
  for (int32_t k = 1; k <= ClipHeldCount; ++k) own[static_cast<size_t>(k)] = HeldNumbersASolid(k);
  return own;
}

// Whether the copy/paste mode's new solid numbers and nets fit; its Bezier
// solids need the clone slots that only a copy for pasting names.
bool CopiedSolidsFit() {
  for (int32_t k = 1; k <= ClipHeldCount; ++k)
    if (ClipElementTable(k).ElementType == TypeBezierSolid && ClipHeldKind != ClipboardKind::ForPaste)
      return Refuse(msg::kNoPasteCopy);
  return NewSolidsFit(AllHeldSolids());
}

// Gives each pasted solid row in `own` (rows g.., clipboard entries 1..n) a
// new number, shared by a solid's members, and a net its own record and
// control rows from the clone slot its copy saved it under.
void GiveOwnSolids(int32_t g, int32_t n, const OwnSolids& own) {
  for (int32_t k = 1; k <= n; ++k) {
    if (!own[static_cast<size_t>(k)]) continue;
    const int32_t r = g + k - 1;
    const float s = GiveOutSolidNumber();
    const int32_t members =
        IsSolidNode(ElementTable(r).ElementType) ? std::clamp(ToIndex(ChildCountOf(r)), 0, g + n - 1 - r) : 0;
    for (int32_t m = r; m <= r + members; ++m) SolidNumberOf(m) = s;
    if (HeldOwnsANet(k)) RestoreSolidFromCloneBuffer(s, ClipHeldCloneSlot(k));
  }
}

}  // namespace

void PasteRowsFromClipboard(double gap, double count, double d, double c) {
  const int32_t g = ToIndex(gap), n = ToIndex(count), ci = ToIndex(c);
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t r = g + k - 1;
    WriteClipRow(k, r, static_cast<float>(d), ci);
    // A Bezier solid copied for pasting names a clone slot in its header:
    // the row takes its solid number back.
    if (ClipHeldKind == ClipboardKind::ForPaste && ElementTable(r).ElementType == TypeBezierSolid)
      SolidNumberOf(r) = ClipHeldSolidNumber(k);
  }
  JoinFirstPastedRow(g, ci, false);
}

void PasteCopiedRowsFromClipboard(double gap, double count, double d, double c) {
  const int32_t g = ToIndex(gap), n = ToIndex(count), ci = ToIndex(c);
  for (int32_t k = 1; k <= n; ++k) WriteClipRow(k, g + k - 1, static_cast<float>(d), ci);
  GiveOwnSolids(g, n, AllHeldSolids());
  JoinFirstPastedRow(g, ci, true);
}

bool ReinsertClipboardRows(double sourceRow, double count) {
  const int32_t source = ToIndex(sourceRow), m = ToIndex(count);
  // Never at the root or past the end of the model.
  if (source <= 1 || source > ToIndex(RowCountVar) + 1 || m < 1 || m > ClipHeldCount) return false;
  if (!RowsFit(m)) return false;
  for (int32_t v = ToIndex(RowCountVar); v >= source; --v) TreeList(v + m) = TreeList(v);
  ShiftElementRows(source, m);
  for (int32_t k = 1; k <= m; ++k) {
    TreeList(source + k - 1) = ClipHeldTree(k);
    WriteClipRow(k, source + k - 1, 0, 0);
  }
  TreeRowCount = static_cast<int16_t>(ToIndex(RowCount));
  return true;
}

bool PasteSubtree() {
  if (!HasClipboard()) return false;
  const GridRowSession grid;  // the new nets go where the check places them
  PastePlan plan;
  plan.target = ToIndex(CurrentNode);
  const OwnSolids own = SolidsNeedingOwnNumber();
  if (!PlainPasteTargetTakes(plan.target) || !PlanPaste(plan, false) || !NewSolidsFit(own)) {
    PutBackPendingCut();
    return false;
  }
  const bool cutOut = ClipHeldKind == ClipboardKind::PendingCut;
  OpenGap(plan);
  PasteRowsFromClipboard(plan.g, plan.n, plan.d, plan.c);
  GiveOwnSolids(plan.g, plan.n, own);
  RaiseCounts(plan);
  LinkPastedMasters(plan.g, plan.n, cutOut);
  DropPendingCut();  // placed: a later refusal has nothing to put back
  return true;
}

bool PasteCopiedSubtree() {
  if (!HasClipboard()) return false;
  const GridRowSession grid;
  PastePlan plan;
  plan.target = ToIndex(CurrentNode);
  if (!IsModelRow(plan.target)) {
    return Refuse(msg::kBadSelection);
  }
  const int16_t targetType = ElementTable(plan.target).ElementType;
  if (IsSolidNode(targetType) || (targetType == TypeMember && ClipElementTable(1).ElementType >= 20)) {
    Refuse(msg::kNotAsChild);
    CopyPasteMode = 0;
    CloneGridLastRow = 0;
    CloneGridNewLastRow = 0;
    return false;
  }
  if (!CopiedSolidsFit()) return false;
  if (!PlanPaste(plan, true)) return false;
  OpenGap(plan);
  PasteCopiedRowsFromClipboard(plan.g, plan.n, plan.d, plan.c);
  RaiseCounts(plan);
  LinkPastedMasters(plan.g, plan.n, false);
  DropPendingCut();
  return true;
}

}  // namespace selkirn
