/*
 * Binds the fills to the picture's pixels and delays their progress texts. A fill's latest
 * distance and depth sit in its RenderTarget until Flush moves them to the file-wide held values,
 * from which ShowHeldTexts writes the boxes. With a ProgressTextsHeld alive, Flush leaves that
 * last step to the hook run before the desktop gets control, or to the last holder's destructor.
 */
#include "render/render_target.h"

#include "platform/frontend.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "render/form4.h"

namespace selkirn {

// picture_ is declared first and so initialised first: its ScaleWidth call comes before the pixel
// pointer and sizes are read.
RenderTarget::RenderTarget(bool copyPen)
    : picture_((Form4.Picture1.ScaleWidth(), Form4.Picture1)),  // loads the window if need be
      pixels_(platform::CanvasAccess::Pixels(Form4.Picture1)),
      width_(Form4.Picture1.PixelWidth()),
      height_(Form4.Picture1.PixelHeight()),
      direct_(false) {
  if (copyPen) Form4.Picture1.DrawMode = platform::DrawCopyPen;
  // Decided after the pen may have been set above; a wider pen or another draw mode needs PSet,
  // since a direct write replaces exactly one pixel.
  direct_ = Form4.Picture1.DrawMode == platform::DrawCopyPen && Form4.Picture1.DrawWidth <= 1;
}

RenderTarget::~RenderTarget() { Flush(); }

void RenderTarget::SetThroughPicture(float x, float y, uint32_t pixel) {
  picture_.PSet(x, y, platform::FromPixel(pixel));
}

int32_t render_detail::pointsUntilClock = 1;
SELKIRN_STATE(render_detail::pointsUntilClock);

namespace {

// The progress numbers of the fills not yet written to their boxes.
float g_heldDistance = 0, g_heldDepth = 0;
bool g_distanceHeld = false, g_depthHeld = false;
int g_holders = 0;  // ProgressTextsHeld alive
SELKIRN_STATE(g_heldDistance, g_heldDepth, g_distanceHeld, g_depthHeld, g_holders);

void ShowHeldTexts() {
  if (g_distanceHeld) Form4.Text3.SetText(platform::SingleToText(g_heldDistance));
  if (g_depthHeld) Form4.Text15.SetText(platform::SingleToText(g_heldDepth));
  g_distanceHeld = g_depthHeld = false;
}

}  // namespace

ProgressTextsHeld::ProgressTextsHeld() {
  // Holders may nest: only the first installs the hook, and only the last removes it.
  if (g_holders++ == 0) platform::SetBeforeDesktop(ShowHeldTexts);
}

ProgressTextsHeld::~ProgressTextsHeld() {
  if (--g_holders > 0) return;
  platform::SetBeforeDesktop(nullptr);
  ShowHeldTexts();
}

void RenderTarget::Flush() {
  // A later fill overwrites a held number, so only the newest value becomes text.
  if (distanceSet_) g_heldDistance = distance_, g_distanceHeld = true;
  if (depthSet_) g_heldDepth = depth_, g_depthHeld = true;
  distanceSet_ = depthSet_ = false;
  if (g_holders == 0) ShowHeldTexts();
  if (dirty_) platform::CanvasAccess::Touched(picture_);
  dirty_ = false;
}

void RenderTarget::HandBackNow() {
  Flush();
  platform::DoEvents();
  // A handler inside the loop may have resized the picture.
  pixels_ = platform::CanvasAccess::Pixels(picture_);
  width_ = picture_.PixelWidth();
  height_ = picture_.PixelHeight();
}

}  // namespace selkirn
