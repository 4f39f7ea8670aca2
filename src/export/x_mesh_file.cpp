#include "export/x_mesh_file.h"

#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "export/collapsed_faces.h"
#include "export/export_messages.h"
#include "export/x_export.h"
#include "export/x_number_text.h"
#include "files/file_guard.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"

namespace selkirn {

namespace {

// ---- list lines ----

// Every entry but the last ends in ",", the last in ";".
std::string ListEnd(size_t i, size_t count) { return i + 1 < count ? "," : ";"; }

std::string CountLine(size_t n) { return BareNumberText(float(n)) + ";"; }

std::string FaceLine(const XFace& f, size_t i, size_t count) {
  std::string line = BareNumberText(float(f.corners)) + ";";
  for (int32_t k = 0; k < f.corners; ++k) {
    if (k > 0) line += ",";
    line += BareNumberText(float(f.index[k]));
  }
  return line + ";" + ListEnd(i, count);
}

void AddFaces(std::vector<std::string>& out, const std::vector<XFace>& faces) {
  out.push_back(CountLine(faces.size()));
  for (size_t i = 0; i < faces.size(); ++i) out.push_back(FaceLine(faces[i], i, faces.size()));
}

void AddPoints(std::vector<std::string>& out, const std::vector<Point3>& points, std::string (*text)(float)) {
  out.push_back(CountLine(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    const Point3& p = points[i];
    out.push_back(text(p.X) + ";" + text(p.Y) + ";" + text(p.Z) + ";" + ListEnd(i, points.size()));
  }
}

// ---- the writers' own texts ----

std::string PolygonTexText(float) { return BareNumberText(0); }
std::string BezierPlainTexText(float) { return BareNumberText(0) + ".00000"; }

using TexText = std::string (*)(float);
TexText TexTextOf(const XMeshBlock& mesh) {
  if (mesh.writer == XWriter::Polygon) return PolygonTexText;
  if (mesh.textured) return PointedNumberText;
  // An untextured Bezier solid always has zeros: the stored values of an
  // earlier export would give texts like " .25.00000".
  return mesh.writer == XWriter::GridSolid ? BareNumberText : BezierPlainTexText;
}

void AddMaterials(std::vector<std::string>& out, const XMeshBlock& mesh) {
  const bool polygon = mesh.writer == XWriter::Polygon;
  const std::string none = polygon ? " 0.00000; 0.00000; 0.00000;;" : " 0; 0; 0;;";
  const Colour3& c = mesh.colour;
  out.push_back("Material {");
  out.push_back(PointedNumberText(XMaterialComponent(c.R)) + ";" + PointedNumberText(XMaterialComponent(c.G)) + ";" +
                PointedNumberText(XMaterialComponent(c.B)) + "; 1.00000;;");
  out.push_back(polygon ? " 1.00000;" : " 1;");
  out.push_back(none);
  out.push_back(none);
  out.push_back(" }");
  if (!mesh.textured) return;
  out.insert(out.end(), {"Material {", " 1.00000; 1.00000; 1.00000; 1.00000;;", " 1;", " 0; 0; 0;;", " 0; 0; 0;;",
                         "TextureFilename {", "\"" + mesh.textureName + "\";", " }", "}"});
}

// ---- names ----

bool IsBadNameCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (u < 0x20 || u == 0x7F) return true;
  for (char bad : std::string_view("\\/:*?\"<>|"))
    if (c == bad) return true;
  return false;
}

}  // namespace

std::vector<std::string> XMeshBlockLines(const XMeshBlock& mesh) {
  std::vector<std::string> out;
  const size_t faceCount = mesh.faces.size();
  out.push_back("Mesh {");
  AddPoints(out, mesh.vertices, RepairedNumberText);
  AddFaces(out, mesh.faces);

  out.push_back("MeshMaterialList {");
  out.push_back(mesh.textured ? "2;" : "1;");
  out.push_back(CountLine(faceCount));
  const std::string index = BareNumberText(mesh.textured ? 1 : 0);
  for (size_t i = 0; i < faceCount; ++i) out.push_back(index + (i + 1 < faceCount ? "," : ";;"));
  AddMaterials(out, mesh);
  out.push_back("}");

  out.push_back("MeshNormals {");
  AddPoints(out, mesh.normals, PointedNumberText);
  AddFaces(out, mesh.normalFaces);
  out.push_back(" }");

  out.push_back("MeshTextureCoords {");
  const TexText tex = TexTextOf(mesh);
  const size_t n = mesh.vertices.size();
  out.push_back(CountLine(n));
  for (size_t i = 0; i < n; ++i) {
    const float u = i < mesh.texU.size() ? mesh.texU[i] : 0.0f;
    const float v = i < mesh.texV.size() ? mesh.texV[i] : 0.0f;
    out.push_back(tex(u) + ";" + tex(v) + ";" + ListEnd(i, n));
  }
  out.push_back(" }");
  out.push_back("}");
  return out;
}

bool ReadXHeaderLines(std::vector<std::string>& lines) {
  lines.clear();
  if (platform::IsFile(kXHeaderTemplate)) {
    const int16_t in = platform::FreeFile();
    try {
      platform::Open(kXHeaderTemplate, platform::FileMode::Input, in);
      while (int(lines.size()) < kXHeaderLines && !platform::Eof(in)) lines.push_back(platform::LineInput(in));
    } catch (const platform::RuntimeError&) {
      lines.clear();
    }
    platform::Close(in);
  }
  if (int(lines.size()) == kXHeaderLines) return true;
  platform::MsgBox(kMsgNoXHeader);
  return false;
}

bool CheckXBaseName(const std::string& name) {
  bool ok = name.find("..") == std::string::npos;
  for (char c : name) ok = ok && !IsBadNameCharacter(c);
  if (!ok) platform::MsgBox(kMsgBadXFileName);
  return ok;
}

bool CheckXExportFolder() {
  std::error_code ec;
  if (std::filesystem::is_directory(platform::MapPath(kXExportFolder), ec)) return true;
  platform::MsgBox(kMsgNoXFolder);
  return false;
}

bool WriteXLines(const std::string& path, const std::vector<std::string>& lines) {
  const int16_t out = platform::FreeFile();
  try {
    platform::Open(path, platform::FileMode::Output, out);
    for (const std::string& line : lines) platform::PrintLine(out, line);
    platform::Close(out);
    return true;
  } catch (const platform::RuntimeError& e) {
    platform::Abandon(out);
    platform::MsgBox(std::string(kMsgXWriteFailed) + path + "\n" + e.what());
    return false;
  }
}

namespace {

XRefusal g_lastXRefusal = XRefusal::Row;

}  // namespace

SELKIRN_STATE(g_lastXRefusal);

void RefuseXRow(const char* message, int32_t row) {
  g_lastXRefusal = XRefusal::Row;
  platform::MsgBox(message + platform::Str(row) + "行）");
}

XRefusal LastXRefusal() { return g_lastXRefusal; }

namespace {

// Six digits tell a million names apart; past that every name is taken.
constexpr int32_t kXFileNames = 1000000;

// The number after the running one that no file of the folder has yet: the
// running number starts again with every new document, and an export of
// this model must never replace one of a model before. False, with a
// message, when every name of the base is taken.
// The folder is listed once: a folder of many exports is not read again
// for every number passed over. A listing leaves out hidden names, so a
// number it does not hold is looked up by its own name before it is taken.
bool TakeFreeXFileNumber(const std::string& base, float* counter) {
  std::unordered_set<std::string> taken;
  for (const std::string& name : platform::ListFiles(kXExportFolder, "*.x")) taken.insert(platform::AsciiLower(name));
  float next = XFileCounter + 1;
  for (int32_t tries = 0; tries < kXFileNames; ++tries, next += 1) {
    const std::string name = base + XFileDigits(next) + ".x";
    if (!taken.contains(platform::AsciiLower(name)) && !platform::IsFile(std::string(kXExportFolder) + name)) {
      *counter = next;
      return true;
    }
  }
  platform::MsgBox(kMsgNoFreeXFileNumber);
  return false;
}

}  // namespace

bool WriteXMeshFile(const XMeshBlock& built, int32_t row) {
  XMeshBlock mesh = built;
  DropCollapsedFaces(mesh);
  if (mesh.vertices.empty() || mesh.faces.empty()) {
    RefuseXRow(kMsgXNoFaces, row);
    return false;
  }
  // From here on a failure is the files': no row could be written now.
  const auto filesFailed = [] {
    g_lastXRefusal = XRefusal::Files;
    return false;
  };
  const std::string base = TreeViewForm.Text7.Text();
  std::vector<std::string> lines;
  if (!CheckXBaseName(base) || !NameFitsFolders(base + XFileDigits(1) + ".x") || !CheckXExportFolder() ||
      !ReadXHeaderLines(lines))
    return filesFailed();

  float counter = 0;
  if (!TakeFreeXFileNumber(base, &counter)) return filesFailed();
  const std::string digits = XFileDigits(counter);
  const std::vector<std::string> block = XMeshBlockLines(mesh);
  lines.insert(lines.end(), block.begin(), block.end());
  if (!WriteXLines(std::string(kXExportFolder) + base + digits + ".x", lines)) return filesFailed();
  XFileCounter = counter;
  TreeViewForm.Text8.SetText(digits);
  return true;
}

std::string XTextureFileName(const std::string& mapFileName) {
  const size_t point = platform::InStr(mapFileName, ".");
  std::string name = platform::Left(mapFileName, point + 3);
  for (char& c : name)
    if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
  return name;
}

float XMaterialComponent(float colour) {
  // Rounded in a double, so that a huge value typed into the record editor
  // still gives a number instead of an overflow.
  const double whole = std::isfinite(colour) ? std::nearbyint(double(colour)) : 0.0;
  return float(whole) / 100.0f;
}

}  // namespace selkirn
