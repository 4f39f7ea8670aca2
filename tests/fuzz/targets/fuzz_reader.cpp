// One fuzz target per reader: the reader is chosen by the target's name
// (SELKIRN_FUZZ_READER), its feed checks what a refused file left behind.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "program/startup.h"
#include "reader_feeds.h"

namespace {

selkirn::fuzzing::Feed g_feed = nullptr;
std::filesystem::path g_drive;

void RemoveDrive() {
  std::error_code ec;
  std::filesystem::remove_all(g_drive, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Drive C: on a folder of this process, in memory where there is one.
  const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  g_drive = base / ("selkirn-fuzz-" + std::string(SELKIRN_FUZZ_READER) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(g_drive);
  ::setenv("SELKIRN_DRIVE_C", g_drive.c_str(), 1);
  std::atexit(RemoveDrive);
  selkirn::StartProgram();
  selkirn::fuzzing::PrepareReaders();
  g_feed = selkirn::fuzzing::FeedNamed(SELKIRN_FUZZ_READER);
  if (!g_feed) {
    std::fprintf(stderr, "no reader named %s\n", SELKIRN_FUZZ_READER);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const selkirn::fuzzing::FeedResult result =
      g_feed(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.fault.empty()) {
    std::fprintf(stderr, "%s: %s\n", SELKIRN_FUZZ_READER, result.fault.c_str());
    std::abort();
  }
  return 0;
}
