// The render run as a user starts it from the render window: the frames of
// a sequence and their files, the stop prompt, the read settings, and what
// the walk hands to which renderer.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "files/current_file.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "render/frame_files.h"
#include "render/frame_settings.h"
#include "render/render_run.h"
#include "render/render_run_flags.h"
#include "render_fixture.h"
#include "render_scene.h"
#include "tree/form43.h"
#include "views/form1.h"
#include "acting_front_end.h"

namespace selkirn::testrender {
namespace {

using platform::RGB;
using platform::testing::Click;
using platform::testing::Messages;
using testing_support::AppendFlatPolygon;
using testing_support::ActingFrontEnd;
using testing_support::AppendSceneRow;

class RenderRun : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    testing_support::UsePlainRenderCamera();
    platform::ChDir("C:\\");
  }
  // 実行 with `action` run at the run's first hand-back.
  static void RunWhileActing(std::function<void()> action) {
    ActingFrontEnd acting(std::move(action));
    platform::InstallFrontEnd(&acting);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the next hand-back reaches the desktop
    Click(Form4.Command1);
    platform::InstallFrontEnd(nullptr);
  }
  static std::string Local(const std::string& programPath) { return platform::MapPath(programPath); }
  static bool Exists(const std::string& programPath) { return platform::FileExists(programPath); }
  // The triangle's lit red (the light adds a little of every channel).
  static bool TriangleRed(platform::Color c) {
    return platform::RedOf(c) >= 200 && platform::GreenOf(c) < 100 && platform::BlueOf(c) < 100;
  }
  // The reference scene's mapped nodes (the map face, the grid solid, the
  // sphere and the cylinder), every map turned off, and the scene rendered
  // so: the picture each render with a map is compared with.
  static std::vector<int32_t> SceneNodesUnmapped(std::vector<uint32_t>& unmapped) {
    std::vector<int32_t> nodes;
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r) {
      const int16_t type = ElementTable(r).ElementType;
      if (type == TypeMapFace || type == TypeSolid || type == TypeBezierSolid) nodes.push_back(r);
    }
    for (int32_t node : nodes) PointTable(node, kMapFlagSlot).Y = 0;
    Click(Form4.Command1);
    unmapped = Form4.Picture1.Pixels();
    return nodes;
  }
  // The same with every row's box measured, a map face taking its
  // polygon's box as マップ面化 leaves it.
  static std::vector<int32_t> MeasuredSceneNodesUnmapped(std::vector<uint32_t>& unmapped) {
    testing_support::BuildRenderScene();
    MeasureRowBoxes(2, ToIndex(RowCount));
    const std::vector<int32_t> nodes = SceneNodesUnmapped(unmapped);
    for (int32_t node : nodes)
      if (ElementTable(node).ElementType == TypeMapFace) {
        ElementTable(node).BoundsMin = ElementTable(node + 1).BoundsMin;
        ElementTable(node).BoundsMax = ElementTable(node + 1).BoundsMax;
      }
    return nodes;
  }
  static int32_t Triangle() { return AppendFlatPolygon({{-100, -80, 0}, {100, -80, 0}, {0, 90, 0}}, {200, 60, 60}); }
  static std::vector<std::string> Lines(const std::string& programPath) {
    std::ifstream in(Local(programPath), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    return lines;
  }
  // The frame base name given in Form6 (no fly path: its two messages).
  static void NameFrames(const std::string& base) {
    Form6.Show();
    platform::testing::Type(Form6.Text2, base);
    Click(Form6.Command1);
  }
};

TEST_F(RenderRun, FrameNumbersAreTheLastThreeDigits) {
  const struct {
    double frame;
    const char* text;
  } cases[] = {{1, "001"}, {12, "012"}, {123, "123"}, {1234, "234"}, {2.5, "2.5"}, {-7, "007"}};
  for (const auto& c : cases) EXPECT_EQ(FrameNumberText(c.frame), c.text) << c.frame;
}

TEST_F(RenderRun, FramesTakeTheModelsNameWithoutItsFolderUntilNamed) {
  CurrentFileName = "C:\\models\\house";
  EXPECT_EQ(FrameBase(), "house");
  FrameBaseName = "walk";
  EXPECT_EQ(FrameBase(), "walk");
}

TEST_F(RenderRun, TheSceneRendersAsOneFrameAndSavesNothing) {
  testing_support::BuildRenderScene();
  Click(Form4.Command1);
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  EXPECT_EQ(Form4.Text13.Text(), "1");
  EXPECT_GT(Lit(), 150000);
  EXPECT_EQ(Form4.Text16.Text(), "");
  EXPECT_EQ(CurrentRow, RowCountVar);  // a single frame leaves the walk where it ended
  EXPECT_EQ(Form4.MousePointer(), platform::PointerDefault);
  for (const auto& m : Messages()) ADD_FAILURE() << m;
}

TEST_F(RenderRun, AnAnimationSavesNumberedFramesDepthAndPathFiles) {
  Triangle();
  NameFrames("walk");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"フライスルー設定後実行のこと", "連続保存は中止します"}));
  Click(Form6.Option2);  // 保存する
  AnimationOn = 1, AnimationFrames = 2;
  FlyPath(1) = {1, 2, 3}, FlyPath(2) = {4.5f, -5, 6};
  CurrentFileName = "model";
  Click(Form4.Command1);

  for (const char* n : {"001", "002"}) EXPECT_TRUE(Exists(std::string(kFrameFolder) + "walk" + n + ".BMP")) << n;
  EXPECT_EQ(Form4.Text16.Text(), std::string(kFrameFolder) + "walk002.BMP");
  EXPECT_EQ(CurrentFileName, "model");  // naming the frames never renames the model
  EXPECT_EQ(Lit(), 0);                  // cleared after the saved frame
  const std::vector<std::string> depth = Lines("C:\\walk002.DAT");
  ASSERT_EQ(depth.size(), 1u + 517u * 917u);
  EXPECT_EQ(depth[0], "517,917");
  // Row y = 1 first, x inner; the triangle covers the middle of the picture.
  EXPECT_EQ(depth[1], "3100000");
  EXPECT_EQ(depth[1 + 258 * 917 + 458], "600");
  EXPECT_EQ(Lines("C:\\walkICH.DAT"), (std::vector<std::string>{"2", "1,2,3", "4.5,-5,6"}));
}

// A sequence after a single render of something else: each saved frame,
// the first too, is drawn on a cleared picture and so matches the frame a
// fresh program saves; a single render still draws over what it finds.
TEST_F(RenderRun, EveryFrameOfASequenceStartsOnAClearedPicture) {
  const auto firstFrameOfAFreshRun = [this] {
    platform::ChDir("C:\\");
    Triangle();
    NameFrames("seq");
    AnimationOn = 1, AnimationFrames = 2;
    Click(Form4.Command1);
    return platform::LoadPicture(std::string(kFrameFolder) + "seq001.BMP").Pixels;
  };
  const std::vector<uint32_t> fresh = firstFrameOfAFreshRun();
  ASSERT_EQ(fresh.size(), Form4.Picture1.Pixels().size());

  SetUp();  // a fresh program
  const int32_t left = AppendFlatPolygon({{-400, -200, 0}, {-300, -200, 0}, {-350, -100, 0}}, {60, 200, 60});
  Click(Form4.Command1);  // a single render, then another over it
  const platform::Color green = At(108, 420);
  ASSERT_NE(green, platform::kBlack);
  ElementTable(left).DisplayState = DisplayHidden;
  Click(Form4.Command1);
  EXPECT_EQ(At(108, 420), green) << "a single render draws over the picture";

  platform::testing::ClearBoxes();
  const std::vector<uint32_t> after = firstFrameOfAFreshRun();
  EXPECT_TRUE(after == fresh) << "frame 1 holds nothing of the renders before it";
}

// Mapped objects whose map picture is gone: after the loader's two warnings
// each is rendered as the same object without a map, in its own colour.
TEST_F(RenderRun, AnObjectWhoseMapPictureIsMissingRendersInItsOwnColour) {
  testing_support::BuildRenderScene();
  std::vector<uint32_t> unmapped;
  const std::vector<int32_t> nodes = SceneNodesUnmapped(unmapped);
  ASSERT_EQ(nodes.size(), 4u);

  for (int32_t node : nodes) testing_support::PasteMapFromFront(node, "gone.bmp", 127, 95, {-420, -260, -250}, {420, 260, 250});
  Form4.Picture1.Cls();
  Click(Form4.Command1);
  std::vector<std::string> told;
  for (size_t i = 0; i < nodes.size(); ++i)
    told.insert(told.end(), {"画像C:\\Selkirn\\GXDAT\\mapfile\\gone.bmpのデータが有りません！！",
                             "プログラム実行の中断可能性有り!!"});
  EXPECT_EQ(Messages(), told);
  EXPECT_EQ(testing_support::CountUnlikePixels(Form4.Picture1.Pixels(), unmapped), 0)
      << "every object shows as it does without a map";
}

// A mapped object whose paste rectangle was never set (a picture and its box
// chosen in the map window, no 貼付位置) shows its picture over its own box,
// the rectangle 貼付位置 starts with: the same render as with that box
// stored, not the single colour its empty range would give. A stored range
// renders as it stands, typed in the map settings (which leave the paste
// position unset) or stored by 貼付位置, a single point included.
TEST_F(RenderRun, AMappedObjectWithoutAPasteRectangleShowsItsPictureOverItsOwnBox) {
  std::vector<uint32_t> unmapped;
  const std::vector<int32_t> nodes = MeasuredSceneNodesUnmapped(unmapped);
  ASSERT_EQ(nodes.size(), 4u);
  // The node alone mapped, with the paste position set or not and the range lo..hi.
  const auto render = [](int32_t node, float pasteSet, Point3 lo, Point3 hi) {
    testing_support::PasteMapFromFront(node, "check.bmp", 127, 95, lo, hi);
    PointTable(node, kMapSettingsSlot).Y = pasteSet;
    Form4.Picture1.Cls();
    Click(Form4.Command1);
    PointTable(node, kMapFlagSlot).Y = 0;
    return Form4.Picture1.Pixels();
  };
  const auto unlike = testing_support::CountUnlikePixels;
  for (int32_t node : nodes) {
    SCOPED_TRACE(ElementTable(node).Name.str());
    const Point3 lo = ElementTable(node).BoundsMin, hi = ElementTable(node).BoundsMax;
    ASSERT_TRUE(lo.X < hi.X && lo.Y < hi.Y);
    const std::vector<uint32_t> unset = render(node, 0, {}, {});
    const std::vector<uint32_t> ownBox = render(node, 1, lo, hi);
    const std::vector<uint32_t> point = render(node, 1, {}, {});
    EXPECT_TRUE(unset == ownBox) << unlike(unset, ownBox) << " pixels differ from the render over the row's own box";
    EXPECT_GT(unlike(unset, point), 1000) << "the picture shows, not the colour of one texel";
    if (ElementTable(node).ElementType != TypeBezierSolid) {  // texels drawn unlit: the checks' own colours
      std::set<uint32_t> colours;
      for (size_t i = 0; i < unset.size(); ++i)
        if (unset[i] != unmapped[i]) colours.insert(unset[i]);
      EXPECT_EQ(colours.size(), 2u);
    }
    const Point3 half{lo.X + (hi.X - lo.X) / 2, lo.Y + (hi.Y - lo.Y) / 2, hi.Z};
    const std::vector<uint32_t> typed = render(node, 0, lo, half);
    EXPECT_TRUE(typed == render(node, 1, lo, half)) << "a typed range is the row's paste range";
    EXPECT_GT(unlike(typed, ownBox), 1000);
  }
  for (const auto& m : Messages()) ADD_FAILURE() << m;
}

// A picture made a node's map with no source box ever chosen (neither
// 全範囲指定 nor 範囲確定) maps the whole picture, as the box the loader
// sets: the render equals the one with that box stored, on every kind of
// mapped object.
TEST_F(RenderRun, AMapWhoseSourceBoxWasNeverChosenMapsTheWholePicture) {
  std::vector<uint32_t> unmapped;
  const std::vector<int32_t> nodes = MeasuredSceneNodesUnmapped(unmapped);
  ASSERT_EQ(nodes.size(), 4u);
  const auto render = [](int32_t node, bool chosen) {
    const Point3 lo = ElementTable(node).BoundsMin, hi = ElementTable(node).BoundsMax;
    testing_support::PasteMapFromFront(node, "check.bmp", 123, 91, lo, hi);
    PointTable(node, kSourceStartSlot) = chosen ? Point3{5, 5, 0} : Point3{};
    if (!chosen) PointTable(node, kSourceEndSlot) = {}, PointTable(node, kMapSettingsSlot).X = 0;
    Form4.Picture1.Cls();
    Click(Form4.Command1);
    PointTable(node, kMapFlagSlot).Y = 0;
    return Form4.Picture1.Pixels();
  };
  for (int32_t node : nodes) {
    SCOPED_TRACE(ElementTable(node).Name.str());
    const std::vector<uint32_t> never = render(node, false), whole = render(node, true);
    EXPECT_TRUE(never == whole) << testing_support::CountUnlikePixels(never, whole) << " pixels differ";
    std::set<uint32_t> colours;
    for (size_t i = 0; i < never.size(); ++i)
      if (never[i] != unmapped[i]) colours.insert(never[i]);
    EXPECT_GT(colours.size(), 1u) << "the picture shows, not the colour of one texel";
  }
  for (const auto& m : Messages()) ADD_FAILURE() << m;
}

// The render draws each mapped row in its own map view, and leaves the
// paste view the user chose: the box beside MapPicNm still names what the
// next map stores.
TEST_F(RenderRun, ARenderLeavesThePasteViewTheUserChose) {
  testing_support::BuildRenderScene();
  for (int i = 0; i < 3 && Form1.Text8.Text() != "3"; ++i) Click(Form1.Command34);  // MapPicNm
  ASSERT_EQ(ActiveView, 3);
  for (float view : {0.0f, 2.0f}) {
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r)
      if (ElementTable(r).ElementType == TypeMapFace) PointTable(r, kMapSettingsSlot).Z = view;
    Click(Form4.Command1);
    EXPECT_EQ(ActiveView, 3) << view;
    EXPECT_EQ(Form1.Text8.Text(), "3") << view;
  }
}

TEST_F(RenderRun, ASavedFrameIsAStandard24BitBmp) {
  if (std::system("command -v identify >/dev/null 2>&1 && command -v convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "imagemagick is not installed";
  Triangle();
  NameFrames("std");
  AnimationOn = 1, AnimationFrames = 2;
  Click(Form4.Command1);
  const std::string file = Local(std::string(kFrameFolder) + "std001.BMP");
  auto run = [](const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    for (char buf[256]; p && fgets(buf, sizeof buf, p);) out += buf;
    if (p) pclose(p);
    return out;
  };
  EXPECT_EQ(run("identify -format '%w %h %z' '" + file + "'"), "917 517 8");
  auto pixel = [&](int x, int y) {
    return run("convert '" + file + "' -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) + " -depth 8 txt:-");
  };
  EXPECT_NE(pixel(458, 300).find("#C84343"), std::string::npos) << pixel(458, 300);
  EXPECT_NE(pixel(5, 5).find("#000000"), std::string::npos) << pixel(5, 5);
  // 24 bits per pixel, uncompressed, as the program's own readers take it.
  std::ifstream in(file, std::ios::binary);
  char header[54] = {};
  in.read(header, sizeof header);
  EXPECT_EQ(header[28], 24);
  EXPECT_EQ(header[30], 0);
}

TEST_F(RenderRun, OnlyAHalfWidthYStopsTheRun) {
  for (const char* answer : {"Y", "ｙ", ""}) {
    SCOPED_TRACE(answer);
    RowCount = 1, RowCountVar = 1;
    Triangle();
    AnimationOn = 1, AnimationFrames = 2;
    platform::testing::ClearBoxes();
    platform::testing::AnswerInputBox(answer);
    NameFrames("go");
    platform::testing::ClearBoxes();
    RunWhileActing([] { Click(Form4.Command8); });
    const auto& boxes = platform::testing::Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].Prompt, "ｙ（レンダリング中止）/ｎ（レンダリング続行） を入力してください。");
    EXPECT_EQ(boxes[0].Title, "InputBox 中止");
    EXPECT_EQ(RenderRunning, 1);
    EXPECT_TRUE(Exists(std::string(kFrameFolder) + "go002.BMP"));  // both frames ran
    std::filesystem::remove(Local(std::string(kFrameFolder) + "go002.BMP"));
  }
}

TEST_F(RenderRun, PauseAnsweredYStopsBeforeTheFrameIsSaved) {
  Triangle();
  AnimationOn = 1, AnimationFrames = 2;
  NameFrames("pause");
  platform::testing::ClearBoxes();
  platform::testing::AnswerInputBox("y");
  RunWhileActing([] { Click(Form4.Command15); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"レンダリング中止"});
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  EXPECT_EQ(RenderRunning, 0);
  EXPECT_FALSE(Exists(std::string(kFrameFolder) + "pause001.BMP"));
  EXPECT_EQ(Form4.MousePointer(), platform::PointerDefault);
}

TEST_F(RenderRun, ASecondRunPressIsIgnoredWhileRendering) {
  Triangle();
  Triangle();
  double during = -1, after = -1;
  RunWhileActing([&] {
    during = CurrentRow;
    Click(Form4.Command1);
    after = CurrentRow;
  });
  EXPECT_EQ(after, during);
  EXPECT_EQ(RenderInProgress, 0);
  Click(Form4.Command1);  // and once the run is over it starts again
  EXPECT_EQ(CurrentRow, RowCountVar);
}

TEST_F(RenderRun, ReadSettingsStartFramesFromSavedOnesOrStopWhenMissing) {
  Triangle();
  NameFrames("base");
  Click(Form6.Option2);
  AnimationOn = 1, AnimationFrames = 2;
  Click(Form4.Command1);
  platform::testing::ClearBoxes();

  // Read the saved frames back under a new object: the old one shows again.
  RowCount = 1, RowCountVar = 1;
  Form34.Show();
  Click(Form34.Option3);
  Click(Form34.Option1);
  platform::testing::Type(Form34.Text1, std::string(kFrameFolder) + "base");
  Click(Form34.Command1);
  FrameReadOn = 1;
  // The depth files lie in the current folder, the pictures in the bmp
  // folder: the prefix names both only when they are in one place.
  for (const char* n : {"001", "002"})
    std::filesystem::copy_file(Local(std::string("C:\\base") + n + ".DAT"),
                               Local(std::string(kFrameFolder) + "base" + n + ".DAT"));
  std::filesystem::copy_file(Local("C:\\baseICH.DAT"), Local(std::string(kFrameFolder) + "baseICH.DAT"));
  AnimationFrames = 1;  // one frame: nothing is saved over what is read
  AnimationOn = 0;
  Click(Form4.Command1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(TriangleRed(At(458, 300)));
  EXPECT_EQ(DepthBuffer(458, 259), 600);

  // A prefix that names nothing: told, and nothing is rendered.
  FrameReadPrefix = "nothing";
  Form4.Text2.SetText("");
  Click(Form4.Command1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"視点ファイルが無いか不適当です: nothingICH.DAT"});
  EXPECT_EQ(Form4.Text2.Text(), "");
}

TEST_F(RenderRun, ADepthFileBeyondTheBufferIsRefused) {
  {
    std::ofstream out(Local("C:\\bigICH.DAT"));
    out << "0\r\n";
  }
  {
    std::ofstream out(Local("C:\\big001.DAT"));
    out << "2601,10\r\n";
  }
  platform::SavePicture(Form4.Picture1.Snapshot(), "C:\\big001.BMP");
  FrameReadOn = 1, DepthReadFlag = 1, FrameReadPrefix = "big";
  const float before = DepthBuffer(5, 5);
  Click(Form4.Command1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Z値ファイルが無いか不適当です: big001.DAT"});
  EXPECT_EQ(DepthBuffer(5, 5), before);
}

TEST_F(RenderRun, Form6AndForm34KeepTheirChoices) {
  FlyPathReady = 1, FlyPath(0).Z = 0;
  Form6.Show();
  EXPECT_EQ(Form6.Text3.Text(), "917");
  EXPECT_EQ(Form6.Text4.Text(), "517");
  platform::testing::Type(Form6.Text5, "5abc");
  platform::testing::Type(Form6.Text6, "20");
  Click(Form6.Command1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ContinuousSaveOn, 0);  // no points on the path
  EXPECT_EQ(FlyPath(0).X, 5);
  EXPECT_EQ(FlyPath(0).Y, 20);
  Click(Form6.Command3);
  EXPECT_EQ(FlyPathReady, 0);

  Form34.Show();
  Click(Form34.Option3);
  Click(Form34.Command2);
  EXPECT_EQ(FrameReadOn, 1);
  EXPECT_EQ(FrameReadPrefix, "");
}

// A section no fly path can hold is refused at OK, as the fly position is:
// the window stays up and nothing it sets changes. 1e30 would have run
// without end (a frame that large never steps on).
TEST_F(RenderRun, Form6RefusesASectionPastTheFlyPath) {
  FlyPathReady = 1, FlyPath(0) = {0, 0, 30};
  FrameBaseName = "before";
  const struct {
    const char* first;
    const char* last;
  } refused[] = {{"1e30", "0"}, {"0", "1e30"}, {"-5", "20"}, {"5", "799"}, {"0.4", "20"}, {"5", "1e400"}};
  for (const auto& c : refused) {
    platform::testing::ClearBoxes();
    Form6.Show();
    platform::testing::Type(Form6.Text2, "after");
    platform::testing::Type(Form6.Text5, c.first);
    platform::testing::Type(Form6.Text6, c.last);
    Click(Form6.Command1);
    EXPECT_EQ(Messages(), std::vector<std::string>{msg::kNumberOutOfRange}) << c.first << " " << c.last;
    EXPECT_TRUE(Form6.Visible()) << c.first << " " << c.last;
    EXPECT_EQ(FlyPath(0).X, 0);
    EXPECT_EQ(FlyPath(0).Y, 0);
    EXPECT_EQ(FrameBaseName, "before");
    EXPECT_EQ(ContinuousSaveOn, 0);
  }
  // The edges of the table are taken.
  platform::testing::ClearBoxes();
  platform::testing::Type(Form6.Text5, "1");
  platform::testing::Type(Form6.Text6, "798");
  Click(Form6.Command1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Form6.Visible());
  EXPECT_EQ(FlyPath(0).X, 1);
  EXPECT_EQ(FlyPath(0).Y, 798);
  EXPECT_EQ(FrameBaseName, "after");
  EXPECT_EQ(ContinuousSaveOn, 1);
}

// A frame base name with no room left for the frame number and ending is
// told too long at OK, and the window stays up with nothing changed; one
// byte less is taken.
TEST_F(RenderRun, Form6RefusesAFrameBaseNameTooLong) {
  FrameBaseName = "before";
  std::string japanese;
  for (int i = 0; i < 83; ++i) japanese += "模";  // 249 bytes, 256 with "001.BMP"
  for (const std::string& name : {std::string(249, 'a'), japanese, "C:\\" + std::string(249, 'b')}) {
    platform::testing::ClearBoxes();
    Form6.Show();
    platform::testing::Type(Form6.Text2, name);
    Click(Form6.Command1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ファイル名が長すぎます。"}) << name;
    EXPECT_TRUE(Form6.Visible());
    EXPECT_EQ(FrameBaseName, "before");
  }
  platform::testing::ClearBoxes();
  platform::testing::Type(Form6.Text2, std::string(248, 'a'));
  Click(Form6.Command1);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"フライスルー設定後実行のこと", "連続保存は中止します"}));
  EXPECT_EQ(FrameBaseName, std::string(248, 'a'));
}

TEST_F(RenderRun, TheWalkRendersShownRowsOnceAndClonesAtTheirInstances) {
  // RowCountVar 1: one step, on row 2.
  const int32_t tri = Triangle();
  RowCountVar = 1;
  Click(Form4.Command1);
  EXPECT_GT(Lit(), 0);
  EXPECT_EQ(CurrentRow, 2);

  // A hidden row is not rendered.
  Form4.Picture1.Cls();
  ClearDepthArea();
  RowCountVar = RowCount;
  ElementTable(tri).DisplayState = DisplayHidden;
  Click(Form4.Command1);
  EXPECT_EQ(Lit(), 0);

  // Two instances render the hidden master twice, each at its place, and
  // the master keeps its own place and display.
  ElementTable(tri).CloneMark = kCloneMaster, ElementTable(tri).CloneNumber = 1;
  CloneLinkTable(1) = double(tri);
  for (float x : {-250.0f, 250.0f}) {
    const int32_t inst = AppendSceneRow("inst", 2, TypeElement, KindPointSet, 0);
    ElementTable(inst).CloneMark = kCloneInstance, ElementTable(inst).CloneNumber = 1;
    ElementTable(inst).Position = {x, 0, 0};
  }
  Click(Form4.Command1);
  EXPECT_TRUE(TriangleRed(At(458 - 250, 300)));
  EXPECT_TRUE(TriangleRed(At(458 + 250, 300)));
  EXPECT_EQ(At(458, 300), platform::kBlack);
  EXPECT_EQ(Form4.Text20.Text(), "2");
  EXPECT_EQ(ElementTable(tri).DisplayState, DisplayHidden);
  EXPECT_EQ(ElementTable(tri).Position.X, 0);

  // Once the master is no master, no instance renders anything: not the
  // triangle a clone's row kept from before it was made one either.
  ElementTable(tri).CloneMark = 0;
  const int32_t kept = Triangle();
  ElementTable(kept).CloneMark = kCloneInstance, ElementTable(kept).CloneNumber = 1;
  Form4.Picture1.Cls();
  ClearDepthArea();
  RowCountVar = RowCount;
  Click(Form4.Command1);
  EXPECT_EQ(Lit(), 0);
  EXPECT_EQ(Form4.Text20.Text(), "3");
}

}  // namespace
}  // namespace selkirn::testrender
