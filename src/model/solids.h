// Solids made from tree nodes, and their undoing.
//
// The members of a node are the rows node+1..node+m that follow it.
// MakeSolidFromNode makes a grid solid ("立体", "SD"): the members' own
// points are its surface. MakeBezierSolidFromNode makes a Bezier solid
// ("ベジェ立体", "BE"): the members become closed rings and a bicubic net
// through all their points goes into new ControlGrid rows under a new solid
// number. DissolveBezierNode turns a Bezier solid node back into the group
// node "Node" with plain elements; its solid record and grid rows stay
// used. Each refuses with a message, before any change, a node it cannot
// work on.
#pragma once
#include <cstdint>

namespace selkirn {

bool MakeSolidFromNode(double node);
bool MakeBezierSolidFromNode(double node);
bool DissolveBezierNode(double node);
// Builds the net of an existing Bezier solid anew from its members' points
// (after a split or join changed them) over its own grid rows; shows
// "作成終了" before it stores the net.
bool RebuildBezierSolid(double node);
// Makes the net of Bezier solid `node` again through its rings where they
// stand, as Be立体化 would make it from them and as 解除 gives them back:
// over its own control rows when the net keeps its size, else over new
// ones; the solid keeps its number, kind, name and the rest of its record.
// Quiet: false, with nothing changed, when the rings cannot make a net
// (too few or too many, point counts that differ) or the grid has no room.
bool MakeNetAgainThroughMembers(int32_t node);
// The boxes of a new solid's members, the node's box from them, and the
// model extents from the node's box, as every maker leaves them.
void UpdateSolidBounds(int32_t node);

// The makers and RebuildBezierSolid make their node CurrentNode. A command
// that makes a solid again as a consequence of another edit (a ring
// deleted, cut or pasted, an edge split or joined) chose no node: it holds
// one of these over the remake, and CurrentNode is again what the command
// left, so that the next tree command takes nothing the user did not pick.
class CurrentNodeKept {
 public:
  CurrentNodeKept();
  ~CurrentNodeKept();
  CurrentNodeKept(const CurrentNodeKept&) = delete;
  CurrentNodeKept& operator=(const CurrentNodeKept&) = delete;

 private:
  float kept_;
};

}  // namespace selkirn
