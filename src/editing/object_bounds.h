// The object edits' set-up and the mirror copy, as the palettes call them.
#pragma once

namespace selkirn {

// The set-up of the object edits for the row (SelectedRow = CurrentNode):
// a row that is neither a grid nor a Bezier solid is refused with
// "選定されたのが物体以外なのでキャンセル" (EditModeStep unchanged).
// Otherwise the member and object bounds are recomputed, the object's box
// is drawn in cyan with the XOR pen in the front, top and side views, the
// rubber boxes are set from it, and EditModeStep := 1.
void MarkObjectBounds(double row);

// A mirrored copy of the node's subtree about the line row as seen in the
// view (1 top, 2 front, 3 side); any other view is refused with
// "ピクチャ画面が指定されてません。終了します。". Redraws the four views.
void MirrorCopyBySelectedLine(double node, double lineRow, double view);

}  // namespace selkirn
