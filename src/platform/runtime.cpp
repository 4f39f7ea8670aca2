/*
 * Runs event handlers behind a boundary that turns exceptions into message boxes, and brackets
 * each outermost run with the begin and end hooks. Dispatch and ModalActionScope share
 * g_dispatchDepth, where 0 means the next Dispatch starts a new action.
 */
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

namespace {

void (*g_actionBegin)() = nullptr;
void (*g_actionEnd)() = nullptr;
int g_dispatchDepth = 0;

// RuntimeError and bad_alloc are caught ahead of std::exception, their base, which would otherwise
// take them first.
bool RunHandler(const std::function<void()>& handler) {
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

}  // namespace

void SetUserActionHooks(void (*begin)(), void (*end)()) {
  g_actionBegin = begin;
  g_actionEnd = end;
}

// Shown from depth 2, the scope saves 2 and sets 0, so handlers in the loop count as outermost;
// the destructor restores 2.
ModalActionScope::ModalActionScope() : savedDepth_(g_dispatchDepth) {
  if (savedDepth_ == 0) return;
  if (g_actionEnd) RunHandler(g_actionEnd);
  g_dispatchDepth = 0;
}

ModalActionScope::~ModalActionScope() {
  if (savedDepth_ == 0) return;
  g_dispatchDepth = savedDepth_;
  if (g_actionBegin) RunHandler(g_actionBegin);
}

// An empty handler succeeds without running the hooks. The result is the handler's alone: a
// failing hook is reported but does not change it.
bool Dispatch(const std::function<void()>& handler) {
  if (!handler) return true;
  const bool outermost = g_dispatchDepth == 0;
  if (outermost && g_actionBegin) RunHandler(g_actionBegin);
  ++g_dispatchDepth;
  const bool ran = RunHandler(handler);
  --g_dispatchDepth;
  if (outermost && g_actionEnd) RunHandler(g_actionEnd);
  return ran;
}

}  // namespace selkirn::platform
