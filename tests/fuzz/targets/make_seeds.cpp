// Writes the seed corpora of the fuzz targets with the program's own
// writers: models at each version the writer knows, part files, camera and
// fly-path files, pictures, exported ".x" files, and a rendered sequence's
// depth files, path lists and frame pictures.
//
//   fuzz_seeds tests/fuzz/corpus
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "export/x_export.h"
#include "files/camera_files.h"
#include "files/model_writer.h"
#include "files/part_writer.h"
#include "program/startup.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/files.h"
#include "platform/image.h"
#include "model_start.h"
#include "picture_writers.h"
#include "platform/frontend.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
#include "render/frame_files.h"
#include "render/render_run.h"
#include "render/render_run_flags.h"
#include "tree/tree_view_form.h"

namespace fs = std::filesystem;
using namespace selkirn;

namespace {

// Root of all the corpora; main sets it before the first Keep, and the JPEG, GIF and export steps
// write under it directly.
fs::path g_out;

// Copies the file the program just wrote, found through MapPath, to <corpus root>/<reader>/<name>.
// Callers reuse one program path for many saves, so each save needs its Keep before the next save
// replaces the file. A seed of the same name is overwritten; a source that does not exist makes
// copy_file throw and ends the run.
void Keep(const std::string& programPath, const std::string& reader, const std::string& name) {
  fs::create_directories(g_out / reader);
  fs::copy_file(platform::MapPath(programPath), g_out / reader / name, fs::copy_options::overwrite_existing);
}

// A small picture with every corner a different colour.
platform::Image SamplePicture(int w, int h) {
  platform::Image image;
  image.Width = w;
  image.Height = h;
  // Pixels go in row by row, red growing with x and green with y over a fixed blue: x = 2, y = 1
  // gives 80, 50, 128, that is 0x503280.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.Pixels.push_back(uint32_t(x * 40) << 16 | uint32_t(y * 50) << 8 | 0x80);
  return image;
}

// The rows of the sample model that head its two solids.
std::vector<int32_t> SolidNodes() {
  std::vector<int32_t> nodes;
  // RowCount is itself a valid row, hence <=. The row numbers collected are what SavePartFile and
  // the solid exporters take.
  for (int32_t r = 2; r <= ToIndex(RowCount); ++r)
    if (ElementTable(r).ElementType == TypeSolid || ElementTable(r).ElementType == TypeBezierSolid) nodes.push_back(r);
  return nodes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds CORPUS_FOLDER\n");
    return 2;
  }
  g_out = fs::absolute(argv[1]);
  // The process id keeps the scratch drives of runs going on at the same time apart.
  const fs::path drive = fs::temp_directory_path() / ("selkirn-seeds-" + std::to_string(::getpid()));
  fs::create_directories(drive);
  ::setenv("SELKIRN_DRIVE_C", drive.c_str(), 1);
  // Started only once the scratch folder exists and SELKIRN_DRIVE_C names it, since the paths
  // below are on drive C:.
  StartProgram();

  const std::string model = "C:\\Selkirn\\GXDAT\\seed.txt";
  // Saved before BuildMixedModel, so this seed holds the model as the program starts with it.
  SaveModelFile(model);
  Keep(model, "model_file", "empty_v25.txt");
  testing_support::BuildMixedModel();
  for (float version : {1.0f, 2.0f, 2.5f, 2.6f}) {
    DataVersion = version;
    SaveModelFile(model);
    // The version times ten makes the name: 2.5 becomes sample_v25.txt.
    Keep(model, "model_file", "sample_v" + std::to_string(int(version * 10)) + ".txt");
  }
  for (int32_t node : SolidNodes()) {
    SavePartFile(model, node);
    // Part files go to the model_file corpus because that reader takes both kinds; the row number
    // keeps their names apart.
    Keep(model, "model_file", "part_" + std::to_string(node) + ".txt");
  }

  SaveCameraFile();
  Keep(kCameraFilePath, "camera_file", "start.txt");
  EyeX = 12.5f, EyeY = -300, EyeZ = 0.001f, CameraAngle2 = 45, ConeHeight = 80;
  SaveCameraFile();
  Keep(kCameraFilePath, "camera_file", "moved.txt");

  for (int n : {0, 4}) {
    // Element 0 carries the number of points in Z and the points start at 1. With n = 4 they run
    // from (10, 5, -1) to (40, 5, -4); n = 0 gives a path without points.
    FlyPath(0).Z = float(n);
    for (int i = 1; i <= n; ++i) FlyPath(i) = {float(i) * 10, 5, float(-i)};
    SaveFlyPathFile();
    Keep(kFlyPathFilePath, "fly_path_file", "path_" + std::to_string(n) + ".txt");
  }

  const std::string picture = "C:\\Selkirn\\GXDAT\\bmp\\seed.bmp";
  for (int side : {1, 5, 8}) {
    platform::SavePicture(SamplePicture(side, side + 1), picture);
    Keep(picture, "picture", "bmp_" + std::to_string(side) + ".bmp");
    // The same bitmap seeds two readers, as both the picture loader and the renderer's texture
    // take it.
    Keep(picture, "map_texture", "bmp_" + std::to_string(side) + ".bmp");
  }
  // SavePng is given the mapped path, while SavePicture above takes the program's own.
  platform::SavePng(SamplePicture(6, 4), platform::MapPath("C:\\Selkirn\\GXDAT\\bmp\\seed.png"));
  Keep("C:\\Selkirn\\GXDAT\\bmp\\seed.png", "picture", "png_6x4.png");
  // The other formats the loader takes, JPEG through libjpeg.
  const platform::Image jpeg = SamplePicture(9, 7);
  std::vector<unsigned char> rgb;
  // Unpacks each pixel into red, green, blue bytes: 0x503280 becomes 0x50, 0x32, 0x80.
  for (uint32_t p : jpeg.Pixels) rgb.insert(rgb.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
  testing_support::WriteJpegFile((g_out / "picture" / "jpeg_9x7.jpg").string(), jpeg.Width, jpeg.Height, rgb.data(), 80);
  const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                               0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
  // Written straight into the corpus, as the JPEG is; the picture folder is there because Keep
  // made it for the bitmaps.
  std::FILE* g = std::fopen((g_out / "picture" / "gif_1x1.gif").c_str(), "wb");
  std::fwrite(gif, 1, sizeof gif, g);
  std::fclose(g);

  TreeViewForm.Text7.SetText("seed");
  // Picks up whatever the exporter left in its folder, so the exported file's name need not be
  // known here. The export has already run when this is entered, being its argument; one that
  // returns false leaves no seed.
  const auto keepExport = [](bool written, const std::string& name) {
    if (!written) return;
    for (const auto& entry : fs::directory_iterator(platform::MapPath(kXExportFolder))) {
      fs::create_directories(g_out / "x_frame");
      fs::copy_file(entry.path(), g_out / "x_frame" / name, fs::copy_options::overwrite_existing);
      // Emptying the folder keeps this export from being copied again under the next one's name.
      fs::remove(entry.path());
    }
  };
  for (int32_t node : SolidNodes()) {
    const bool bezier = ElementTable(node).ElementType == TypeBezierSolid;
    keepExport(bezier ? ExportBezierSolidToXFile(node) : ExportGridSolidToXFile(node), bezier ? "bezier.x" : "grid.x");
  }
  // Every matching polygon is saved under the same name, so the last one exported is the seed that
  // stays.
  for (int32_t r = 2; r <= ToIndex(RowCount); ++r)
    if (ElementTable(r).ElementType == TypeElement && MemberKindOf(r) == float(KindClosedPolygon) && ElementTable(r).TreeLevel == 2)
      keepExport(ExportPolygonToXFile(r), "polygon.x");

  // A rendered sequence's files, named by the base "seed".
  FrameBaseName = "seed";
  for (auto [w, h] : {std::pair{0, 0}, std::pair{3, 2}, std::pair{12, 5}}) {
    DepthSaveWidth = float(w), DepthSaveHeight = float(h);
    // Cells count from 1. At 3x2, cell (1, 1) gets 99 / 7 and cell (1, 2), whose sum is 3, gets
    // kDepthFar; 0x0 fills nothing.
    for (int x = 1; x <= w; ++x)
      for (int y = 1; y <= h; ++y) DepthCell(x, y) = (x + y) % 3 == 0 ? kDepthFar : float(x * 100 - y) / 7;
    SaveDepthFile(1);
    Keep("seed001.DAT", "depth_file", "depth_" + std::to_string(w) + "x" + std::to_string(h) + ".DAT");
  }
  for (int n : {0, 3}) {
    for (int i = 1; i <= n; ++i) FlyPath(i) = {float(i) * 25, -4.5f, float(i * i)};
    // The point count is passed in here, unlike the fly path file above, where it is set in
    // element 0.
    SaveFramePathFile(n);
    Keep("seedICH.DAT", "frame_sequence", "path_" + std::to_string(n) + ".DAT");
  }
  // A small render picture, so that its frame stays a small input.
  Form4.Picture1.Move(0, 0, 7 * platform::kTwipsPerPixel, 5 * platform::kTwipsPerPixel);
  Form4.Picture1.Line(0, 0, 6, 4, 0x00FFFF);
  SaveFramePicture(1);
  // The frame picture lies in kFrameFolder, while the depth and path files are found by bare name.
  Keep(std::string(kFrameFolder) + "seed001.BMP", "frame_sequence", "frame_7x5.BMP");
  // Last, because every Keep copies out of this folder.
  fs::remove_all(drive);
  return 0;
}
