/*
 * Gives storage to the shared globals declared in model/state.h, then passes their names to
 * SELKIRN_STATE from platform/state_reset.h. The scalars all start at zero, which for several of
 * them, such as the zoom and the curve step, is a placeholder and not a working value, so those
 * must be stored before a view or a curve uses them. There are no functions here to keep related
 * values in step: code that changes one has to update the values derived from it.
 */
#include "model/state.h"

#include "platform/state_reset.h"

namespace selkirn {

// ---- edit mode ----
int16_t EditMode = 0;
int16_t EditModeStep = 0;

// ---- orthographic views ----
float ViewZoom = 0;
// Pan is added after scaling, so it is not multiplied by the zoom: with ViewZoom 2, point 10, row
// position 5 and pan 3, w is 2 * 15 + 3 = 33. While ViewZoom is 0, every point lands on the pan
// offset alone.
float ViewPanX = 0, ViewPanY = 0, ViewPanZ = 0;
float CursorModelX = 0, CursorModelY = 0, CursorModelZ = 0;
float CrossHalfSize = 0;
float ViewCentreXTop = 0, ViewCentreYTop = 0;
float ViewCentreXFront = 0, ViewCentreYFront = 0;
float ViewCentreXSide = 0, ViewCentreYSide = 0;
float ClickCrossXTop = 0, ClickCrossYTop = 0;
float ClickCrossXFront = 0, ClickCrossYFront = 0;
float ClickCrossXSide = 0, ClickCrossYSide = 0;
float ClickCrossXPersp = 0, ClickCrossYPersp = 0;
float CursorXTop = 0, CursorYTop = 0;
float CursorXFront = 0, CursorYFront = 0;
float CursorXSide = 0, CursorYSide = 0;
float CursorXPersp = 0, CursorYPersp = 0;
int16_t CentreLinesOn = 0;
int16_t GridOn = 0;
int16_t ActiveView = 0;
int16_t SelectionView = 0;

// ---- main window layout ----
int16_t TreeWindowShown = 0;
// Five entries give indexes 0..4, so a view number from 1 to 4 indexes the table directly and
// entry 0 is spare.
platform::Table<ViewRect, 5> ViewLayout;
ViewRect EnlargedRect;
int16_t SingleViewLayout = 0;

// ---- view input and creation ----
int16_t InputState = 0;
float CurrentPointCount = 0;
float LineInputState1 = 0, LineInputState2 = 0;
int16_t LineInProgress = 0;
int16_t CreationFlag2 = 0;
int16_t ObjectCopyMode = 0;

// ---- undo history ----
int16_t UndoLimit = 0;
int16_t UndoNewest = 0;
// Stepping back lowers this and leaves UndoNewest alone: 5 held and 3 in effect means two steps
// can still be redone.
int16_t UndoPosition = 0;

// ---- camera and view cone ----
float CameraAngle1 = 0, CameraAngle2 = 0, CameraAngle3 = 0;
float CameraAngleCopy1 = 0, CameraAngleCopy2 = 0, CameraAngleCopy3 = 0;
// Derived from the camera angles with the first two signs turned: angles 30, 10, 5 give -30, -10,
// 5. Storing a camera angle does not refresh these.
float ViewAngleX = 0, ViewAngleY = 0, ViewAngleZ = 0;
float EyeX = 0, EyeY = 0, EyeZ = 0;
double ProjectionDistance = 0;
double ProjectionZoom = 0;
double ConeWidth = 0, ConeHeight = 0;
double ConePicHeight = 0;
// ---- camera values the camera and fly-path files carry ----
double ConePicWidth = 0;
// Entry 0 is a header and not a position, hence the one extra entry: a path of 3 points fills
// entries 1..3 and stores 3 in entry 0's Z.
platform::Table<Point3, kLastFlyPathPoint + 1> FlyPath;
float LookAtX = 0, LookAtY = 0, LookAtZ = 0;
int16_t ConeEditState1 = 0, ConeEditState2 = 0;
int16_t ConeView = 0;
float ConeSymbolScale = 0;

// ---- perspective view ----
float WorldScale = 0;
int16_t PerspLineColourR = 0, PerspLineColourG = 0, PerspLineColourB = 0;

// ---- render area ----
int16_t DepthTestOn = 0;
float RenderWidth = 0, RenderHeight = 0;
float DepthClearWidth = 0, DepthClearHeight = 0;
int16_t DepthReadFlag = 0;
int16_t MapPasteMethod = 0;
int16_t PickedHandle = 0;
float RenderScale = 0;
float RenderPicHeight = 0;

// ---- curves, handles and primitives ----
float BezierStep = 0;
float BezierCurveCoefficient = 0;
float FaceDivisionsU = 0, FaceDivisionsV = 0;
int16_t ControlLineDisplay = 0;
int16_t PrimitiveDivisions = 0;
float CylinderHeight = 0;
int16_t CylinderHeightDivisions = 0;
int16_t PrimitiveInProgress = 0;
int16_t TemplateActive = 0;
float DefaultRenderMethod = 0;
float HandleFactorAfter = 0;
float HandleFactorBefore = 0;
float HandleHalfSize = 0;

// ---- colours ----
int16_t HandleColourR = 0, HandleColourG = 0, HandleColourB = 0;
int16_t SolidColourR = 0, SolidColourG = 0, SolidColourB = 0;

// ---- tree window and files ----
int16_t InheritOn = 0;
// Compare with a float such as 2.6f: 2.6 has no exact binary form, so the stored single differs
// from the double 2.6, whereas 2 and 2.5 match either way.
float DataVersion = 0;
float XFileCounter = 0;

// ---- model extents ----
float ExtentMaxX = 0, ExtentMaxY = 0, ExtentMaxZ = 0;
float ExtentMinX = 0, ExtentMinY = 0, ExtentMinZ = 0;

// ---- subtree highlight walk ----
float SubtreeStartRow = 0;
int16_t SubtreeStop = 0;
// The list names every global defined above, in the same order. A new global needs its name added
// here by hand.
SELKIRN_STATE(EditMode, EditModeStep, ViewZoom, ViewPanX, ViewPanY, ViewPanZ, CursorModelX, CursorModelY,
              CursorModelZ, CrossHalfSize, ViewCentreXTop, ViewCentreYTop, ViewCentreXFront, ViewCentreYFront,
              ViewCentreXSide, ViewCentreYSide, ClickCrossXTop, ClickCrossYTop, ClickCrossXFront,
              ClickCrossYFront, ClickCrossXSide, ClickCrossYSide, ClickCrossXPersp, ClickCrossYPersp,
              CursorXTop, CursorYTop, CursorXFront, CursorYFront, CursorXSide, CursorYSide, CursorXPersp,
              CursorYPersp, CentreLinesOn, GridOn, ActiveView, SelectionView, TreeWindowShown, ViewLayout,
              EnlargedRect, SingleViewLayout, InputState, CurrentPointCount, LineInputState1, LineInputState2,
              LineInProgress, CreationFlag2, ObjectCopyMode, UndoLimit, UndoNewest, UndoPosition,
              CameraAngle1, CameraAngle2, CameraAngle3, CameraAngleCopy1, CameraAngleCopy2, CameraAngleCopy3,
              ViewAngleX, ViewAngleY, ViewAngleZ, EyeX, EyeY, EyeZ, ProjectionDistance, ProjectionZoom,
              ConeWidth, ConeHeight, ConePicHeight, ConePicWidth, FlyPath, LookAtX, LookAtY, LookAtZ,
              ConeEditState1, ConeEditState2, ConeView, ConeSymbolScale, WorldScale, PerspLineColourR,
              PerspLineColourG, PerspLineColourB, DepthTestOn, RenderWidth, RenderHeight, DepthClearWidth,
              DepthClearHeight, DepthReadFlag, MapPasteMethod, PickedHandle, RenderScale, RenderPicHeight,
              BezierStep, BezierCurveCoefficient, FaceDivisionsU, FaceDivisionsV, ControlLineDisplay,
              PrimitiveDivisions, CylinderHeight, CylinderHeightDivisions, PrimitiveInProgress,
              TemplateActive, DefaultRenderMethod, HandleFactorAfter, HandleFactorBefore, HandleHalfSize,
              HandleColourR, HandleColourG, HandleColourB, SolidColourR, SolidColourG, SolidColourB,
              InheritOn, DataVersion, XFileCounter, ExtentMaxX, ExtentMaxY, ExtentMaxZ, ExtentMinX,
              ExtentMinY, ExtentMinZ, SubtreeStartRow, SubtreeStop);

}  // namespace selkirn
