// The messages of the mesh export and the frame joiner when a file cannot
// be written as asked.
#pragma once

namespace selkirn {

inline constexpr const char* kMsgBadXFileName = "ファイル名が不適につき不処理";
inline constexpr const char* kMsgNoXHeader = "ヘッダーファイル(headT.txt)が無いか133行未満につき不処理";
inline constexpr const char* kMsgNoXFolder = "出力フォルダ(Xtest)が無いため不処理";
inline constexpr const char* kMsgXWriteFailed = "Ｘファイルを書き込めませんでした: ";
inline constexpr const char* kMsgNoFreeXFileNumber = "空いている番号が無いためＸファイルを作成できません";
// Followed by the row number and "行）".
inline constexpr const char* kMsgXTooLarge = "データ数が多すぎるため変換不可（";
inline constexpr const char* kMsgXPolygonTooSmall = "点数が３未満のポリゴンにつき変換不可（";
inline constexpr const char* kMsgXRingTooShort = "第１リングより点数の少ないリングがあり変換不可（";
// A mesh without a vertex or a face, which no reader takes.
inline constexpr const char* kMsgXNoFaces = "書き出す面が無いため変換不可（";
// A clone whose master is gone: it shows nothing to export.
inline constexpr const char* kMsgXCloneWithoutMaster = "親クローンが見つからないため変換不可（";
// XfileMake on a row that is not a closed polygon, a grid solid or a Bezier solid.
inline constexpr const char* kMsgXNotExportable = "閉線・立体でない行につき変換不可（";
// The frame joiner.
inline constexpr const char* kMsgJoinMissingInput = "連結するファイルが無いか133行未満です: ";
inline constexpr const char* kMsgJoinOutputIsInput = "作成ファイル名が連結するファイルと同じにつき不処理";
inline constexpr const char* kMsgJoinBadRange = "番号の範囲が不適につき不処理";

}  // namespace selkirn
