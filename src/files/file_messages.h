// The texts of the file commands' message boxes.
//
// The first group are the program's own texts, used exactly as written
// (their typos included). The second group say that a load or save did not
// happen, where the program once went on in silence, or ask before one
// replaces a file; they follow its style.
#pragma once
#include <string>

namespace selkirn::msg {

// ---- the program's texts ----
inline constexpr const char* kTooManyRows = "データが多すぎます。39000行まで読み込みます。";
inline constexpr const char* kUnstable = "動作が不安定になりますので終了してください。";
inline constexpr const char* kUnsupportedData = "このデータは未対応です。";
inline constexpr const char* kReadVersion28 = "ヴァージョン２.８以下ののデータを読み込んでください。";
inline constexpr const char* kNoFileName = "ファイル名を指定して下さい。";

// ---- loads and saves that did not happen ----
inline constexpr const char* kNothingToSave = "保存するデータがありません。";
inline constexpr const char* kVersionNotSaved = "このデータヴァージョンでは保存できません。保存しませんでした。";
inline constexpr const char* kSaveFailed = "ファイルを保存できませんでした。";
inline constexpr const char* kFolderMissing = "保存先のフォルダがありません。";
inline constexpr const char* kBadPartNode = "部品として保存するノードが不適当です。保存しませんでした。";
inline constexpr const char* kBadFlyPathCount = "フライデータの点数が不正です。保存しませんでした。";
inline constexpr const char* kWildcardInName = "ファイル名に * や ? は使えません。";
inline constexpr const char* kNameTooLong = "ファイル名が長すぎます。";
// The question before 名前付け保存 replaces another file.
inline constexpr const char* kReplaceQuestion = "同名のファイルがあります。上書きしますか？";

// Why a file could not be read; fills the sentences below.
inline constexpr const char* kReasonCannotOpen = "ファイルを開けません";
inline constexpr const char* kReasonNotNumber = "数値でない項目があります";
inline constexpr const char* kReasonEarlyEnd = "ファイルが途中で終わっています";
inline constexpr const char* kReasonOutOfRange = "範囲を超える数値があります";
inline constexpr const char* kReasonBadCount = "個数の値が不正です";
inline constexpr const char* kReasonPoints = "1行の点数が80を超えています";
inline constexpr const char* kReasonClone = "クローン番号が100を超えています";
inline constexpr const char* kReasonSolid = "立体番号が3300を超えています";
inline constexpr const char* kReasonGridRows = "制御点の行が8000を超えています";
inline constexpr const char* kReasonGridColumns = "制御点の列が300を超えています";
inline constexpr const char* kReasonExtraData = "ファイルの終わりに余分なデータがあります";
inline constexpr const char* kReasonTreeLevel = "ノードの階層の値が不正です";
inline constexpr const char* kReasonPartFile = "部品ファイルです";

// "データを読み込めませんでした（reason）。読み込み前の状態のままです。"
std::string ModelNotLoaded(const std::string& reason);
// "カメラデータを読み込めませんでした（reason）。カメラは元のままです。"
std::string CameraNotLoaded(const std::string& reason);
// "フライデータを読み込めませんでした（reason）。カメラとフライデータは元のままです。"
std::string FlyPathNotLoaded(const std::string& reason);

}  // namespace selkirn::msg
