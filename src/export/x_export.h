// Export of single rows as ".x" mesh files. Each call writes one numbered
// file "C:\Selkirn\GXDAT\Xtest\" + the tree window's XfileName box + the
// running number XFileCounter as six digits + ".x", and shows the six
// digits in the tree window's Text8.
#pragma once

namespace selkirn {

// A grid solid node (type 20). The row is taken by reference, as the
// writer of grid solids may move on past the rows it used.
void ExportGridSolidToXFile(double& row);
// A Bezier solid or solid of revolution node (type 22).
void ExportBezierSolidToXFile(double row);
// A closed polygon row (member kind 2, type 0).
void ExportPolygonToXFile(double row);

// Where the exports go, and the template of their head lines.
inline constexpr const char* kXExportFolder = "C:\\Selkirn\\GXDAT\\Xtest\\";
inline constexpr const char* kXHeaderTemplate = "D:\\GXSDK\\media\\headT.txt";
inline constexpr int kXHeaderLines = 133;

}  // namespace selkirn
