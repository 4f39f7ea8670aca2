// The document reset.
//
// InitDocumentDefaults resets a document: the counters, camera, view cone,
// light, input states and the main window's text boxes; it clears no
// table. The main window's load runs it, and so does a new document.
#pragma once

namespace selkirn {

void InitDocumentDefaults();

}  // namespace selkirn
