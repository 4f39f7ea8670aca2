// The row clipboard and the solid clone buffer.
//
// A copy takes a run of consecutive rows (a node with its subtree) into
// ClipTreeList, ClipElementTable and ClipPointTable, entries 1..count, and
// records what it holds (tables.h, Clipboard bookkeeping). If the first row
// is a member of a solid, its copy becomes a plain element placed where the
// solid is drawn, so that it pastes where it was seen. A copy that
// precedes a removal (削除, or the cut of 連続移動) lowers the ChildCount of
// the first row's real parent; a plain copy changes no row. Every copy also
// saves the net of each Bezier solid (and of each outline with a net of its
// own) into the clone buffer, emptied first, and records its clone slot, so
// that a paste can make an independent solid; the copy of the copy/paste
// mode also names the slot in the clipped Bezier-solid header. At most 1300
// rows fit a copy; the clone buffer takes 260 nets, 1000 clone grid rows and
// 200 columns per net. A copy beyond these is refused with a message and
// changes nothing, except that a plain copy whose nets do not fit the clone
// buffer is held without them.
#pragma once
#include <cstdint>

namespace selkirn {

// Why rows are copied.
enum class ClipboardUse { Copy, Delete, Cut };

// "子含複写" (Copy), "削除" (Delete) and the first click of "連続移動" (Cut).
// Returns false when refused; the caller must then not remove the rows.
bool CopyRowsToClipboard(double firstRow, double rowCount, ClipboardUse use = ClipboardUse::Copy);
// The first click of "複写/貼付".
bool CopyRowsToClipboardForPaste(double firstRow, double rowCount);
// Saves the solid's record and net under the clone slot.
bool SaveSolidToCloneBuffer(double solidNumber, double slot);
// Writes the solid saved under the slot into the solid number's record with
// a new net in the grid rows TakeGridRows gives it; the surface colour is kept.
bool RestoreSolidFromCloneBuffer(double solidNumber, double slot);

// Whether solid s still has the record and net saved under the slot.
bool SolidMatchesCloneSlot(double solidNumber, double slot);

// A pending cut stops being one (arming a tree mode drops it): a refused
// paste no longer puts it back.
void DropPendingCut();

// The real parent of a row: the nearest row above with a lower tree level
// (0 when there is none).
int32_t ParentRowOf(int32_t row);

}  // namespace selkirn
