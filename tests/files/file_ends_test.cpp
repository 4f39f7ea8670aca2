// What may follow the data of a file that the program reads: every reader
// takes a Ctrl-Z as the end of the file, as the desktop's sequential input
// does, and accepts blank lines after its data; anything else after the
// data is refused alike by all of them.
#include <functional>

#include "files/camera_files.h"
#include "files/file_messages.h"
#include "files/open_save_window.h"
#include "files/part_writer.h"
#include "files_fixture.h"
#include "model/tree_mirror.h"
#include "render/form4.h"
#include "render/render_run_flags.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

using FileEnds = FilesTest;

constexpr const char* kCameraFile = "Selkirn/GXDAT/syadat/Syadat.txt";
constexpr const char* kFlyPathFile = "Selkirn/CGXDAT/flyData/Syadatfly.txt";

void OpenWithTheFileWindow(const std::string& name) {
  TypeNameAndOk(name);
  pt::Click(Form1.mnuFileItem(2));  // 開く
}

struct Reader {
  const char* name;
  std::string file;                  // on drive C:
  std::function<void()> read;        // what the user does to read it
  std::vector<std::string> whenRead; // the messages of a file read as it should be
  std::function<std::string(const std::string&)> refused;  // the message of a refusal
};

TEST_F(FileEnds, EveryReaderEndsTheFileAtACtrlZAndRefusesOtherDataAfterItsOwn) {
  BuildSmallModel();
  RebuildNodeTree();
  ASSERT_TRUE(SavePartFile("C:\\part.txt", 2));
  ASSERT_TRUE(SaveCameraFile());
  FlyPath(0) = {0, 0, 2};
  FlyPath(1) = {1, 2, 3};
  FlyPath(2) = {4, 5, 6};
  ASSERT_TRUE(SaveFlyPathFile());
  pt::OnModal("frmOpenSave", [](platform::Form&) {
    pt::Type(frmOpenSave.txtOpenSave, "model.txt");
    pt::Click(frmOpenSave.cmdOpenSave(0));
  });
  pt::Click(Form1.mnuFileItem(4));  // 名前付け保存
  ASSERT_TRUE(pt::Messages().empty());

  const Reader readers[] = {
      {"model", "model.txt", [] { OpenWithTheFileWindow("model.txt"); }, {},
       [](const std::string& reason) { return msg::ModelNotLoaded(reason); }},
      // A part file is known as one only when it reads in full as a part.
      {"part", "part.txt", [] { OpenWithTheFileWindow("part.txt"); },
       {msg::ModelNotLoaded(msg::kReasonPartFile)}, nullptr},
      {"camera", kCameraFile, [] { pt::Click(Form1.Command73); }, {},  // Ld
       [](const std::string& reason) { return msg::CameraNotLoaded(reason); }},
      {"fly path", kFlyPathFile, [] { pt::Click(Form4.Command13); }, {},  // フライデータ読
       [](const std::string& reason) { return msg::FlyPathNotLoaded(reason); }},
  };
  const struct {
    const char* name;
    std::string tail;
    bool read;
  } ends[] = {
      {"a Ctrl-Z", "\x1A", true},
      {"a Ctrl-Z and bytes after it", "\x1A" "1,2,3\r\n\x82\xA0garbage", true},
      {"blank lines", "\r\n  \r\n\r\n", true},
      {"blank lines and a Ctrl-Z", "\r\n\x1A\r\n9", true},
      {"a line of data", "1,2,3\r\n", false},
  };
  FlyPath(2) = {};
  FlyPathReady = 0;
  for (const Reader& reader : readers) {
    const std::string saved = ReadBytes(OnC(reader.file));
    ASSERT_FALSE(saved.empty()) << reader.name;
    for (const auto& end : ends) {
      SCOPED_TRACE(std::string(reader.name) + " file ending in " + end.name);
      WriteBytes(reader.file, saved + end.tail);
      pt::ClearBoxes();
      reader.read();
      if (end.read) {
        EXPECT_EQ(pt::Messages(), reader.whenRead);
      } else if (reader.refused) {
        EXPECT_EQ(pt::Messages(), std::vector<std::string>{reader.refused(msg::kReasonExtraData)});
      } else {
        EXPECT_NE(pt::Messages(), reader.whenRead);
      }
    }
  }
  // The fly path that was read in the end is the file's.
  EXPECT_EQ(FlyPath(2).Z, 6);
  EXPECT_EQ(FlyPathReady, 1);
}

}  // namespace
}  // namespace selkirn::testfiles
