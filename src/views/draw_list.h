// Drawing calls held for later. A thread works out the lines and dots of
// its rows into a list; the picture then gets every list's calls in the
// order they were made, so it ends as if they had been drawn in turn. A
// list takes the calls a picture takes, so a drawer written for either can
// draw into both.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/controls.h"

namespace selkirn {

class DrawList {
 public:
  void Clear();
  void Line(float x1, float y1, float x2, float y2, platform::Color c);
  void PixelPolyline(const platform::Canvas::PixelXY* points, int32_t n, uint32_t pixel);
  void PSet(float x, float y, platform::Color c);
  // The calls, in order.
  void DrawOn(platform::PictureBox& picture) const;

 private:
  enum class Op : uint8_t { Line, Polyline, Dot };
  struct Call {
    Op op;
    int32_t colour;  // a Color, or the pixel of a polyline
    float x1, y1, x2, y2;
    uint32_t first, count;  // a polyline's points in pixels_
  };
  std::vector<Call> calls_;
  std::vector<platform::Canvas::PixelXY32> pixels_;  // near the picture: half the room
};

// Where the perspective chain and dot drawers of this thread send their
// calls: to the picture, or to the list a `RecordingInto` set.
class PicturePen {
 public:
  explicit PicturePen(platform::PictureBox& picture);
  void Line(float x1, float y1, float x2, float y2, platform::Color c);
  void PixelPolyline(const platform::Canvas::PixelXY* points, int32_t n, uint32_t pixel);
  void PSet(float x, float y, platform::Color c);

 private:
  platform::PictureBox& picture_;
  DrawList* list_;
};

// While it lives, this thread's pens write into `list`.
class RecordingInto {
 public:
  explicit RecordingInto(DrawList& list);
  ~RecordingInto();
  RecordingInto(const RecordingInto&) = delete;
  RecordingInto& operator=(const RecordingInto&) = delete;

 private:
  DrawList* previous_;
};

}  // namespace selkirn
