// Stand-in of the mesh export until it is built: every export takes the
// next file number, shows it, and writes the file with the template's head
// lines only (no mesh yet). A failed write is reported by the handler
// boundary and leaves no half-written file.
#include <cstdio>
#include <string>

#include "export/x_export.h"
#include "model/tables.h"
#include "platform/files.h"
#include "tree/tree_view_form.h"

namespace selkirn {

namespace {

void WriteNumberedXFile() {
  XFileCounter += 1;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06d", ToIndex(XFileCounter));
  TreeViewForm.Text8.SetText(digits);
  const std::string name = std::string(kXExportFolder) + TreeViewForm.Text7.Text() + digits + ".x";

  const int16_t out = platform::FreeFile();
  platform::Open(name, platform::FileMode::Output, out);
  if (platform::FileExists(kXHeaderTemplate)) {
    const int16_t in = platform::FreeFile();
    platform::Open(kXHeaderTemplate, platform::FileMode::Input, in);
    for (int i = 0; i < kXHeaderLines && !platform::Eof(in); ++i) platform::PrintLine(out, platform::LineInput(in));
    platform::Close(in);
  }
  platform::Close(out);
}

}  // namespace

void ExportGridSolidToXFile(double& /*row*/) { WriteNumberedXFile(); }
void ExportBezierSolidToXFile(double /*row*/) { WriteNumberedXFile(); }
void ExportPolygonToXFile(double /*row*/) { WriteNumberedXFile(); }

}  // namespace selkirn
