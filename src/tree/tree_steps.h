// Steps the tree window's click and buttons share: taking a subtree,
// showing pasted rows, putting a pending cut back, and bringing the net of
// a Bezier solid up to date after its members changed.
#pragma once
#include <cstdint>

namespace selkirn {

// Collects the row's subtree into the tree clipboard; returns its size.
int16_t CollectSubtreeOfRow(int32_t row);
// The first click of an armed mode: the clicked subtree, noted as the source.
int16_t TakeSourceSubtree(int32_t row);
// After a paste or a put-back the tree shows the rows again, the clone
// links follow them and every view shows them.
void ShowPastedRows();
// A cut of 連続移動 that is still pending goes back where it was cut from,
// so that dropping the mode loses no rows, with the selection as the cut
// found it; CurrentNode keeps naming its row.
void PutBackDisarmedCut();
// After a cut was put back (and the views drawn afresh): the selection as
// the cut found it, in the boxes, the tree and the views.
void ShowSelectionCutFound();
// Bezier solid `node` made again from its members as the tree now shows
// them, after rings were pasted into it, cut or deleted from it or put
// back: dissolved and made by the maker of the tree window's Bezier
// solidify, under a new number. Only a ring pasted open gains the point
// that closes it; every other ring keeps its points. A row that is no
// Bezier solid, or a solid whose members can no longer make a net, is left
// as it is. CurrentNode stays as the command left it.
void RemakeBezierSolid(int32_t node);
// The same for the Bezier solid that is the row's own parent, if any: a
// row standing in a solid of another kind, or in a group below a Bezier
// solid, remakes none.
void RemakeBezierSolidOfRow(int32_t row);
// After rows were pasted onto `target` (after it, or as its children):
// the Bezier solid they joined, the target's own or the target itself, is
// made again from its members, so that its net is the one its rings make.
void RebuildBezierSolidOfTarget(int32_t target);
// Whether the row may be taken out of the model (削除, the cut of
// 連続移動): a ring of a Bezier solid may when the solid keeps the three
// rings a net is made from; refused with a message otherwise.
bool RowMayLeaveItsSolid(int32_t row);

}  // namespace selkirn
