// Export of single rows as ".x" mesh files. Each call builds the row's mesh,
// then writes one numbered file "C:\Selkirn\GXDAT\Xtest\" + the tree
// window's XfileName box + the running number XFileCounter as six digits +
// ".x", and shows the six digits in the tree window's Text8. The number is
// the next one no file of the folder has, so an export never replaces an
// earlier one (the running number starts again with every new document).
//
// Each returns true when the file was written. A row that cannot be
// exported (too few points, beyond the tables, no face at all) or a file
// that cannot be written is refused with a message, before the running
// number moves.
//
// `at` is where the mesh stands: by default where the views draw the row
// itself; a clone passes its own Position, where the views draw its master.
// The mesh has the faces the row's own export writes, wherever it stands.
#pragma once
#include <optional>

#include "geometry/point3.h"

namespace selkirn {

// A grid solid node (type 20): its member rows are rings of points.
bool ExportGridSolidToXFile(double row, std::optional<Point3> at = std::nullopt);
// A Bezier solid or solid of revolution node (type 22).
bool ExportBezierSolidToXFile(double row, std::optional<Point3> at = std::nullopt);
// A closed polygon row (member kind 2, type 0).
bool ExportPolygonToXFile(double row, std::optional<Point3> at = std::nullopt);

// Where the exports go, and the template of their head lines.
inline constexpr const char* kXExportFolder = "C:\\Selkirn\\GXDAT\\Xtest\\";
inline constexpr const char* kXHeaderTemplate = "D:\\GXSDK\\media\\headT.txt";
inline constexpr int kXHeaderLines = 133;

}  // namespace selkirn
