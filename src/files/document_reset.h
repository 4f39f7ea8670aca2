// The reset of the document that 新規作成 and 開く make: one row, the root,
// no clone links, the whole control grid free, no file name, the tree at its
// root alone.
#pragma once

namespace selkirn {

// Resets the document, then redraws with `redraw` (nullptr: no redraw,
// for a caller that draws the views itself right after).
void ResetDocument(void (*redraw)());

}  // namespace selkirn
