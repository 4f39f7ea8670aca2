// The model file reader.
//
// Appends the file's row blocks after RowCount, numbers its solids on from
// SolidCounterCopy (the member rows of a solid take their node's number),
// places its control nets as new nets go (after
// LastUsedGridRow, else in the free rows: model/grid_rows.h),
// registers its clone masters, takes the camera of a 2.5 or 2.6 file (and
// the light of a 2.6 one), then redraws the four views and reloads the
// tree window. A version 2.8 file gives its header only. Appended to the
// model (追加読込), its clone numbers go on from the highest number in use
// (the model's clone count, or a higher number its rows carry; refused
// when they run out): every clone shows the master it showed in its file,
// and the model's clones keep theirs. Opened or appended, the clone count
// then covers every number the file's rows carry, where its header counts
// fewer.
//
// Each row's tree level is at most one more than the level of the row
// before it (model/tree_levels.h; an appended file's first row follows the
// model's last); a file with any other is refused.
//
// A load is all or nothing: the whole file is read and checked against the
// tables' bounds before the model is touched, so a refused or failed load
// leaves every table and counter as it was and says why.
//
// A part file (no animation lines, no camera block, levels from 2, at any
// version) is known as one when it does not read as a model with rows and
// reads in full as a part. Appended, its rows follow the model's as a model
// file's do: each solid a number and a net of its own (refused with the
// grid's message when they do not fit), a member row that begins it a
// plain element, its clone masters numbered after those in use (its clones
// of them following; refused when the numbers run out) and its clone
// numbers kept given out; the camera, the light and the header values stay
// the model's. Read into a new document (開く), a part file is refused: it
// is no model.
#pragma once
#include <string>

namespace selkirn {

// What a load meets: the model in memory, whose rows the file's rows follow,
// or a new document. A file read into a new document is read as if the
// document were reset already; the reset (document_reset.h) is made only
// once the whole file has read without a refusal, as the load's first
// change, so a refused load leaves the model in memory as it was.
enum class LoadInto { Model, NewDocument };

// Loads the file at `path` (a program path). True when it was loaded (a
// 2.8 header included); false after a refusal, which has been shown.
bool LoadModelFile(const std::string& path, LoadInto into = LoadInto::Model);

}  // namespace selkirn
