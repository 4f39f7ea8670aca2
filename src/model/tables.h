// The model store: every table, record, code and counter of the document.
//
// The whole model lives in fixed global tables that exist, zero-filled, for
// the whole run. Every subsystem reads and writes them in place; there are no
// accessors beyond the few slot helpers below. A row is an element (a point
// set, a line, a polygon, a member ring of a solid) and a node of the model
// tree at once; row 1 is the root, rows 1..RowCount are the model. A new
// document resets the counters only, so stale rows beyond RowCount stay in
// memory until appends overwrite them.
//
// Index of this header:
//   [SECTION] Bounds of the tables
//   [SECTION] Codes
//   [SECTION] Records
//   [SECTION] Tables
//   [SECTION] Slot helpers and index rounding
//   [SECTION] Counters
//   [SECTION] Selection and tree-command state
//   [SECTION] Clipboard bookkeeping
//   [SECTION] Clone links
//
// The run's other globals (edit mode, views, camera, settings) are in
// model/state.h, which this header includes so that one include gives the
// whole store.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "geometry/point3.h"
#include "platform/table.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Bounds of the tables
//-----------------------------------------------------------------------------
// Each table runs from index 0 to its last index; the sizes are last + 1.

inline constexpr int kLastRow = 24000;             // ElementTable, PointTable rows
inline constexpr int kLastPointSlot = 80;          // PointTable slots (0 = RowHeader)
inline constexpr int kNodeParameterSlots = 13;     // slots 1..13 of a node row
inline constexpr int kLastSolid = 3300;            // SolidTable
inline constexpr int kSolidFields = 20;            // floats of a SolidRecord
inline constexpr int kLastGridRow = 8000;          // ControlGrid rows
inline constexpr int kLastGridColumn = 300;        // ControlGrid columns
inline constexpr int kLastTreeRecord = 36000;      // TreeList, ClipTreeList
inline constexpr int kMaxTreeLevel = 100;          // TreeLevelMap 0..100
inline constexpr int kLastClipRecord = 18000;      // ClipElementTable
inline constexpr int kLastClipPointRow = 1300;     // ClipPointTable rows: at most 1300 rows per copy
inline constexpr int kLastClipPointSlot = 300;     // ClipPointTable slots
inline constexpr int kLastClone = 100;             // CloneLinkTable, clone numbers 1..100
inline constexpr int kLastCloneSlot = 260;         // SolidCloneBuffer slots (1..260 given out)
inline constexpr int kLastCloneGridRow = 1000;     // ControlGridCloneBuffer rows
inline constexpr int kLastCloneGridColumn = 200;   // ControlGridCloneBuffer columns
inline constexpr int kLastViewConePoint = 10;      // ViewCone (points 1..7 used)
inline constexpr int kLastLightSetting = 10;       // LightSettings (items 1..9 used)

//-----------------------------------------------------------------------------
// [SECTION] Codes
//-----------------------------------------------------------------------------

// ElementRecord.ElementType: what kind of row it is.
enum ElementTypeCode : int16_t {
  TypeElement = 0,        // point set, line, polygon, circle, square, Bezier outline
  TypeMember = 10,        // member ring of a solid; follows its solid node
  TypeSolid = 20,         // grid solid node ("SD")
  TypeBezierSolid = 22,   // Bezier solid ("BE") or solid of revolution ("SD") node
  TypeMapFace = 24,       // map face made from a "PL" child
  TypeMapFaceBezier = 26, // map face made from a "PB" child
  TypeGroup = 30,         // group node ("Node")
};

// A grid or Bezier solid node: a row whose member rows follow it.
inline bool IsSolidNode(int16_t type) { return type == TypeSolid || type == TypeBezierSolid; }
// Marks a row as a member of a solid: "*" before its name, 12 characters kept.
inline void MarkMemberName(platform::FixedString<12>& name) {
  std::string marked(1, '*');
  marked += name.str();
  name = marked;
}

// RowHeader.MemberKind (stored as a float in slot 0.X; compare through
// ToIndex, since an enum against a float is deprecated).
enum MemberKindCode : int16_t {
  KindPointSet = 0,           // point set, or a group node
  KindOpenLine = 1,
  KindClosedPolygon = 2,
  KindBezierOutline = 5,      // closed Bezier outline
  KindBezierSolidNode = 11,
  KindBezierCylinderNode = 12,
  KindRevolutionNode = 13,    // solid of revolution
  KindBezierSphereNode = 14,
  KindSolidNode = 20,
};

// ElementRecord.KindCode: the shape code, two characters.
inline constexpr const char* kKindPolygon = "PL";
inline constexpr const char* kKindLine = "LN";
inline constexpr const char* kKindCircle = "CR";
inline constexpr const char* kKindSquare = "SQ";
inline constexpr const char* kKindSolid = "SD";        // solid or solid of revolution
inline constexpr const char* kKindBezierSolid = "BE";
inline constexpr const char* kKindBezierPolygon = "PB"; // Bezier surface made from a polygon

// ElementRecord.BezierFlag on the last row of a Bezier solid or surface: the
// model file writes the control net after this row.
inline constexpr int16_t kBezierNetMark = 555;

// ElementRecord.CloneMark.
inline constexpr float kCloneMaster = 99;
inline constexpr float kCloneInstance = 999;

// ElementRecord.DisplayState.
enum DisplayStateCode : int16_t { DisplayShown = 0, DisplayHidden = 1, DisplayReference = 2 };

//-----------------------------------------------------------------------------
// [SECTION] Records
//-----------------------------------------------------------------------------

// Three colour components, 0 to 255.
struct Colour3 {
  float R = 0, G = 0, B = 0;
};

// One row of the model, fields in the order the model file carries them.
// Row moves (shift, insert, delete, copy, paste) carry the whole record,
// the animation group included, so a row's animation travels with it.
struct ElementRecord {
  platform::FixedString<12> Name;        // row name; members of a solid start with "*"
  int16_t BezierFlag = 0;                // 555 on the last row of a Bezier solid or surface
  int16_t CurveFlag = 0;                 // 1: drawn and edited through a control net
  int16_t DisplayState = 0;              // 0 shown, 1 hidden, 2 reference (yellow)
  int16_t TreeLevel = 0;                 // depth in the tree: 1 root, 2 its children, .. 100
  int16_t ElementType = 0;               // ElementTypeCode
  int16_t RowPosition = 0;               // tree index as the group-node initialiser found it
  platform::FixedString<2> KindCode;     // "PL", "LN", "CR", "SQ", "SD", "BE", "PB", blank
  platform::FixedString<60> MapFileName; // picture file of the texture map
  Point3 Position;                       // offset added to every point of the row
  Point3 BoundsMax;                      // largest X, Y, Z of the points (relative to Position)
  Point3 BoundsMin;                      // smallest X, Y, Z, likewise
  Colour3 Colour;                        // colour of the row, 0..255
  Point3 ObjectCentre;                   // BoundsMin + (BoundsMax - BoundsMin) / 2
  float JoinGroup = 0;                   // group of rows whose point ranges were copied (0 none)
  float JoinFirstPoint = 0;              // first point of the joined range
  float JoinLastPoint = 0;               // last point of the joined range
  float CloneMark = 0;                   // 0 none, 99 clone master, 999 clone instance
  float CloneNumber = 0;                 // index into CloneLinkTable
  float RenderMethod = 0;                // 1 per face, 2 per column, 3 whole, 4 per row, 0 default
  // ---- the animation group ----
  Point3 Rotation;                       // object rotation X, Y, Z, degrees
  Point3 Placement;                      // object position used with Rotation
  Point3 RotationStep;                   // rotation added per animation frame, degrees
  Point3 PlacementStep;                  // position added per animation frame
  Point3 RotationCentre;                 // pivot of Rotation
  float AnimationFlag = 0;               // 1: the animation window starts from these values
  float Dummy1 = 0;                      // free value (label "dummy")
  float Dummy2 = 0;                      // second free value
};

// A solid's description: 20 floats, fields 0 to 19 in this order.
struct SolidRecord {
  float Columns = 0;            // 0: control points per control row
  float Rows = 0;               // 1: number of control rows
  float FirstGridRow = 0;       // 2: first ControlGrid row of the net
  float LastGridRow = 0;        // 3: last ControlGrid row (= FirstGridRow + Rows - 1)
  float Reserved4 = 0;          // 4: 0 from every maker, carried by the files
  float Reserved5 = 0;          // 5
  float SecondColourStart = 0;  // 6: first control index of the second colour (3v - 2), 0 none
  float Reserved7 = 0;          // 7..13: as Reserved4
  float Reserved8 = 0;
  float Reserved9 = 0;
  float Reserved10 = 0;
  float Reserved11 = 0;
  float Reserved12 = 0;
  float Reserved13 = 0;
  float DivisionsU = 0;         // 14: tessellation divisions
  float DivisionsV = 0;         // 15: likewise (0 for a surface made from a polygon)
  float ShadeFactor = 0;        // 16: 1.0 from every maker
  Colour3 SurfaceColour;        // 17, 18, 19: surface colour R, G, B

  // Field i (0..19) by number, for the files and the clone buffer.
  float& Field(int i);
  float Field(int i) const { return const_cast<SolidRecord*>(this)->Field(i); }
};

// The mirror of one row in the node tree.
struct TreeRecord {
  float Shown = 0;        // copy of ElementRecord.DisplayState (0 for the root)
  float Level = 0;        // copy of ElementRecord.TreeLevel (1 for the root)
  std::string Text;       // the row name as stored, blanks included ("NodeB" for the root)
  float TreeIndex = 0;    // index of the node in the tree control (= row after a rebuild)
  float Type = 0;         // copy of ElementRecord.ElementType
  std::string KindCode;   // copy of ElementRecord.KindCode
};

//-----------------------------------------------------------------------------
// [SECTION] Tables
//-----------------------------------------------------------------------------

extern platform::Table<ElementRecord, kLastRow + 1> ElementTable;            // rows 0..24000
extern platform::Table2<Point3, kLastRow + 1, kLastPointSlot + 1> PointTable; // row by slot
extern platform::Table<SolidRecord, kLastSolid + 1> SolidTable;               // by solid number
extern platform::Table2<Point3, kLastGridRow + 1, kLastGridColumn + 1> ControlGrid; // nets of all Bezier solids
extern platform::Table<TreeRecord, kLastTreeRecord + 1> TreeList;            // record i mirrors row i
extern platform::Table<int16_t, kMaxTreeLevel + 1> TreeLevelMap;             // while rebuilding: last node index per level
extern platform::Table<TreeRecord, kLastTreeRecord + 1> ClipTreeList;        // tree records of a copied subtree
extern platform::Table<ElementRecord, kLastClipRecord + 1> ClipElementTable; // row records of a copied subtree
extern platform::Table2<Point3, kLastClipPointRow + 1, kLastClipPointSlot + 1> ClipPointTable; // point rows of a copy
extern platform::Table<platform::Variant, kLastClone + 1> CloneLinkTable;    // clone number -> master row, or empty
extern platform::Table<SolidRecord, kLastCloneSlot + 1> SolidCloneBuffer;    // solids saved by a copy for pasting
extern platform::Table2<Point3, kLastCloneGridRow + 1, kLastCloneGridColumn + 1> ControlGridCloneBuffer; // their nets
extern platform::Table<Point3, kLastViewConePoint + 1> ViewCone;             // camera symbol points 1..7
extern platform::Table<platform::Variant, kLastLightSetting + 1> LightSettings; // light position 1..3, colour 4..6, 7..9

//-----------------------------------------------------------------------------
// [SECTION] Slot helpers and index rounding
//-----------------------------------------------------------------------------
// Slot 0 of a row is its RowHeader: X MemberKind, Y SolidNumber, Z PointCount.
// Slots 1..13 of a node row are its NodeParameters, named here once; the
// same slots of an element or member row hold its points.

inline constexpr int kHeaderSlot = 0;
inline constexpr int kMapFlagSlot = 2;           // .Y MapFlag: paste method, 0 no texture
inline constexpr int kSecondColourSlot = 3;      // X, Y, Z: SecondColour R, G, B
inline constexpr int kChildCountSlot = 4;        // .Y ChildCount
inline constexpr int kNodeRotationSlot = 5;      // NodeRotation X, Y, Z, degrees
inline constexpr int kNodePositionSlot = 6;      // NodePosition X, Y, Z
inline constexpr int kMapSettingsSlot = 9;       // .X SourceRangeSet, .Y PastePositionSet, .Z MapView
inline constexpr int kSourceStartSlot = 10;      // .X, .Y SourceStart, map picture pixels
inline constexpr int kSourceEndSlot = 11;        // .X, .Y SourceEnd
inline constexpr int kSecondColourKnotSlot = 11; // .Z SecondColourKnot (shares slot 11)
inline constexpr int kMapMinSlot = 12;           // MapMin, model coordinates
inline constexpr int kMapMaxSlot = 13;           // MapMax

inline float& MemberKindOf(int32_t row) { return PointTable(row, kHeaderSlot).X; }
inline float& SolidNumberOf(int32_t row) { return PointTable(row, kHeaderSlot).Y; }
inline float& PointCountOf(int32_t row) { return PointTable(row, kHeaderSlot).Z; }
inline float& ChildCountOf(int32_t row) { return PointTable(row, kChildCountSlot).Y; }

// A stored number used as an index: nearest whole number, halves to even.
// Values that are not finite or far outside every table give -1, which
// every range test refuses.
inline int32_t ToIndex(double v) {
  if (!std::isfinite(v) || v < -1e9 || v > 1e9) return -1;
  return static_cast<int32_t>(std::nearbyint(v));
}

// True for a Bezier solid head and for an element that draws a Bezier
// outline from a control row of its own (kind 5 with the net mark): the
// rows that own a solid record and a stretch of the control grid.
inline bool CarriesOwnNet(const ElementRecord& e, float memberKind) {
  if (e.ElementType == TypeBezierSolid) return true;
  return e.ElementType == TypeElement && e.BezierFlag == kBezierNetMark &&
         ToIndex(memberKind) == KindBezierOutline;
}

// True for a row number of the table (0..24000).
inline bool IsTableRow(int32_t row) { return row >= 0 && row <= kLastRow; }
// True for a row of the model (1..RowCount).
bool IsModelRow(int32_t row);

// The slots 1..n a row's points use, n its point count held to 0..80.
int32_t PointSlotsOf(int32_t row);

// True for a model row whose slots 1..13 are NodeParameters: a grid or
// Bezier solid, a map face or a group node. Every other row keeps points
// there, which a command that stores node values must not overwrite.
bool RowHoldsNodeParameters(int32_t row);
// The same by the row's ElementType alone.
bool TypeHoldsNodeParameters(int16_t type);

//-----------------------------------------------------------------------------
// [SECTION] Counters
//-----------------------------------------------------------------------------

extern float RowCount;             // last row in use; new rows go to RowCount + 1
extern double RowCountVar;         // second row counter kept equal to RowCount
extern int16_t TreeRowCount;       // rows the tree list holds (RowCount after a rebuild)
extern int16_t TreeIndexCounter;   // index of the node added last during a tree rebuild
extern float SolidCounter;         // solid made last, or the Bezier solid picked last
extern float SolidCounterCopy;     // last solid number given out; the next gets + 1
extern float LastUsedGridRow;      // last ControlGrid row in use; new nets go after it
extern float NewLastGridRow;       // last grid row of the net being built
extern float NewSolidRows;         // control rows of the net being built
extern float NewSolidColumns;      // control columns of the net being built
extern double CloneCount;          // last clone number given out
extern double CurrentClone;        // clone number the next clone instance receives
extern float CloneSlotCounter;     // last slot of SolidCloneBuffer given out
extern float CloneGridLastRow;     // last ControlGridCloneBuffer row in use
extern float CloneGridNewLastRow;  // last clone grid row of the solid saved last
extern int16_t SubtreeCount;       // result of CountSubtreeNodes (caller sets 0 first)
extern int16_t ClipRowCount;       // records CollectSubtreeNodes appended to ClipTreeList

//-----------------------------------------------------------------------------
// [SECTION] Selection and tree-command state
//-----------------------------------------------------------------------------

extern float CurrentNode;          // row selected in the tree window; target of node commands
extern double SelectedRow;         // row picked in a view ("現在選行")
extern double SelectedPoint;       // point of SelectedRow picked in a view
extern double CurrentRow;          // row being edited, drawn or rendered now
extern int16_t PastePlacement;     // 1 paste as child of the target, 2 paste after it
extern int16_t ContinuousMoveMode; // 1: "連続移動" armed (a click cuts, the next pastes)
extern int16_t CopyPasteMode;      // 1: "複写/貼付" armed (a click copies, the next pastes a copy)
extern float LastClickedNode;      // row of the last tree click
extern float ClipSourceRow;        // row the last armed tree click copied or cut from
extern float ClipSourceCount;      // size of that subtree
extern int16_t TreeCommandFlag;    // 1 after the tree window's "削除" until it is loaded again
extern float CurrentSolidColumns;  // SolidRecord.Columns of the current Bezier solid
extern float CurrentSolidRows;     // SolidRecord.Rows of it
extern float CurrentFirstGridRow;  // SolidRecord.FirstGridRow of it
extern float CurrentLastGridRow;   // SolidRecord.LastGridRow of it

// True while CurrentRow is a Bezier solid of the model, drawn and edited
// through its control net (CurveFlag 1).
inline bool CurrentRowIsBezier() {
  const int32_t head = ToIndex(CurrentRow);
  return IsModelRow(head) && ElementTable(head).CurveFlag == 1;
}

//-----------------------------------------------------------------------------
// [SECTION] Clipboard bookkeeping
//-----------------------------------------------------------------------------
// The clipboard keeps its own count, tree records and kind, because the tree
// window's other commands collect subtrees into ClipTreeList and ClipRowCount
// between a copy and its paste.

// What the clipboard holds.
enum class ClipboardKind : int16_t {
  Empty,       // nothing copied yet
  Rows,        // a copy, or rows deleted with "削除": pasted as they are
  PendingCut,  // a cut of the continuous-move mode, not yet pasted: a refused paste puts it back
  ForPaste,    // a copy of the copy/paste mode: Bezier-solid headers name clone slots
};

extern ClipboardKind ClipHeldKind;   // kind of the rows held
extern int16_t ClipHeldCount;        // rows held (entries 1..count of the clip tables)
extern platform::Table<TreeRecord, kLastClipPointRow + 1> ClipHeldTree;  // their tree records
extern platform::Table<float, kLastClipPointRow + 1> ClipHeldSolidNumber; // source solid of a held solid row
// The clone slot a held Bezier solid's record and net were saved under when
// copied (0: not saved), so that a paste can give it a net of its own.
extern platform::Table<float, kLastClipPointRow + 1> ClipHeldCloneSlot;
// True once the model the rows were copied from has been replaced (新規作成,
// 開く): their solid numbers name nothing of the model now open.
extern bool ClipHeldFromEarlierModel;
// A pending cut: where it came from and what the cut changed, so that a
// refused paste can put the model back as it was.
extern float ClipCutRow;             // first row of the cut
extern float ClipCutLoweredRow;      // container whose ChildCount the cut lowered, 0 none
extern ElementRecord ClipCutFirstRecord; // the first row as it stood before the cut
extern TreeRecord ClipCutFirstTree;      // and its tree record

//-----------------------------------------------------------------------------
// [SECTION] Clone links
//-----------------------------------------------------------------------------

// Brings CloneLinkTable in line with the clone masters among rows
// 2..RowCount: a link that still leads to a master of its number stays (a
// copied master carries the number too, and the clones keep their own);
// every other number links the last master row that carries it, or
// nothing. Links to rows outside the model (an earlier document's) go;
// clone numbers above 100 are ignored.
void RebuildCloneLinkIndex();
// Keeps the links on their masters' rows when rows move: a link to a row
// from `first` on moves by `by`, a link into [gone, first) (rows removed)
// empties. The row moves of model/row_ops.h call it.
void MoveCloneLinks(int32_t gone, int32_t first, int32_t by);

// How CloneMasterOf treats a link to row 1. The index never links row 1
// (masters stand in rows 2..RowCount), so such a link is corrupt: the view
// redraw still draws row 1 as the master, the highlight walk refuses it.
enum class RowOneLink : int8_t { Follow, Refuse };
// The master row clone instance `instance` shows: the link of its
// CloneNumber; 0 when the number is outside 1..100 or the link is empty,
// leads outside the model (rows 2..RowCount, and row 1 as rowOne says) or
// to a row that is no master of that number.
int32_t CloneMasterOf(int32_t instance, RowOneLink rowOne);

}  // namespace selkirn

#include "model/state.h"
