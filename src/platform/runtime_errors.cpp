// The error texts of the runtime, worded as the Japanese desktop words them.
#include <string>

#include "platform/runtime.h"

namespace selkirn::platform {

// Numbers without a case here get the general application-defined text, so a caller raising one of
// those, such as 67, passes its own message to the other Raise.
std::string ErrorText(int number) {
  switch (number) {
    case ErrGeneral: return "プロシージャの呼び出し、または引数が不正です。";
    case ErrOverflow: return "オーバーフローしました。";
    case ErrSubscript: return "インデックスが有効範囲にありません。";
    case ErrDivisionByZero: return "0 で除算しました。";
    case ErrTypeMismatch: return "型が一致しません。";
    case ErrBadFileNumber: return "ファイル名または番号が不正です。";
    case ErrFileNotFound: return "ファイルが見つかりません。";
    case ErrBadFileMode: return "ファイル モードが不正です。";
    case ErrFileAlreadyOpen: return "ファイルは既に開かれています。";
    case ErrInputPastEnd: return "ファイルにこれ以上データがありません。";
    case ErrDeviceUnavailable: return "デバイスが使用できません。";
    case ErrPathNotFound: return "パスが見つかりません。";
    case ErrInvalidPicture: return "ピクチャが不正です。";
    case ErrCancelled: return "[キャンセル] が選択されました。";
    default: return "アプリケーション定義またはオブジェクト定義のエラーです。";
  }
}

void Raise(int number, const std::string& message) { throw RuntimeError(number, message); }

// Looks the text up first, then throws through the two-argument form: Raise(11) carries number 11
// and the division-by-zero text.
void Raise(int number) { Raise(number, ErrorText(number)); }

}  // namespace selkirn::platform
