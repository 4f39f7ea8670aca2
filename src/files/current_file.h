// The model file in use ("" for a new document).
//
// CurrentFileName is the name as the user gave it, which the render window
// shows and names its frames after; CurrentFilePath is the whole path that
// name meant when the load or save went through. 上書保存 writes to the
// path, so browsing in the open/save window afterwards never moves the
// file. Both are set together, by the open/save dispatch and only after a
// load or save of a model has succeeded, and emptied with the document by
// 新規作成 and by an open.
#pragma once
#include <string>

namespace selkirn {

extern std::string CurrentFileName;
extern std::string CurrentFilePath;

// The model is now the file `path`, which the user named `name`.
void SetCurrentFile(const std::string& name, const std::string& path);
void ClearCurrentFile();

}  // namespace selkirn
