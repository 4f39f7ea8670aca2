/*
 * Builds the load-refusal sentences by setting the caller's reason between full-width brackets, so
 * a reason is passed without its own full stop.
 */
#include "files/file_messages.h"

namespace selkirn::msg {

std::string ModelNotLoaded(const std::string& reason) {
  return "データを読み込めませんでした（" + reason + "）。読み込み前の状態のままです。";
}

std::string CameraNotLoaded(const std::string& reason) {
  return "カメラデータを読み込めませんでした（" + reason + "）。カメラは元のままです。";
}

std::string FlyPathNotLoaded(const std::string& reason) {
  return "フライデータを読み込めませんでした（" + reason + "）。カメラとフライデータは元のままです。";
}

}  // namespace selkirn::msg
