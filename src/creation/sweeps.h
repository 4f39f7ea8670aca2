// Sweep bodies: a straight sweep of the tree's selected profile between two
// right presses in the top view (mode 49), and the sweep of the profile along
// the picked line ("掃引").
#pragma once
#include <cstdint>

namespace selkirn {

// Right press of mode 49 in the top view (x, y: press pixels). Returns false
// when the press was refused with a message (the handler ends there).
bool SweepBodyPressTop(float x, float y);

// The two halves of the straight sweep of profile `node` by (dX, dY, dZ);
// always called together, first part first.
void MakeSweepBodyFirstPart(float dX, float dY, float dZ, int32_t node);
void MakeSweepBodySecondPart(float dX, float dY, float dZ, int32_t node);
// Copies the record, tree record and points of `source` into `target`:
// pointMode 1 unchanged, 2 or 3 moved by (dX, dY, dZ), other values no
// points; the BezierFlag only when keepBezierFlag is 1.
void CopyRowWithOffset(int16_t keepBezierFlag, int16_t pointMode, int32_t source, int32_t target, float dX,
                       float dY, float dZ);

// "掃引体" (the main window's menu "ツール" item 9): arms mode 49 at step 1.
void ArmSweepBody();

// "掃引" (Form1.Command99, Form38.Command16): one centred, turned copy of the
// profile CurrentNode per point of the path SelectedRow, under a new node.
void SweepAlongSelectedLine();

}  // namespace selkirn
