// The Bezier sphere and cylinder the view handlers make at the right click
// from the template of the view (1 top, 2 front, any other side).
//
// Each appends a node after the model with seven member rings copied from
// the template, and a control net computed from circular arcs about the
// model axis normal to the view, through the origin: the sphere of radius
// TemplateRadius with PrimitiveDivisions segments around and half as many
// from pole to pole; the cylinder of that radius, CylinderHeight high, with
// CylinderHeightDivisions segments along its axis. Handles are tan(a / 3)
// times the radius long for an arc of a (the cylinder's 0.98 times that).
// The makers turn their points with angles of their own: the rotation of
// the perspective view and of renders stays as it was. Neither redraws; a
// make that would not fit the tables is refused with a message, false and
// no change.
#pragma once
#include <cstdint>

#include "bezier_edit/primitive_templates.h"

namespace selkirn {

bool MakeBezierSphereArcs(int16_t view);
bool MakeBezierCylinder(int16_t view);

// The nets into NetFullX/Y/Z, rows 1..rows by columns 1..columns, for a
// segment angle (degrees) of a whole fraction of a turn.
void BuildBezierSphereNet(OrthoView view, double r, double angle, int rows, int columns);
void BuildBezierSphereNetTop(double r, double angle, int rows, int columns);
void BuildBezierSphereNetFront(double r, double angle, int rows, int columns);
void BuildBezierSphereNetSide(double r, double angle, int rows, int columns);
void BuildBezierCylinderNet(int16_t view, double r, double step, double h, int heightDivisions, int& rows,
                            int& columns);

}  // namespace selkirn
