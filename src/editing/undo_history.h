// The undo history.
//
// A step is one user action's whole change of the model. The history keeps
// a copy of the model as it knew it last (the rows 1..RowCount with their
// points, the solid records and the control rows of their nets, the clone
// links and the counters a saved file or a later edit reads). When an
// action ends, the model is compared with that copy: what differs, before
// and after, is the action's step, and the copy is brought up to date. A
// press that takes the mouse keeps its step open until the release, so a
// drag is one step. Up to UndoLimit (20) steps are kept, and no more than
// kUndoMemoryLimit bytes of them: older steps go first, and the newest step
// is always kept whole, however much of the model it changed (the whole
// model, every row and control row, holds about 125 MB). UndoNewest counts
// the steps and UndoPosition is the number of them in effect
// (model/state.h).
//
// A change the history did not see happen (made outside any user action)
// empties it, when the next action begins or a step is asked for, so that
// a step never writes old rows over an edit it does not hold.
//
// A command that changes rows before its last press keeps its step open to
// its end as a held button does: a line from its first point to its close,
// the cut of 連続移動 until its paste. The cut's own record is the
// history's (model/cut_record.h): once the cut has run, what it changed is
// taken out of the open step, and a put-back writes its before side back
// while nothing was changed since; otherwise, and once the cut lands, its
// changes are the open step's again. A step back or forward first ends the
// command in progress: a point or column fix commits as its right press
// does, a line being drawn is closed as "Ｏｋ" closes it and a pending cut
// put back as "中止" does (that end goes with the command's own step), and
// every other armed mode is dropped before it changed a row. A step keeps
// the row moves of its command and the selection as the command found and
// left it (model/selection_state.h, with the views' red mark): after it the
// selection is the one from before or after the command, shown in the
// boxes, the tree's highlight and ItemNo and the red mark; the other values
// that name rows (model/row_ops.h) follow the rows it moved back or again,
// a row it took away is named by none; and the windows that show a row's
// values (数変, 物体数値変更, the record editor) show the rows as they are.
//
// The mouse passing over a window (a move with no button held) is compared
// with nothing: what it changed goes with the next action's step. An action
// that only measured boxes (全体表示, a window opening on a node) makes no
// step of its own either: it measured what the step in effect left, and
// goes with that step, so that a step back gives every row's stored box as
// it stood before the step and a step forward as it was measured.
#pragma once
#include <cstddef>
#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

inline constexpr size_t kUndoMemoryLimit = size_t{256} << 20;

// The user-action boundary (the dispatcher's hooks, set at start-up).
// Begin checks the model against the copy, unless a step is open already;
// End closes the step unless the mouse is still held or a command holds it.
void BeginUndoStep();
void EndUndoStep();

// The running action finishes the edit the newest step began (the commit
// of a line fix after its drags): its changes join that step, when the
// step is in effect and began in the same edit mode.
void FinishNewestUndoStep();

// Empties the history and takes the copy afresh from the model, now and at
// the end of the running action (a new document, an opened model).
void ClearUndoHistory();

// "Undo" (Command41): the next step forward, its changes written back;
// with none left "これ以上進めません！". "Redo" (Command42): the newest step
// in effect undone, the model as it stood before it; with none left
// "これ以上戻れません", the history kept. Neither is a step of its own. Both
// end the command in progress first, rebuild the tree when rows came or
// went or were renamed (its row count shown), keep the selection within
// the rows, and redraw the four views.
void StepUndoForward();
void StepUndoBack();

// A point of a row as the history knows it: the row as it stood when the
// last action ended (during an action, the row from before it).
const Point3& KnownPointOf(int32_t row, int32_t slot);

// The bytes the history's steps hold now.
size_t UndoHistoryBytes();

}  // namespace selkirn
