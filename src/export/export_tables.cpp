/*
 * Defines the one set of tables that the normal, texture and mesh routines fill and the export
 * writers read back.
 */
#include "export/export_tables.h"

#include "platform/state_reset.h"

namespace selkirn {

int16_t ExportWindingFlag = 0;
// Sizes are the last index plus one, because the constants name the highest entry in use and entry
// 0 exists too.
platform::Table<Point3, kLastExportNormal + 1> ExportNormals;
platform::Table2<int32_t, kLastExportFaceRow + 1, 5> ExportFaceTable;
platform::Table<float, kLastExportTexEntry + 1> ExportTexU;
platform::Table<float, kLastExportTexEntry + 1> ExportTexV;
std::string ExportMapFileName;
platform::Table<Point3, kLastBezierVertex + 1> BezierMeshVertices;
platform::Table2<float, kLastBezierFace + 1, 5> BezierMeshFaces;
SELKIRN_STATE(ExportWindingFlag, ExportNormals, ExportFaceTable, ExportTexU, ExportTexV, ExportMapFileName,
              BezierMeshVertices, BezierMeshFaces);

}  // namespace selkirn
