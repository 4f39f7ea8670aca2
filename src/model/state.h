// The run's shared state beside the model tables: edit mode, views, camera,
// light, render area and the settings that the start procedure and the
// document reset give their first values (program/startup.h and
// views/document_defaults.h).
//
// Each value is a plain global read and written in place by the subsystems
// named in its section. Units: model coordinates without a unit, screen
// positions in pixels of a view picture, angles in degrees, colours 0..255.
//
// Index of this header:
//   [SECTION] Edit mode
//   [SECTION] Orthographic views
//   [SECTION] Main window layout
//   [SECTION] View input and creation
//   [SECTION] Undo history
//   [SECTION] Camera and view cone
//   [SECTION] Perspective view
//   [SECTION] Render area
//   [SECTION] Curves, handles and primitives
//   [SECTION] Colours
//   [SECTION] Tree window and files
//   [SECTION] Model extents
//   [SECTION] Subtree highlight walk
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Edit mode
//-----------------------------------------------------------------------------

extern int16_t EditMode;      // what a click in an orthographic view does; 0 idle
extern int16_t EditModeStep;  // click counter of the two- and three-click edits
// The values of EditMode that the view handlers dispatch on.
inline constexpr int16_t ModeIdle = 0;
inline constexpr int16_t ModeSelectLine = 1;          // pick a line by a dragged box
inline constexpr int16_t ModeCreatePolygon = 2;
inline constexpr int16_t ModeCreatePolyline = 3;
inline constexpr int16_t ModeCreateCircle = 4;
inline constexpr int16_t ModeRotatePerspective = 5;   // dragging turns the perspective view
inline constexpr int16_t ModeEditLinePoints = 6;      // drag the points of the selected line
inline constexpr int16_t ModeRotateElement = 7;       // element edits on the selected row
inline constexpr int16_t ModeMoveElement = 8;
inline constexpr int16_t ModeScaleElement = 9;
inline constexpr int16_t ModeCopyElement = 10;
inline constexpr int16_t ModeZoomIn = 11;             // zoom in to a dragged box
inline constexpr int16_t ModeZoomOut = 12;            // zoom out by a dragged box
inline constexpr int16_t ModeSelectEdge = 13;         // pick an edge by a dragged box
inline constexpr int16_t ModeCreateSquare = 14;
inline constexpr int16_t ModeEditCamera = 15;         // show and drag the camera symbol
inline constexpr int16_t ModeEditColumn = 17;         // drag the points of the selected column
inline constexpr int16_t ModeMapRectangle = 20;       // place the texture-map rectangle ("貼付位置")
inline constexpr int16_t ModeSelectColumn = 21;       // pick a column of a solid by a dragged box
inline constexpr int16_t ModeRotateObject = 27;       // object edits on CurrentNode's solid
inline constexpr int16_t ModePlaceObject = 28;
inline constexpr int16_t ModeScaleObject = 29;
inline constexpr int16_t ModeCopyObject = 30;
inline constexpr int16_t ModeCreateSphere = 33;
inline constexpr int16_t ModeCreateCylinder = 37;
inline constexpr int16_t ModeMoveObject = 40;
inline constexpr int16_t ModeMoveNodeNumeric = 41;    // the numeric node dialogs are open
inline constexpr int16_t ModeMoveNode = 42;           // node edits on CurrentNode's subtree
inline constexpr int16_t ModeCopyNode = 43;
inline constexpr int16_t ModeCopyNodeNumeric = 44;
inline constexpr int16_t ModeScaleNode = 45;
inline constexpr int16_t ModeRotateNode = 46;
inline constexpr int16_t ModeRotateNodeNumeric = 47;
inline constexpr int16_t ModeScaleNodeNumeric = 48;
inline constexpr int16_t ModeCreateSweepBody = 49;    // a sweep body between two right presses
inline constexpr int16_t ModeMoveClone = 50;          // re-place a clone instance in the top view
inline constexpr int16_t ModeSelectControlLine = 51;  // pick a control row of a Bezier net by a box

//-----------------------------------------------------------------------------
// [SECTION] Orthographic views
//-----------------------------------------------------------------------------
// View mapping: w = ViewZoom * (point + row position) + pan; the top view
// shows (cx + w.x, cy + w.z), the front (cx + w.x, cy - w.y), the side
// (cx - w.z, cy - w.y), (cx, cy) the centre of the view picture.

extern float ViewZoom;                 // pixels per model unit
extern float ViewPanX, ViewPanY, ViewPanZ;  // pan offsets, pixels
extern float CursorModelX, CursorModelY, CursorModelZ;  // model point of the last click
extern float CrossHalfSize;            // half-length of the green crosses, pixels
// Centre (cx, cy) of each orthographic view picture, pixels.
extern float ViewCentreXTop, ViewCentreYTop;
extern float ViewCentreXFront, ViewCentreYFront;
extern float ViewCentreXSide, ViewCentreYSide;
// Where the green cross of the last click is drawn, pixels.
extern float ClickCrossXTop, ClickCrossYTop;
extern float ClickCrossXFront, ClickCrossYFront;
extern float ClickCrossXSide, ClickCrossYSide;
extern float ClickCrossXPersp, ClickCrossYPersp;
// Last click position in each view, where the redraws draw the cross, pixels.
extern float CursorXTop, CursorYTop;
extern float CursorXFront, CursorYFront;
extern float CursorXSide, CursorYSide;
extern float CursorXPersp, CursorYPersp;
extern int16_t CentreLinesOn;  // 1: centre lines shown
extern int16_t GridOn;         // 1: grid shown
extern int16_t ActiveView;     // 1 top, 2 front, 3 side (shown in Form1.Text8)
extern int16_t SelectionView;  // view in which the selected line was picked

//-----------------------------------------------------------------------------
// [SECTION] Main window layout
//-----------------------------------------------------------------------------

// A picture's place in the main window, twips.
struct ViewRect {
  float Top = 0, Left = 0, Width = 0, Height = 0;
};

extern int16_t TreeWindowShown;  // the main window's toggle of the tree window
extern platform::Table<ViewRect, 5> ViewLayout;  // four-view places of Picture1..4 (entries 1..4)
extern ViewRect EnlargedRect;    // the rectangle one enlarged view takes
extern int16_t SingleViewLayout; // 0 four views, else the number of the enlarged view

//-----------------------------------------------------------------------------
// [SECTION] View input and creation
//-----------------------------------------------------------------------------

extern int16_t InputState;       // 1 idle and ready, 0 after an edit, 7 perspective rotation
extern float CurrentPointCount;  // points placed so far in the row being created
extern float LineInputState1, LineInputState2;  // previous mouse X and Y of a drag
extern int16_t LineInProgress;   // 1 while a polyline or polygon row is open
extern int16_t CreationFlag2;    // 1 while a view shows the rubber line of a new row
extern int16_t ObjectCopyMode;   // 0 object copies change data, 1 change positions

//-----------------------------------------------------------------------------
// [SECTION] Undo history
//-----------------------------------------------------------------------------

extern int16_t UndoLimit;     // undo steps kept (20)
extern int16_t UndoNewest;    // undo steps held
extern int16_t UndoPosition;  // undo steps in effect (the rest were stepped back)

//-----------------------------------------------------------------------------
// [SECTION] Camera and view cone
//-----------------------------------------------------------------------------

extern float CameraAngle1, CameraAngle2, CameraAngle3;           // camera angles as edited and saved
extern float CameraAngleCopy1, CameraAngleCopy2, CameraAngleCopy3;  // copies for the symbol
extern float ViewAngleX, ViewAngleY, ViewAngleZ;  // projection angles: -angle1, -angle2, angle3
extern float EyeX, EyeY, EyeZ;                    // camera position
extern double ProjectionDistance;  // F, 300 by default
extern double ProjectionZoom;      // K: the zoom of the projection about the picture centre
extern double ConeWidth, ConeHeight;  // base of the view cone
extern double ConePicHeight;       // picture height behind ProjectionZoom, pixels
// ---- camera values the camera and fly-path files carry ----
extern double ConePicWidth;        // picture width of Form1.Picture3 at the last camera load, pixels
inline constexpr int kLastFlyPathPoint = 800;
// Entry 0: (first frame, last frame, point count N); entries 1..N the eye positions.
extern platform::Table<Point3, kLastFlyPathPoint + 1> FlyPath;
extern float LookAtX, LookAtY, LookAtZ;  // the camera's look-at point
extern int16_t ConeEditState1, ConeEditState2;  // edit states of the camera symbol
extern int16_t ConeView;           // view in which the symbol is edited
extern float ConeSymbolScale;      // drawing scale of the symbol

//-----------------------------------------------------------------------------
// [SECTION] Perspective view
//-----------------------------------------------------------------------------

extern float WorldScale;  // scale of eye, offsets and points (always 1)
extern int16_t PerspLineColourR, PerspLineColourG, PerspLineColourB;  // line colour

//-----------------------------------------------------------------------------
// [SECTION] Render area
//-----------------------------------------------------------------------------

extern int16_t DepthTestOn;          // 1: the fills test and write DepthBuffer
extern float RenderWidth, RenderHeight;           // render area, pixels (917 by 517)
extern float DepthClearWidth, DepthClearHeight;   // part of DepthBuffer the render window clears
extern int16_t DepthReadFlag;        // 1: saved depth files are read with the frames
extern int16_t MapPasteMethod;       // paste method of texture maps
extern int16_t PickedHandle;         // handle hit by the paste-rectangle test, 0 none
extern float RenderScale;            // projection scale of the render picture
extern float RenderPicHeight;        // height of the render picture, pixels

//-----------------------------------------------------------------------------
// [SECTION] Curves, handles and primitives
//-----------------------------------------------------------------------------

extern float BezierStep;             // curves and patches are evaluated at t = 0 .. 1.05 in this step
extern float BezierCurveCoefficient; // parameter step of rendered Bezier outlines
extern float FaceDivisionsU, FaceDivisionsV;  // quads per patch for the patch consumers
extern int16_t ControlLineDisplay;   // intermediate control lines: 0 hidden, 2 shown, 1 editable
extern int16_t PrimitiveDivisions;   // divisions of new spheres and cylinders
extern float CylinderHeight;         // height of new cylinders
extern int16_t CylinderHeightDivisions;  // height divisions of new cylinders
extern int16_t PrimitiveInProgress;  // 1 while a primitive template is dragged
extern int16_t TemplateActive;       // template state
extern float DefaultRenderMethod;    // render method of rows that set none
extern float HandleFactorAfter;      // length of the handle after a knot, in thirds of the step
extern float HandleFactorBefore;     // length of the handle before a knot, likewise
extern float HandleHalfSize;         // half size of the handle boxes, pixels

//-----------------------------------------------------------------------------
// [SECTION] Colours
//-----------------------------------------------------------------------------

extern int16_t HandleColourR, HandleColourG, HandleColourB;  // handle boxes
extern int16_t SolidColourR, SolidColourG, SolidColourB;     // given to new solids

//-----------------------------------------------------------------------------
// [SECTION] Tree window and files
//-----------------------------------------------------------------------------

extern int16_t InheritOn;     // the tree window's inherit setting (0 shown as "しない")
extern float DataVersion;     // layout of the model file: 2, 2.5 or 2.6 (compared as singles)
extern float XFileCounter;    // running number of the exported ".x" files

//-----------------------------------------------------------------------------
// [SECTION] Model extents
//-----------------------------------------------------------------------------
// The last bounding box computed (ComputeModelExtents, the solid makers).

extern float ExtentMaxX, ExtentMaxY, ExtentMaxZ;
extern float ExtentMinX, ExtentMinY, ExtentMinZ;

//-----------------------------------------------------------------------------
// [SECTION] Subtree highlight walk
//-----------------------------------------------------------------------------

extern float SubtreeStartRow;  // row whose subtree is shown (set by the tree click)
extern int16_t SubtreeStop;    // 1 once the walk has left the subtree

}  // namespace selkirn
