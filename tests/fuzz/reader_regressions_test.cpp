// What the fuzz targets check, on the files kept beside them: every input
// they ever found to crash, hang, leak or break a promise
// (tests/data/fuzz/<reader>/) is refused with the model as it was (but
// those "decoded_" ones a decoder takes as noise once its fault is passed
// over), and
// every seed the program's own writers made (tests/fuzz/corpus/<reader>/)
// is taken, the part files too (an append takes them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model_start.h"
#include "reader_feeds.h"

namespace selkirn::fuzzing {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class ReaderFilesTest : public ::testing::TestWithParam<Reader> {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("fuzz-regressions");
    PrepareReaders();
  }
};

TEST_P(ReaderFilesTest, FoundInputsAreRefusedAndLeaveEverythingAsItWas) {
  for (const fs::path& file : FilesIn(fs::path(SELKIRN_TEST_DATA) / "fuzz" / GetParam().name)) {
    SCOPED_TRACE(file.filename().string());
    const FeedResult result = GetParam().feed(Bytes(file));
    EXPECT_EQ(result.fault, "");
    EXPECT_EQ(result.loaded, file.filename().string().rfind("decoded_", 0) == 0);
  }
}

TEST_P(ReaderFilesTest, SeedsOfTheProgramsWritersAreTaken) {
  const std::vector<fs::path> seeds = FilesIn(fs::path(SELKIRN_FUZZ_CORPUS) / GetParam().name);
  ASSERT_FALSE(seeds.empty());
  for (const fs::path& file : seeds) {
    SCOPED_TRACE(file.filename().string());
    const FeedResult result = GetParam().feed(Bytes(file));
    EXPECT_EQ(result.fault, "");
    EXPECT_TRUE(result.loaded);
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderFilesTest, ::testing::ValuesIn(Readers()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selkirn::fuzzing
