// The part file writer and the camera and fly-path files.
#include <algorithm>
#include <filesystem>

#include "files/camera_files.h"
#include "files/file_messages.h"
#include "files/model_reader.h"
#include "files/part_writer.h"
#include "files_fixture.h"
#include "model/tree_mirror.h"
#include "render/form4.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

using PartFile = FilesTest;
using CameraFiles = FilesTest;

TEST_F(PartFile, WritesTheSubtreeWithRelativeLevelsAndNoAnimation) {
  BuildSmallModel();
  ElementTable(2).TreeLevel = 3;  // an object one level down, its member at 4
  ElementTable(3).TreeLevel = 4;
  // The levels were set straight in the table, so the node tree is rebuilt before the part is
  // written.
  RebuildNodeTree();
  ASSERT_TRUE(SavePartFile("C:\\p.txt", 2));
  const std::string bytes = ReadBytes(OnC("p.txt"));
  // Searching backwards from position 0 can match only at the start, so this pins the file's first
  // lines. The leading 2 counts the rows, the node and its member; the node's level 3 is written
  // as 2, and its member's 4 as 3.
  EXPECT_EQ(bytes.rfind("2,1,0,0,2.5\r\n\"ab          \"\r\n0,0,2\r\n2,0,2\r\n", 0), 0u);
  EXPECT_NE(bytes.find("\r\n0,0,0\r\n3,0,3\r\n"), std::string::npos);  // the member at level 3
  EXPECT_NE(bytes.find("\r\n99,3,1\r\n2,0,3\r\n1,0,0\r\n"), std::string::npos);  // no animation lines
  EXPECT_TRUE(bytes.ends_with("\r\n1,0,0\r\n"));  // the member's header, then no camera block
  EXPECT_EQ(SubtreeCount, 2);
}

TEST_F(PartFile, BezierRowCarriesItsBlockAndRefusesBadNodes) {
  BuildSmallModel();
  RebuildNodeTree();
  ASSERT_TRUE(SavePartFile("C:\\b.txt", 4));
  const std::string bytes = ReadBytes(OnC("b.txt"));
  EXPECT_EQ(bytes.rfind("1,7,0,0,2.5\r\n", 0), 0u);
  EXPECT_TRUE(bytes.ends_with("5,7,1\r\n0,0,0\r\n2,2\r\n10,11,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n8,4,1\r\n"
                              "1,2,3\r\n4,5,6\r\n7,8,9\r\n-1,-2,-3\r\n10,20,30\r\n"));
  // The same 7 stands second in the header above.
  EXPECT_EQ(SolidCounter, 7);
  // The model has rows 1 to 4, so 0 and 5 are the nearest numbers outside it on either side.
  for (int32_t node : {0, 5}) {
    pt::ClearBoxes();
    EXPECT_FALSE(SavePartFile("C:\\x.txt", node));
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kBadPartNode});
  }
  EXPECT_FALSE(std::filesystem::exists(OnC("x.txt")));
}

// A part is no model to open (追加読込 appends it: part_append_test.cpp).
TEST_F(PartFile, AnOpenRefusesAPartFileAndKeepsTheModel) {
  BuildSmallModel();
  RebuildNodeTree();
  ASSERT_TRUE(SavePartFile("C:\\p.txt", 2));
  // Taken after the part is saved, so the comparison at the end covers the open alone.
  const ModelSnapshot before = ModelSnapshot::Take();
  EXPECT_FALSE(LoadModelFile("C:\\p.txt", LoadInto::NewDocument));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::ModelNotLoaded(msg::kReasonPartFile)});
  EXPECT_TRUE(ModelSnapshot::Take() == before);
}

TEST_F(CameraFiles, SaveThenLoadKeepsTheCameraAndRescales) {
  CameraAngle1 = 12.5f;
  EyeY = -0.25f;
  ConeHeight = 50;
  ViewCone(7) = {1, 2, 3};
  ASSERT_TRUE(SaveCameraFile());
  // Every value saved is overwritten first, so only the file can bring it back.
  CameraAngle1 = 0;
  EyeY = 0;
  ConeHeight = 1;
  ViewCone(7) = {};
  ASSERT_TRUE(LoadCameraFile());
  EXPECT_EQ(CameraAngle1, 12.5f);
  // The load also sets values derived from the camera: the copy takes the angle as it is, the view
  // angle takes it with the sign turned.
  EXPECT_EQ(CameraAngleCopy1, 12.5f);
  EXPECT_EQ(ViewAngleX, -12.5f);
  EXPECT_EQ(EyeY, -0.25f);
  EXPECT_EQ(ViewCone(7).Z, 3);
  EXPECT_EQ(ConePicWidth, Form1.Picture3.ScaleWidth());
  // Both scales divide a picture's height by the loaded cone height, 50 and not the 1 set before:
  // a picture 400 high would give 8.
  EXPECT_DOUBLE_EQ(ProjectionZoom, Form1.Picture3.ScaleHeight() / 50.0);
  EXPECT_FLOAT_EQ(RenderScale, Form4.Picture1.ScaleHeight() / 50.0f);
  EXPECT_TRUE(pt::Messages().empty());
}

TEST_F(CameraFiles, SecondProjectionDistanceStays) {
  WriteBytes("Selkirn/GXDAT/syadat/Syadat.txt",
             "-40,1,0,0,120,160\r\n300,140,100,250\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
  ASSERT_TRUE(LoadCameraFile());
  EXPECT_EQ(ProjectionDistance, 250);
}

TEST_F(CameraFiles, ShortOrMissingCameraFileKeepsTheCamera) {
  EyeX = 7;
  std::filesystem::remove(OnC("Selkirn/GXDAT/syadat/Syadat.txt"));
  EXPECT_FALSE(LoadCameraFile());
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::CameraNotLoaded(msg::kReasonCannotOpen)});
  // The first line is complete and the second stops after two of its four numbers, so the failure
  // comes when some values have already been read.
  WriteBytes("Selkirn/GXDAT/syadat/Syadat.txt", "1,2,3,4,5,6\r\n300,140\r\n");
  pt::ClearBoxes();
  EXPECT_FALSE(LoadCameraFile());
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::CameraNotLoaded(msg::kReasonEarlyEnd)});
  EXPECT_EQ(EyeX, 7);
  // The file's first number is 1; finding it here would mean a failed load had stored part of the
  // camera.
  EXPECT_NE(CameraAngle1, 1);
}

TEST_F(CameraFiles, FlyPathWritesEntriesZeroToN) {
  // Z of entry 0 holds the number of points that follow. The save fills in X as 1 and Y as the
  // count less 3: 0 gives 1,-3,0 and 2 gives 1,-1,2.
  FlyPath(0) = {0, 0, 0};
  ASSERT_TRUE(SaveFlyPathFile());
  const std::string empty = ReadBytes(OnC("Selkirn/CGXDAT/flyData/Syadatfly.txt"));
  EXPECT_TRUE(empty.ends_with("\r\n1,-3,0\r\n"));
  EXPECT_EQ(std::count(empty.begin(), empty.end(), '\n'), 10);

  FlyPath(0) = {0, 0, 2};
  FlyPath(1) = {1, 2, 3};
  FlyPath(2) = {.5f, 0, -4};
  ASSERT_TRUE(SaveFlyPathFile());
  EXPECT_TRUE(ReadBytes(OnC("Selkirn/CGXDAT/flyData/Syadatfly.txt")).ends_with("\r\n1,-1,2\r\n1,2,3\r\n.5,0,-4\r\n"));
  // The computed Y is stored back in the table, not only written to the file.
  EXPECT_EQ(FlyPath(0).Y, -1);

  FlyPath(0).Z = 801;
  EXPECT_FALSE(SaveFlyPathFile());
  // A single message also shows that the two saves before this one reported nothing.
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kBadFlyPathCount});
}

}  // namespace
}  // namespace selkirn::testfiles
