// The open and save kinds that other windows' buttons set (the map window,
// the render window): each test sets the kinds as those callers do and
// acts in the open/save window.
#include <filesystem>
#include <fstream>

#include "files/open_save_dispatch.h"
#include "files/open_save_window.h"
#include "files_fixture.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/image.h"
#include "render/map_picture.h"
#include "render/render_run_flags.h"

namespace selkirn::testfiles {
namespace {

namespace fs = std::filesystem;

class OpenSaveKinds : public FilesTest {
 protected:
  // A caller's showing: the kinds, then the user types a name and presses OK.
  static void Run(int16_t open, int16_t save, int16_t text, const std::string& name) {
    OpenMode = open;
    SaveMode = save;
    TextFileExpected = text;
    TypeNameAndOk(name);
    frmOpenSave.Show(platform::Modal);
  }
  static std::string Here(const std::string& name) { return platform::MapPath(platform::CurDir() + "\\" + name); }
  // A 24-bit BMP of w x h in the current folder, with its header bytes
  // changed at the given offsets.
  static void WriteBmp(const std::string& name, int w, int h, int32_t heightField = 0, int16_t bits = 24,
                       int cut = 0) {
    platform::SavePicture(platform::Image{w, h, std::vector<uint32_t>(size_t(w * h), 0x00102030)},
                          platform::CurDir() + "\\" + name);
    std::fstream f(Here(name), std::ios::in | std::ios::out | std::ios::binary);
    if (heightField != 0) {
      f.seekp(22);
      f.write(reinterpret_cast<const char*>(&heightField), 4);
    }
    f.seekp(28);
    f.write(reinterpret_cast<const char*>(&bits), 2);
    f.close();
    if (cut != 0) fs::resize_file(Here(name), fs::file_size(Here(name)) - uintmax_t(cut));
  }
};

TEST_F(OpenSaveKinds, MapPictureSizesTheTableAndStoresTheName) {
  BuildSmallModel();
  ElementTable(2).ElementType = TypeGroup;  // a node: it keeps a map picture
  CurrentNode = 2;
  ActiveView = 3;
  WriteBmp("map.bmp", 5, 3);
  pt::AnswerInputBox("1");
  pt::AnswerInputBox("1");
  Run(kOpenMapPicture, 0, 0, "map.bmp");
  EXPECT_EQ(ElementTable(2).MapFileName.str().substr(0, 8), "map.bmp ");
  EXPECT_EQ(PointTable(2, kMapSettingsSlot).Z, 3);
  EXPECT_EQ(PointTable(2, kMapFlagSlot).Y, 1) << "the node's map is applied";
  EXPECT_EQ(MapWidth, 5);
  EXPECT_EQ(MapHeight, 3);
  EXPECT_EQ(MapPixels.size(), 4u * 6u);
  EXPECT_EQ(Form7.Text7.Text(), "3");
  EXPECT_EQ(Form7.Text8.Text(), "1");
  EXPECT_EQ(Form7.Picture1.Picture().Width, 5);
}

// A picture made the node's map applies it by plane paste unless a paste
// method was chosen before; a picture not made the node's leaves the map
// as it was.
TEST_F(OpenSaveKinds, AMapPictureMadeTheNodesIsApplied) {
  const struct {
    const char* answer;
    float before, after;
  } cases[] = {{"1", 0, 1}, {"1", 3, 3}, {"0", 0, 0}, {"0", 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + " over " + std::to_string(c.before));
    BuildSmallModel();
    ElementTable(2).ElementType = TypeGroup;
    CurrentNode = 2;
    PointTable(2, kMapFlagSlot).Y = c.before;
    WriteBmp("map.bmp", 5, 3);
    pt::AnswerInputBox(c.answer);
    if (std::string(c.answer) == "1") pt::AnswerInputBox("0");  // no map view
    Run(kOpenMapPicture, 0, 0, "map.bmp");
    EXPECT_EQ(pt::PendingAnswers(), 0u);
    EXPECT_EQ(PointTable(2, kMapFlagSlot).Y, c.after);
  }
}

// The map window's own button shows the open/save window for a picture.
TEST_F(OpenSaveKinds, TheMapWindowsButtonOpensAPicture) {
  BuildSmallModel();
  CurrentNode = 2;
  WriteBmp("map.bmp", 5, 3);
  pt::AnswerInputBox("1");
  pt::AnswerInputBox("1");
  pt::OnModal("frmOpenSave", [](platform::Form& form) {
    EXPECT_EQ(form.Caption(), "開く");
    EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), "*.*");
    EXPECT_EQ(OpenMode, kOpenMapPicture);
    EXPECT_EQ(TextFileExpected, 0);
    pt::Type(frmOpenSave.txtOpenSave, "map.bmp");
    pt::Click(frmOpenSave.cmdOpenSave(0));
  });
  Form7.Show();
  pt::Click(Form7.Command1);
  EXPECT_EQ(Form7.Command1.Caption(), "画像読込");
  EXPECT_EQ(MapWidth, 5);
  EXPECT_EQ(Form7.Picture1.Picture().Width, 5);
}

// The map's own checks run before the picture is loaded: a refused picture
// is neither shown nor offered to the node.
TEST_F(OpenSaveKinds, MapPictureHeadersOutsideTheTableAreRefused) {
  struct Case {
    const char* name;
    int32_t heightField;
    int16_t bits;
    int cut;  // bytes missing at the end
  } cases[] = {{"deep.bmp", 0, 32, 0}, {"huge.bmp", 100000, 24, 0}, {"short.bmp", 0, 24, 1},
               {"short_top_down.bmp", -3, 24, 1}};
  for (const Case& c : cases) {
    MapWidth = 77;
    Form7.Unload();  // no picture shown
    pt::ClearBoxes();
    WriteBmp(c.name, 4, 3, c.heightField, c.bits, c.cut);
    Run(kOpenMapPicture, 0, 0, c.name);
    EXPECT_EQ(MapWidth, 77) << c.name;
    EXPECT_EQ(pt::Boxes().size(), 1u) << c.name;  // the refusal, and no question
    EXPECT_EQ(pt::Messages().size(), 1u) << c.name;
    EXPECT_TRUE(Form7.Picture1.Picture().Empty()) << c.name;
  }
}

// A picture stored top row first is taken and shown the right way up.
TEST_F(OpenSaveKinds, ATopDownMapPictureIsTakenAndShown) {
  BuildSmallModel();
  ElementTable(2).ElementType = TypeGroup;
  CurrentNode = 2;
  platform::Image picture{4, 3, std::vector<uint32_t>(12, 0x00102030)};
  picture.Pixels[0] = 0x00FF0000;  // the top left pixel
  platform::SavePicture(picture, platform::CurDir() + "\\up.bmp");
  {
    std::fstream f(Here("up.bmp"), std::ios::in | std::ios::out | std::ios::binary);
    const int32_t height = -3;
    f.seekp(22);
    f.write(reinterpret_cast<const char*>(&height), 4);
  }
  pt::AnswerInputBox("0");  // not the node's map picture
  Run(kOpenMapPicture, 0, 0, "up.bmp");
  EXPECT_TRUE(pt::Messages().empty());
  EXPECT_EQ(MapWidth, 4);
  EXPECT_EQ(MapHeight, 3);
  const platform::Image& shown = Form7.Picture1.Picture();
  ASSERT_EQ(shown.Height, 3);
  EXPECT_EQ(shown.At(0, 2), 0x00FF0000u) << "the last row of the file is the bottom one when stored top first";
  EXPECT_EQ(shown.At(0, 0), 0x00102030u);
}

TEST_F(OpenSaveKinds, FlyPathReadOrRefusedWhole) {
  std::ofstream(Here("fly.txt"), std::ios::binary)
      << "1,2,3,4,5,6\r\n7,140,100,7\r\n" << "0,0,0\r\n0,0,0\r\n0,0,0\r\n"
      << "0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n1,1,2\r\n10,20,30\r\n40,50,60\r\n";
  std::ofstream(Here("many.txt"), std::ios::binary)
      << "9,9,9,9,9,9\r\n7,140,100,7\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n1,1,801\r\n";
  Run(kOpenFlyPath, 0, 1, "many.txt");
  EXPECT_EQ(FlyPathReady, 0);
  EXPECT_NE(CameraAngle1, 9);
  EXPECT_EQ(pt::Messages().size(), 1u);

  Run(kOpenFlyPath, 0, 1, "fly.txt");
  EXPECT_EQ(CameraAngle1, 1);
  EXPECT_EQ(FlyPath(2).Z, 60);
  EXPECT_EQ(FlyPathReady, 1);
  EXPECT_EQ(ContinuousSaveOn, 1);
  EXPECT_EQ(OpenMode, 0);
  EXPECT_FALSE(frmOpenSave.Visible());
}

TEST_F(OpenSaveKinds, RenderPictureSavedWithABmpEnding) {
  for (auto [typed, written] : {std::pair{"x.bmp", "x.bmp"}, {"y.Bmp", "y.Bmp.BMP"}}) {
    Run(0, kSaveRenderPicture, 0, typed);
    EXPECT_TRUE(fs::exists(Here(written))) << typed;
  }
  // A name without a picture ending is refused before anything is written.
  Run(0, kSaveRenderPicture2, 0, "out");
  EXPECT_FALSE(fs::exists(Here("out")) || fs::exists(Here("out.BMP")));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"ファイル拡張子が不適当。もう一度実行してください。"});
}

}  // namespace
}  // namespace selkirn::testfiles
