#include "platform/frontend.h"

#include <time.h>

#include <cstdint>

#include "platform/state_reset.h"
namespace selkirn::platform {

FrontEnd& HeadlessFrontEnd();  // testing.cpp

static FrontEnd* g_frontEnd = nullptr;
static bool g_ended = false;
static int g_screenWidth = 1920, g_screenHeight = 1080;
static int g_workLeft = 0, g_workTop = 0, g_workWidth = 1920, g_workHeight = 1080;  // pixels
static void (*g_beforeDesktop)() = nullptr;
SELKIRN_STATE(g_frontEnd, g_ended, g_screenWidth, g_screenHeight, g_workLeft, g_workTop, g_workWidth, g_workHeight,
              g_beforeDesktop);

void SetBeforeDesktop(void (*hook)()) { g_beforeDesktop = hook; }
void BeforeDesktop() {
  if (g_beforeDesktop) g_beforeDesktop();
}

FrontEnd& CurrentFrontEnd() { return g_frontEnd ? *g_frontEnd : HeadlessFrontEnd(); }

void InstallFrontEnd(FrontEnd* frontEnd) { g_frontEnd = frontEnd; }

namespace {
// The coarse clock (a few milliseconds fine) costs a fraction of the precise
// one, and the renderer asks after every pixel it draws.
int64_t NowMilliseconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
int64_t g_lastEvents = INT64_MIN / 2;
constexpr int64_t kEventSliceMs = 15;
}  // namespace

bool EventsDue() { return NowMilliseconds() - g_lastEvents >= kEventSliceMs; }

void DoEvents() {
  const int64_t now = NowMilliseconds();
  if (now - g_lastEvents < kEventSliceMs) return;
  g_lastEvents = now;  // a DoEvents inside a handler of this turn returns at once
  BeforeDesktop();
  CurrentFrontEnd().ProcessEvents();
  // The slice is the program's own work between two turns: timed from the
  // end of this one, or a desktop slower to paint than the slice would get
  // every check, and a loop calling this per pixel would do little else.
  g_lastEvents = NowMilliseconds();
}

void EndProgram() {
  g_ended = true;
  CurrentFrontEnd().EndProgram();
}

bool ProgramEnded() { return g_ended; }

const std::string& AppTitle() {
  static const std::string title = "Selkirn";
  return title;
}

float ScreenWidth() { return float(g_screenWidth * kTwipsPerPixel); }
float ScreenHeight() { return float(g_screenHeight * kTwipsPerPixel); }

void SetScreenSize(int widthPixels, int heightPixels) {
  g_screenWidth = widthPixels;
  g_screenHeight = heightPixels;
  SetWorkArea(0, 0, widthPixels, heightPixels);
}

ScreenArea WorkArea() {
  return {float(g_workLeft * kTwipsPerPixel), float(g_workTop * kTwipsPerPixel),
          float(g_workWidth * kTwipsPerPixel), float(g_workHeight * kTwipsPerPixel)};
}

void SetWorkArea(int leftPixels, int topPixels, int widthPixels, int heightPixels) {
  g_workLeft = leftPixels;
  g_workTop = topPixels;
  g_workWidth = widthPixels;
  g_workHeight = heightPixels;
}

}  // namespace selkirn::platform
