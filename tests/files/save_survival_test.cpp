// A save that cannot finish loses nothing: killed at any moment, refused by
// a full disk or by a folder without write permission, the old file stays
// whole (or the new one is whole), no half-written file is left where the
// program reads, and the current file stays what it was. Each save runs
// in a child process, so that a kill, a size limit or a dropped privilege
// hits only it. A killed save's temporary file goes with the next save.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

#include "files/current_file.h"
#include "files/file_messages.h"
#include "files/model_writer.h"
#include "files/open_save_window.h"
#include "files_fixture.h"
#include "model_start.h"
#include "platform/files.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

namespace fs = std::filesystem;
using testing_support::AppendTestRow;

// A model filling every row of the table: 24,000 rows of two points.
void BuildFullModel(float lift) {
  while (RowCount < kLastRow)
    AppendTestRow("r", 2, TypeElement, KindOpenLine, {{RowCount, lift, 1.5f}, {-RowCount, 0.25f, lift}});
}

// Runs `body` in a child process; its exit code, or -signal when killed.
template <class Body>
pid_t StartChild(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  return pid;
}

constexpr uid_t kNobody = 65534;  // the unprivileged user and group

int WaitFor(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class SaveSurvival : public FilesTest {
 protected:
  // The names the program lists in the drive's root, where the saves go.
  static std::vector<std::string> Listed() { return platform::ListFiles("C:\\", "*.*"); }
  // Every file in the drive's root, hidden ones included, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(OnC("")))
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The hidden files in the drive's root: temporaries of saves.
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> names = Entries();
    std::erase_if(names, [](const std::string& n) { return n[0] != '.'; });
    return names;
  }
  // A save of `path` killed half-way, in a child process; the temporary it
  // left behind.
  std::string KilledSave(const std::string& path) const {
    const std::vector<std::string> before = Temporaries();
    EXPECT_EQ(WaitFor(StartChild([path] {
                try {
                  platform::Open(path, platform::FileMode::Output, 1);
                  platform::PrintLine(1, "half a model");
                } catch (...) {
                  ::_exit(1);
                }
                ::_exit(0);  // never closed: as if killed
              })),
              0)
        << "the save could not start";
    std::vector<std::string> left = Temporaries();
    std::erase_if(left, [&](const std::string& n) { return std::count(before.begin(), before.end(), n) > 0; });
    EXPECT_EQ(left.size(), 1u) << "the killed save left no temporary";
    return left.empty() ? "" : left[0];
  }
  // In the child: the user's 上書保存 of the current file, the message
  // shown and the current file after it handed back through the exit code
  // (0 when both are as expected).
  static int OverwriteAndReport(const std::string& expectedPath) {
    pt::ClearBoxes();
    pt::Click(Form1.mnuFileItem(5));
    const bool told = pt::Messages() == std::vector<std::string>{msg::kSaveFailed};
    return (told ? 0 : 1) | (CurrentFilePath == expectedPath ? 0 : 2);
  }
};

TEST_F(SaveSurvival, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
  BuildFullModel(0);
  ASSERT_TRUE(SaveModelFile("C:\\model.txt"));
  const std::string oldBytes = ReadBytes(OnC("model.txt"));
  for (int32_t r = 2; r <= kLastRow; ++r) PointTable(r, 1).Y = 7;  // the model as the next save writes it
  ASSERT_TRUE(SaveModelFile("C:\\new.txt"));
  const std::string newBytes = ReadBytes(OnC("new.txt"));
  ASSERT_NE(oldBytes, newBytes);
  fs::remove(OnC("new.txt"));

  // How long a whole save takes here, so that the kills fall before, during
  // and just after it.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(WaitFor(StartChild([] { SaveModelFile("C:\\timing.txt"); })), 0);
  const auto saveTime = std::chrono::steady_clock::now() - started;
  fs::remove(OnC("timing.txt"));
  WriteBytes("model.txt", oldBytes);

  std::mt19937 random(23);
  const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 1.2).count();
  int sawOld = 0, sawNew = 0;
  for (int round = 0; round < 20; ++round) {
    const auto wait = std::chrono::microseconds(std::uniform_int_distribution<long>(0, long(longest))(random));
    SCOPED_TRACE("killed after " + std::to_string(wait.count()) + " us");
    const pid_t child = StartChild([] { SaveModelFile("C:\\model.txt"); });
    std::this_thread::sleep_for(wait);
    ::kill(child, SIGKILL);
    WaitFor(child);
    const std::string bytes = ReadBytes(OnC("model.txt"));
    EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << bytes.size() << " bytes";
    EXPECT_EQ(Listed(), std::vector<std::string>{"model.txt"});
    (bytes == oldBytes ? sawOld : sawNew)++;
    WriteBytes("model.txt", oldBytes);
  }
  RecordProperty("kills_before_the_rename", sawOld);
  RecordProperty("kills_after_the_rename", sawNew);

  // What the killed saves left behind goes with the next save of that name;
  // another name's temporaries stay until that name is saved, however long
  // the name.
  const std::string longName = std::string(251, 'n') + ".txt";
  const std::string others = KilledSave("C:\\other.txt"), longOnes = KilledSave("C:\\" + longName);
  ASSERT_TRUE(SaveModelFile("C:\\model.txt"));
  EXPECT_EQ(Temporaries(), (std::vector<std::string>{std::min(others, longOnes), std::max(others, longOnes)}));
  EXPECT_EQ(ReadBytes(OnC("model.txt")), newBytes);
  ASSERT_TRUE(SaveModelFile("C:\\" + longName));
  EXPECT_EQ(Temporaries(), std::vector<std::string>{others});
  ASSERT_TRUE(SaveModelFile("C:\\other.txt"));
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(OnC(longName)), newBytes);
}

TEST_F(SaveSurvival, ASaveStillRunningKeepsItsTemporaryFile) {
  BuildFullModel(0);
  const std::string killed = KilledSave("C:\\model.txt");
  // A second process's save of the same name, held open until told to finish.
  int toChild[2], fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  pid_t child = StartChild([&] {
    platform::Open("C:\\model.txt", platform::FileMode::Output, 1);
    platform::PrintLine(1, "the other save");
    char go = 0;
    if (::write(fromChild[1], &go, 1) != 1 || ::read(toChild[0], &go, 1) != 1) ::_exit(3);
    platform::Close(1);
  });
  // A failed check below must not leave the child waiting.
  struct Reaper {
    pid_t& pid;
    ~Reaper() {
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      WaitFor(pid);
    }
  } reaper{child};
  char ready = 0;
  ASSERT_EQ(::read(fromChild[0], &ready, 1), 1) << "the second save did not start";
  std::string held;
  for (const std::string& name : Temporaries())
    if (name != killed) held = name;
  ASSERT_FALSE(held.empty()) << "the second save made no temporary file";

  ASSERT_TRUE(SaveModelFile("C:\\model.txt"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{held, "model.txt"}));

  ASSERT_EQ(::write(toChild[1], &ready, 1), 1);
  EXPECT_EQ(WaitFor(std::exchange(child, 0)), 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{"model.txt"});
  EXPECT_EQ(ReadBytes(OnC("model.txt")), "the other save\r\n");
  for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
}

TEST_F(SaveSurvival, AFullDiskIsToldAndKeepsTheOldFileAndTheName) {
  BuildFullModel(3);
  WriteBytes("model.txt", "the old model\r\n");
  SetCurrentFile("model.txt", "C:\\model.txt");
  const pid_t child = StartChild([] {
    // A write past 64 KB fails as on a full disk, instead of ending the process.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 16, 1 << 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(OverwriteAndReport("C:\\model.txt"));
  });
  EXPECT_EQ(WaitFor(child), 0) << "1: no or another message, 2: the current file changed";
  EXPECT_EQ(ReadBytes(OnC("model.txt")), "the old model\r\n");
  EXPECT_EQ(Listed(), std::vector<std::string>{"model.txt"});
}

TEST_F(SaveSurvival, AFolderWithoutWritePermissionIsToldAndKeepsTheOldFileAndTheName) {
  fs::create_directory(OnC("locked"));
  WriteBytes("locked/model.txt", "the old model\r\n");
  ::chmod(OnC("locked").c_str(), 0555);
  ::chmod(OnC("").c_str(), 0755);  // the drive can be entered by any user
  BuildFullModel(5);
  SetCurrentFile("model.txt", "C:\\locked\\model.txt");
  EXPECT_EQ(WaitFor(StartChild([] {
              // Root writes into any folder: the save runs as an unprivileged user.
              if (::geteuid() == 0 &&
                  (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(4);
              ::_exit(OverwriteAndReport("C:\\locked\\model.txt"));
            })),
            0)
      << "1: no or another message, 2: the current file changed, 4: could not drop root";
  ::chmod(OnC("locked").c_str(), 0755);
  EXPECT_EQ(ReadBytes(OnC("locked/model.txt")), "the old model\r\n");
  EXPECT_EQ(platform::ListFiles("C:\\locked", "*.*"), std::vector<std::string>{"model.txt"});
}

}  // namespace
}  // namespace selkirn::testfiles
