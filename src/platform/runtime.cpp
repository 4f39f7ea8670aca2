#include "platform/runtime.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/table.h"

namespace selkirn::platform {

static std::function<void()>& FailureCleanup() {
  static std::function<void()> cleanup;
  return cleanup;
}

void SetFailureCleanup(std::function<void()> cleanup) { FailureCleanup() = std::move(cleanup); }

void RaiseSubscript() { Raise(ErrSubscript); }

static void ReportFailure(const std::string& message) {
  AbandonAll();  // a half-written file never replaces the old one
  if (FailureCleanup()) FailureCleanup()();
  MsgBox(message, vbCritical);
}

bool Dispatch(const std::function<void()>& handler) {
  if (!handler) return true;
  try {
    handler();
    return true;
  } catch (const RuntimeError& e) {
    ReportFailure(e.what());
  } catch (const std::bad_alloc&) {
    ReportFailure("メモリが不足しています。");
  } catch (const std::exception& e) {
    ReportFailure(std::string("実行時エラー: ") + e.what());
  }
  return false;
}

}  // namespace selkirn::platform
