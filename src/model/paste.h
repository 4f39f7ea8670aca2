// Pasting the row clipboard at the node selected in the tree window.
//
// A paste opens a gap of the clipboard's size right after the target's
// subtree (CurrentNode), writes the held tree records and rows into it with
// their levels moved to the new place, and adjusts names, rings and child
// counts where the rows join a solid or a group. PastePlacement 1 pastes as
// the target's last children, 2 after it as siblings. Rows join a solid only
// when pasted after one of its member rows.
//
// PasteCopiedSubtree gives every pasted solid a new number and every Bezier
// solid its own net from the clone buffer. PasteSubtree does so for a solid
// whose source still stands in the model (a copy is a solid of its own) or
// whose control rows another solid took since (a deleted solid waiting in
// the clipboard holds none); rows that were taken out keep their solid
// numbers. A row that joins a solid names the solid's number and stays where
// it was drawn (its points moved by its place's difference from the
// solid's). The clone links follow the rows: a master that was cut out is its clones' own again
// where it is pasted, a copied master takes no clone from its source. Both refuse, before any change, a target that cannot take
// the rows ("子にできません。"), a place beside the root ("選定不適切": level 1 is
// the root's alone) and a paste past a table bound. A refused
// paste of a pending cut puts the cut back: the model as it stood before
// the cut (model/cut_record.h).
#pragma once
#include <cstdint>

namespace selkirn {

bool PasteSubtree();
bool PasteCopiedSubtree();
// Write clipboard entries 1..n into rows g..g+n-1 (levels + d + c; c is 1
// when pasting as children).
void PasteRowsFromClipboard(double g, double n, double d, double c);
void PasteCopiedRowsFromClipboard(double g, double n, double d, double c);
// How a pending cut went back: not at all (none pending, or no room), with
// the whole model as the cut found it, or its rows alone (something the cut
// changed was changed since: the rows are written back where they were cut
// from and their container's count raised again, and a solid the cut made
// again is not given back).
enum class PutBack { None, AsItStood, RowsOnly };
PutBack PutBackPendingCut();
// Makes room at the source row and writes the held rows back there.
bool ReinsertClipboardRows(double sourceRow, double m);

}  // namespace selkirn
