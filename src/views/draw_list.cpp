/*
 * Line, polyline and dot calls are recorded here and replayed later on a picture. Each pen picks
 * its target once, from a per-thread pointer: the list of the RecordingInto alive on that thread,
 * or else the picture itself. The scope must therefore exist before the pen is made, and on the
 * same thread.
 */
#include "views/draw_list.h"

namespace selkirn {
namespace {
thread_local DrawList* recording = nullptr;  // per thread: never shared
}  // namespace

void DrawList::Clear() {
  calls_.clear();
  pixels_.clear();
}

void DrawList::Line(float x1, float y1, float x2, float y2, platform::Color c) {
  calls_.push_back({Op::Line, c, x1, y1, x2, y2, 0, 0});
}

void DrawList::PixelPolyline(const platform::Canvas::PixelXY* points, int32_t n, uint32_t pixel) {
  // The call keeps an index into pixels_ and not a pointer, as the vector may move when it grows.
  // With 5 points held, a polyline of 3 gets first = 5 and count = 3, and the vector grows to 8.
  calls_.push_back({Op::Polyline, int32_t(pixel), 0, 0, 0, 0, uint32_t(pixels_.size()), uint32_t(n)});
  const size_t at = pixels_.size();
  pixels_.resize(at + size_t(n));
  platform::Canvas::PixelXY32* out = pixels_.data() + at;
  for (int32_t i = 0; i < n; ++i) out[i] = {int32_t(points[i].x), int32_t(points[i].y)};
}

void DrawList::PSet(float x, float y, platform::Color c) { calls_.push_back({Op::Dot, c, x, y, 0, 0, 0, 0}); }

void DrawList::DrawOn(platform::PictureBox& picture) const {
  for (const Call& c : calls_) {
    switch (c.op) {
      case Op::Line:
        picture.Line(c.x1, c.y1, c.x2, c.y2, c.colour);
        break;
      case Op::Polyline:
        picture.PixelPolyline(pixels_.data() + c.first, int32_t(c.count), uint32_t(c.colour));
        break;
      case Op::Dot:
        picture.PSet(c.x1, c.y1, c.colour);
        break;
    }
  }
}

PicturePen::PicturePen(platform::PictureBox& picture) : picture_(picture), list_(recording) {}

void PicturePen::Line(float x1, float y1, float x2, float y2, platform::Color c) {
  if (list_) list_->Line(x1, y1, x2, y2, c);
  else picture_.Line(x1, y1, x2, y2, c);
}

void PicturePen::PixelPolyline(const platform::Canvas::PixelXY* points, int32_t n, uint32_t pixel) {
  if (list_) list_->PixelPolyline(points, n, pixel);
  else picture_.PixelPolyline(points, n, pixel);
}

void PicturePen::PSet(float x, float y, platform::Color c) {
  if (list_) list_->PSet(x, y, c);
  else picture_.PSet(x, y, c);
}

// Keeping the earlier pointer lets scopes nest: when the inner one ends, new pens write to the
// outer list again.
RecordingInto::RecordingInto(DrawList& list) : previous_(recording) { recording = &list; }
RecordingInto::~RecordingInto() { recording = previous_; }

}  // namespace selkirn
