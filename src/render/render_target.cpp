#include "render/render_target.h"

#include "platform/frontend.h"
#include "platform/text.h"
#include "render/form4.h"

namespace selkirn {

RenderTarget::RenderTarget(bool copyPen)
    : picture_((Form4.Picture1.ScaleWidth(), Form4.Picture1)),  // loads the window if need be
      pixels_(platform::CanvasAccess::Pixels(Form4.Picture1)),
      width_(Form4.Picture1.PixelWidth()),
      height_(Form4.Picture1.PixelHeight()),
      direct_(false) {
  if (copyPen) Form4.Picture1.DrawMode = platform::DrawCopyPen;
  direct_ = Form4.Picture1.DrawMode == platform::DrawCopyPen && Form4.Picture1.DrawWidth <= 1;
}

RenderTarget::~RenderTarget() { Flush(); }

void RenderTarget::SetThroughPicture(float x, float y, uint32_t pixel) {
  picture_.PSet(x, y, platform::FromPixel(pixel));
}

void RenderTarget::Flush() {
  if (distanceSet_) Form4.Text3.SetText(platform::SingleToText(distance_));
  if (depthSet_) Form4.Text15.SetText(platform::SingleToText(depth_));
  distanceSet_ = depthSet_ = false;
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
