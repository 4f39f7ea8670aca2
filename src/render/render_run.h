// The render run behind 実行 of the render window: frames over the rows of
// the model, each shown object handed to the renderer its type, member kind,
// render method and texture map call for; the frames of a sequence saved,
// and optionally started from saved frames and depth data.
#pragma once
#include <cstdint>
#include <string>

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Settings of the run
//-----------------------------------------------------------------------------
// FlyPathReady and ContinuousSaveOn are in render/render_run_flags.h,
// DepthTestOn and DepthReadFlag in model/state.h.

extern int16_t FrameReadOn;        // 1: each frame starts from a saved frame picture
extern std::string FrameReadPrefix;  // path prefix of the saved frames read
extern int16_t DepthSaveOn;        // 1: a depth file is written with each saved frame
extern float DepthSaveWidth, DepthSaveHeight;  // columns and rows of the depth files written
// The base name of saved frames, set by the save settings window. It is its
// own value so that naming a frame sequence never renames the model.
extern std::string FrameBaseName;
extern int16_t RenderRunning;      // 1 while the run may go on; 0 asks the stop prompt
extern int16_t RenderInProgress;   // 1 while a run is going (a second 実行 is ignored)

//-----------------------------------------------------------------------------
// [SECTION] The run
//-----------------------------------------------------------------------------

// 実行 (Form4.Command1). Ignored while a run is going; while it runs only
// 中止 and 一時停止 of the render window take input (platform/busy_lock.h).
void RunRender();

// The renderers the run hands rows to, by the row's make-up.
void RenderBezierSolidPerFace(int32_t row, int32_t solid);
void RenderSolid(int32_t row);
void RenderTexturedSolid(int32_t row);
// The animation pose of the grid solid being rendered (CurrentRow) applied
// to its member rows first..last into RenderWorkPoints; then that row's
// Rotation and Placement advance one step.
void TransformSolidRowsForRender(int32_t first, int32_t last, int32_t& count, int32_t n);

}  // namespace selkirn
