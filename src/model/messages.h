// The texts of the model store's message boxes.
//
// The first group are the program's own texts, used exactly as written. The
// second group are the refusals added where an operation would leave the
// fixed tables or build from inconsistent rows; they follow the same style.
#pragma once
#include <cstdint>

namespace selkirn::msg {

// ---- the program's texts ----
inline constexpr const char* kBadTreeLevel = "要素番号付加につき終了します(Err = N001)";
inline constexpr const char* kBadTreeLevelAtLoad =
    "Node 列番号不正確に付き終了します。メモ帖などで変更してください";
inline constexpr const char* kNotAsChild = "子にできません。";
inline constexpr const char* kBadNode = "ノード指定不適につき終了！";
inline constexpr const char* kNoMembers = "指定ノードに要素（子）がないので終了！";
inline constexpr const char* kNotElements = "要素以外があるので中止";
inline constexpr const char* kNetBuilt = "作成終了";
inline constexpr const char* kBadSelection = "選定不適切";
inline constexpr const char* kCannotInsertHere = "この位置では挿入できません！！";

// ---- refusals at the table limits and of inconsistent rows ----
inline constexpr const char* kRowsFull = "行数が上限（24000行）を超えるので中止";
inline constexpr const char* kClipboardFull = "複写できる行数（1300行）を超えるので中止";
inline constexpr const char* kCloneBufferFull = "複写できるベジェ立体の大きさを超えるので中止";
inline constexpr const char* kSolidsFull = "立体番号が上限（3300）を超えるので中止";
inline constexpr const char* kGridFull = "制御点の行数が上限（8000行）を超えるので中止";
inline constexpr const char* kTreeTooDeep = "ノードの階層が上限（100）を超えるので中止";
inline constexpr const char* kRingFull = "点数が上限（80点）を超えるので中止";
inline constexpr const char* kPointCountsDiffer = "要素の点数がそろっていないので中止";
inline constexpr const char* kNetSizeUnfit = "要素の数または点数がベジェ立体に合わないので中止";
inline constexpr const char* kNetRangeDiffers = "要素の数が立体の制御点の範囲と合わないので中止";
inline constexpr const char* kNoPasteCopy = "複写/貼付の複写がないので中止";
inline constexpr const char* kMapOnlyOnNodes = "ノード以外にはマップを設定できないので中止";
// A typed value, or a command's result, the model cannot hold (the record
// editor's text, used by every window that takes numbers into the model).
inline constexpr const char* kNumberOutOfRange = "数値が範囲を外れるので中止";

}  // namespace selkirn::msg

namespace selkirn {

// Shows a refusal in an OK box and returns false, for "return Refuse(...)".
bool Refuse(const char* text);

// For the commands that store a node's map values. A model row that keeps
// its points in those slots is refused with kMapOnlyOnNodes: true then. A
// node, or a row outside the model (nothing selected), is not refused.
bool MapSettingsRefused(int32_t row);
// True when the row holds node parameters; a refused row is told so, and a
// row outside the model gives false in silence.
bool MapSettingsFit(int32_t row);

}  // namespace selkirn
