// The runs of press blocks the front and side views share; each view's
// handler tries them in its own order around its own line-creation blocks.
#pragma once
#include <cstdint>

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

// The camera symbol, the circle, sphere, square and cylinder templates,
// and last the undo re-snapshot of an element edit.
void CameraTemplateUndoPressBlocks(const SolidPresses& view, ViewEditState& e, int16_t button, float x, float y);

}  // namespace selkirn
