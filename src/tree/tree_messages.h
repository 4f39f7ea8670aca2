// The texts of the tree window's own message boxes.
#pragma once

#include "model/messages.h"

namespace selkirn::msg {

inline constexpr const char* kCannotCopyOntoClone = "このノードには複写できません。";

// マップ面化 takes a node whose one child is a "PL" polygon or a "PB" surface.
inline constexpr const char* kMapFaceChildUnfit = "子ノードの種類が不適につき不処理";

// The record editor's OK refuses values the model cannot hold.
inline constexpr const char* kRecordIntegerRange = "整数の欄が範囲（-32768～32767）を外れるので中止";
inline constexpr const char* kRecordNumberRange = kNumberOutOfRange;
inline constexpr const char* kRecordLevel = "列位置が範囲（1～100）を外れるので中止";
inline constexpr const char* kRecordPointCount = "連続点数が範囲（0～80）を外れるので中止";
inline constexpr const char* kRecordSolidNumber = "立体化番号が範囲（0～3300）を外れるので中止";

}  // namespace selkirn::msg
