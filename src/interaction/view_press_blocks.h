// What the views' mouse handlers share: for the front and side views the
// press around the view's blocks and the runs of press blocks (each view
// tries them in its own order around its own line-creation blocks); for
// all three the wiring of the picture.
#pragma once
#include <cstdint>

#include "platform/control.h"

#include "interaction/top_view_state.h"
#include "views/view_mapping.h"  // OrthoView

namespace selkirn {

// The line-point and column edits: commit on the right button, pick or
// place on the left.
void PointEditPressBlocks(ViewEditState& e, int16_t button, float x, float y);

// The copy, scale, rotate, move and place of elements, objects and nodes,
// right then left for each mode.
void ElementObjectNodePressBlocks(ViewEditState& e, int16_t button, float x, float y);

// The view's own sphere and cylinder presses.
struct SolidPresses {
  OrthoView view;
  void (*sphere)(int16_t button, float x, float y);
  void (*cylinder)(int16_t button, float x, float y);
};

// The camera symbol, the circle, sphere, square and cylinder templates.
void CameraTemplateUndoPressBlocks(const SolidPresses& view, ViewEditState& e, int16_t button, float x, float y);

using PressBlocksFn = void (*)(ViewEditState& e, int16_t button, float x, float y);

// A press: dropped while a press of any view still runs; else the press
// prologue, then the view's blocks.
void RunViewPress(ViewEditState& e, PressBlocksFn blocks, int16_t button, float x, float y);

// The view's mouse handlers on its picture, with every view's keys and
// double click (a right one closes the line or polygon under construction).
void WireViewPicture(platform::PictureBox& picture, platform::MouseHandler down, platform::MouseHandler move,
                     platform::MouseHandler up);

}  // namespace selkirn
