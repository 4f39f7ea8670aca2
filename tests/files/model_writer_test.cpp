// The model file writer: the exact bytes of a small model against a file
// written by hand from the layout, and the saves that must not happen.
#include "files/model_writer.h"

#include <filesystem>

#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "files_fixture.h"

namespace selkirn::testfiles {
namespace {

using ModelWriter = FilesTest;

TEST_F(ModelWriter, WritesTheLayoutByteForByte) {
  BuildSmallModel();
  ASSERT_TRUE(SaveModelFile("C:\\m.txt"));
  EXPECT_EQ(ReadBytes(OnC("m.txt")), ReadBytes(Fixture("small_model_v25.txt")));
  // A successful save leaves the solid of the last Bezier row selected, here row 4's solid 7, so
  // code that runs after a save must not expect the earlier solid to be current.
  EXPECT_TRUE(pt::Messages().empty());
  // The last Bezier row written is the current solid.
  EXPECT_EQ(SolidCounter, 7);
  EXPECT_EQ(CurrentSolidColumns, 2);
}

TEST_F(ModelWriter, VersionDecidesAnimationAndTrailer) {
  BuildSmallModel();
  // Row 1 is the root and is not counted in the file, so two rows in use give a header that starts
  // with 1.
  RowCount = 2;
  const std::string head = "1,1,0,0,";
  // Numbers carry no zero before the decimal point, and small ones take exponent form: 0.1 is .1
  // and 0.00001 is 1E-05.
  const std::string animation = "1,1,1\r\n0,90,0\r\n0,0,0\r\n0,5,0\r\n.1,0,0\r\n1,0,1E-05\r\n";
  const std::string camera = "-40,1,0,0,120,160\r\n300,140,100,300\r\n1.5,0,-2\r\n";

  DataVersion = 2.0f;
  ASSERT_TRUE(SaveModelFile("C:\\v20.txt"));
  const std::string v20 = ReadBytes(OnC("v20.txt"));
  // rfind with position 0 can match only at the start, so this checks that the file begins with
  // the header.
  EXPECT_EQ(v20.rfind(head + "2\r\n", 0), 0u);
  EXPECT_NE(v20.find(animation), std::string::npos);
  EXPECT_EQ(v20.find("-40,1,0"), std::string::npos);
  EXPECT_TRUE(v20.ends_with("-1.5,0,2\r\n"));

  DataVersion = 1.0f;
  ASSERT_TRUE(SaveModelFile("C:\\v10.txt"));
  EXPECT_EQ(ReadBytes(OnC("v10.txt")).find(animation), std::string::npos);

  DataVersion = 2.6f;
  LightSettings(1) = platform::Variant();
  LightSettings(2) = 5000.0;
  LightSettings(3) = 0.5f;
  ASSERT_TRUE(SaveModelFile("C:\\v26.txt"));
  const std::string v26 = ReadBytes(OnC("v26.txt"));
  EXPECT_NE(v26.find(camera), std::string::npos);
  EXPECT_TRUE(v26.ends_with("0,0,0\r\n,5000,.5\r\n"));
}

TEST_F(ModelWriter, RootOnlyModelWritesHeaderAndCamera) {
  BuildSmallModel();
  RowCount = 1;
  ASSERT_TRUE(SaveModelFile("C:\\root.txt"));
  const std::string bytes = ReadBytes(OnC("root.txt"));
  EXPECT_EQ(bytes.rfind("0,1,0,0,2.5\r\n-40,1,0,0,120,160\r\n", 0), 0u);
}

TEST_F(ModelWriter, RefusedSaveSaysSoAndKeepsTheOldFile) {
  BuildSmallModel();
  WriteBytes("old.txt", "old");
  for (float version : {2.7f, 2.8f}) {
    pt::ClearBoxes();
    DataVersion = version;
    EXPECT_FALSE(SaveModelFile("C:\\old.txt"));
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kVersionNotSaved});
    EXPECT_EQ(ReadBytes(OnC("old.txt")), "old");
  }
}

TEST_F(ModelWriter, FailedWriteLeavesNoFileAndKeepsTheSolid) {
  BuildSmallModel();
  WriteBytes("old.txt", "old");
  // Rows 2 and 3 come before the bad row, so the old file survives only if nothing replaces it
  // until every row has been written.
  PointCountOf(4) = 81;  // past the table: the write stops at this row
  EXPECT_FALSE(SaveModelFile("C:\\old.txt"));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kSaveFailed});
  EXPECT_EQ(ReadBytes(OnC("old.txt")), "old");
  EXPECT_EQ(SolidCounter, 1);

  pt::ClearBoxes();
  // With a valid count again, the missing folder is the only cause of failure left; both texts
  // arrive in one message box.
  PointCountOf(4) = 1;
  EXPECT_FALSE(SaveModelFile("C:\\no such folder\\m.txt"));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{std::string(msg::kFolderMissing) + msg::kSaveFailed});
}

TEST_F(ModelWriter, QuoteInATextIsWrittenAsApostrophe) {
  BuildSmallModel();
  RowCount = 2;
  // A double quote would end the quoted field early. The name is also padded to 12 characters, a'b
  // and nine spaces.
  ElementTable(2).Name = "a\"b";
  ASSERT_TRUE(SaveModelFile("C:\\q.txt"));
  EXPECT_NE(ReadBytes(OnC("q.txt")).find("\r\n\"a'b         \"\r\n"), std::string::npos);
}

}  // namespace
}  // namespace selkirn::testfiles
