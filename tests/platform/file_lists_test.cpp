// The drive, folder and file lists chained as an open/save window chains them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/testing.h"

namespace selkirn::platform {
namespace {

namespace fs = std::filesystem;

class ListsForm : public Form {
 public:
  ListsForm() : Form("ListsForm") {
    Drive1.Change = [this] { ++driveChanges; Dir1.SetPath(Drive1.Drive()); };
    Dir1.Change = [this] { ++dirChanges; File1.SetPath(Dir1.Path()); ChDir(Dir1.Path()); };
    File1.PathChange = [this] { ++pathChanges; Dir1.SetPath(File1.Path()); };
    File1.PatternChange = [this] { ++patternChanges; };
    EndDesign();
  }
  DriveListBox Drive1{*this, "Drive1"};
  DirListBox Dir1{*this, "Dir1"};
  FileListBox File1{*this, "File1"};
  int driveChanges = 0, dirChanges = 0, pathChanges = 0, patternChanges = 0;
};

class FileListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::Reset();
    root_ = fs::temp_directory_path() / ("selkirn-lists-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "c" / "Models" / "old");
    fs::create_directories(root_ / "d");
    std::ofstream(root_ / "c" / "Models" / "a.txt") << "x";
    std::ofstream(root_ / "c" / "Models" / "b.dat") << "x";
    setenv("SELKIRN_DRIVE_C", (root_ / "c").c_str(), 1);
    setenv("SELKIRN_DRIVE_D", (root_ / "d").c_str(), 1);
    ChDrive("c");
    ChDir("c:\\");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(FileListsTest, TheChangeChainEndsAndLeavesTheListsAgreeing) {
  ListsForm f;
  f.Show();
  f.File1.SetFileName("c:\\Models\\*.txt");
  EXPECT_EQ(f.Dir1.Path(), "C:\\Models");
  EXPECT_EQ(f.File1.Path(), "C:\\Models");
  EXPECT_EQ(f.File1.Pattern(), "*.txt");
  ASSERT_EQ(f.File1.ListCount(), 1);
  EXPECT_EQ(f.File1.List(0), "a.txt");
  EXPECT_EQ(f.pathChanges, 1);
  EXPECT_EQ(f.dirChanges, 1);
  EXPECT_EQ(f.patternChanges, 1);
  EXPECT_EQ(CurDir(), "C:\\Models");

  // Opening the sub-folder from the list moves both lists once.
  auto entries = f.Dir1.Entries();
  ASSERT_EQ(entries.back(), "old");
  testing::OpenFolderEntry(f.Dir1, int32_t(entries.size()) - 1);
  EXPECT_EQ(f.File1.Path(), "C:\\Models\\old");
  EXPECT_EQ(f.dirChanges, 2);
  EXPECT_EQ(f.pathChanges, 2);

  // Another drive: the folder list follows and the file list with it.
  testing::SelectDrive(f.Drive1, "d:");
  EXPECT_EQ(f.Drive1.Drive(), "D:");
  EXPECT_EQ(f.driveChanges, 1);
  testing::SelectDrive(f.Drive1, "D:");  // the same drive in the other case
  EXPECT_EQ(f.driveChanges, 1);
  EXPECT_EQ(f.File1.Path(), "D:\\");
  EXPECT_EQ(f.File1.ListCount(), 0);
}

TEST_F(FileListsTest, ABareNameSelectsTheFileAndClicks) {
  ListsForm f;
  int clicks = 0;
  f.File1.Click = [&] { ++clicks; };
  f.File1.SetPath("c:\\models");
  f.File1.SetFileName("B.DAT");
  EXPECT_EQ(f.File1.FileName(), "b.dat");
  EXPECT_EQ(clicks, 1);

  // Beside another letter case, the entry spelled as typed wins; a spelling
  // on disk in other cases only selects the file the file layer reads for it.
  std::ofstream(root_ / "c" / "Models" / "B.DAT") << "x";
  f.File1.Refresh();
  for (const char* typed : {"b.dat", "B.DAT", "B.dat", "b.dat"}) {
    f.File1.SetFileName(typed);
    EXPECT_EQ(f.File1.FileName(), typed == std::string("B.dat") ? "B.DAT" : typed);
    EXPECT_EQ(MapPath("c:\\models\\" + f.File1.FileName()), MapPath(std::string("c:\\models\\") + typed));
  }
  EXPECT_EQ(clicks, 4);
}

}  // namespace
}  // namespace selkirn::platform
