/*
 * Carries a line or template from one press to the next: presses and drags update these variables,
 * and commits turn them into table rows.
 */
#include "creation/creation_state.h"

#include "platform/state_reset.h"

namespace selkirn {

int16_t LastButton = 0;

// Raised just before a name is built, and shared by both kinds: from 0, a polygon and then a line
// closed in the main window become polygon1 and line2.
float ElementNameCounter = 0;
float LineLastPointX = 0, LineLastPointY = 0, LineLastPointZ = 0;
float LineFirstPointX = 0, LineFirstPointY = 0, LineFirstPointZ = 0;
float LineStartXTop = 0, LineStartYTop = 0, LineStartXFront = 0, LineStartYFront = 0, LineStartXSide = 0,
      LineStartYSide = 0;
float LinePrevXTop = 0, LinePrevYTop = 0, LinePrevXFront = 0, LinePrevYFront = 0, LinePrevXSide = 0,
      LinePrevYSide = 0;
float LineEndXTop = 0, LineEndYTop = 0, LineEndXFront = 0, LineEndYFront = 0, LineEndXSide = 0,
      LineEndYSide = 0;

// The extra slot is for the centre in element 0, so offsets can use indices 1 to 14.
platform::Table<Point3, kLastTemplatePoint + 1> ShapeTemplate;
float TemplateRadius = 0;
int16_t TemplateHandle = 0;
SELKIRN_STATE(LastButton, ElementNameCounter, LineLastPointX, LineLastPointY, LineLastPointZ, LineFirstPointX,
              LineFirstPointY, LineFirstPointZ, LineStartXTop, LineStartYTop, LineStartXFront,
              LineStartYFront, LineStartXSide, LineStartYSide, LinePrevXTop, LinePrevYTop, LinePrevXFront,
              LinePrevYFront, LinePrevXSide, LinePrevYSide, LineEndXTop, LineEndYTop, LineEndXFront,
              LineEndYFront, LineEndXSide, LineEndYSide, ShapeTemplate, TemplateRadius, TemplateHandle);

}  // namespace selkirn
