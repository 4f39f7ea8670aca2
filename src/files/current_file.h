// The model file in use ("" for a new document).
//
// CurrentFileName is the name as the user gave it, which the render window
// shows and names its frames after; CurrentFilePath is the whole path that
// name meant when the load or save went through. 上書保存 writes to the
// path, so browsing in the open/save window afterwards never moves the
// file. Both are set together, by the open/save dispatch and only after a
// load or save of a model has succeeded, and emptied with the document by
// 新規作成 and by an open.
//
// Beside them is kept what the file held when this program last read or
// wrote it, so that a save over it can tell whether another program has
// written it since.
#pragma once
#include <string>

namespace selkirn {

extern std::string CurrentFileName;
extern std::string CurrentFilePath;

// The model is now the file `path`, which the user named `name`; what the
// file holds now is noted as read or written by this program.
void SetCurrentFile(const std::string& name, const std::string& path);
void ClearCurrentFile();

// This program has just read or written the model's file: what it holds now
// is what a later save may replace without asking.
void NoteModelFileOnDisk();
// True when a file is at CurrentFilePath and holds other bytes than at the
// last note (or none could be noted): someone else has written it since.
bool ModelFileChangedOnDisk();

// The question before a model save replaces the file at `path`, as
// MayReplaceFile asks it: the model's own file is replaced without a
// question unless another program has changed it since this one last read
// or wrote it.
bool MayReplaceWithModel(const std::string& path);

}  // namespace selkirn
