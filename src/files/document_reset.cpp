#include "files/document_reset.h"

#include "files/current_file.h"
#include "model/clipboard.h"
#include "model/row_ops.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "tree/tree_view_form.h"
#include "views/document_defaults.h"

namespace selkirn {

namespace {

// The tree back to its root alone, as after the window's load.
void ResetTreeToRoot() {
  SetRootTreeRecord();
  TreeViewForm.TreeView1.Clear();
  TreeIndexCounter = 1;
  TreeLevelMap(1) = 1;
  TreeViewForm.TreeView1.AddRoot("NODE", "NodeB");
}

}  // namespace

// The old model's clone links go with it, so that a clone read later never
// finds its master in old rows. So does its part of the control grid: the
// next model's nets start at the grid's first row, as in a new run, or the
// grid would fill with the nets of every model opened before. Solids held in
// the clipboard no longer name solids of the model, and a cut of 連続移動
// still pending is no longer put back: its rows belong to the model that
// went, and stay in the clipboard to be pasted as a copy.
void ResetDocument(void (*redraw)()) {
  ForgetFollowedRows();  // no row of the model that goes stays named
  InitDocumentDefaults();
  CloneLinkTable.Clear();
  LastUsedGridRow = 0;
  NewLastGridRow = 0;
  ClipHeldFromEarlierModel = true;
  DropPendingCut();
  if (redraw) redraw();
  ClearCurrentFile();
  ResetTreeToRoot();
}

}  // namespace selkirn
