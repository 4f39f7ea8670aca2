// Writing and reading a model of 24,000 rows (the row table's limit) of 80
// points each, and the digest of what writing it would give. The reader
// should take well under a second for such a file.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "files/model_reader.h"
#include "files/model_writer.h"
#include "program/startup.h"
#include "views/document_defaults.h"
#include "model/tables.h"
#include "platform/testing.h"

namespace {

using namespace selkirn;

constexpr int kRows = 23999;  // rows 2..24000
constexpr int kPoints = 80;
const char* const kPath = "C:\\big.txt";

void StartEmpty() {
  static const std::string drive = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "selkirn-files-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  setenv("SELKIRN_DRIVE_C", drive.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
}

void BuildBigModel() {
  for (int i = 0; i < kRows; ++i) {
    const int32_t r = 2 + i;
    ElementRecord& e = ElementTable(r);
    e = ElementRecord{};
    e.Name = "row" + std::to_string(r);
    e.TreeLevel = 2;
    e.RowPosition = int16_t(r);
    e.KindCode = "PL";
    e.Position = {float(i % 100) * 3.5f, float(i / 100) * 0.25f, -float(i % 37)};
    e.Colour = {180, 180, 180};
    MemberKindOf(r) = KindClosedPolygon;
    PointCountOf(r) = kPoints;
    for (int k = 1; k <= kPoints; ++k) {
      const double a = 2 * 3.14159265358979 * k / kPoints;
      PointTable(r, k) = {float(12 * std::cos(a)), float(k) * 0.125f, float(12 * std::sin(a))};
    }
  }
  RowCount = float(kRows + 1);
  RowCountVar = RowCount;
}

void BM_WriteModel24000Rows(benchmark::State& state) {
  StartEmpty();
  BuildBigModel();
  for (auto _ : state) {
    if (!SaveModelFile(kPath)) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_WriteModel24000Rows)->Unit(benchmark::kMillisecond);

// The digest of what a save would write, made when a command asks whether
// the model has changed since it was opened or saved.
void BM_ModelDigest24000Rows(benchmark::State& state) {
  StartEmpty();
  BuildBigModel();
  for (auto _ : state) {
    if (!ModelFileDigest()) state.SkipWithError("no digest");
  }
}
BENCHMARK(BM_ModelDigest24000Rows)->Unit(benchmark::kMillisecond);

void BM_ReadModel24000Rows(benchmark::State& state) {
  StartEmpty();
  BuildBigModel();
  if (!SaveModelFile(kPath)) state.SkipWithError("the save failed");
  for (auto _ : state) {
    state.PauseTiming();
    InitDocumentDefaults();  // a new, empty document, so the whole file fits
    state.ResumeTiming();
    if (!LoadModelFile(kPath)) {
      const auto m = platform::testing::Messages();
      state.SkipWithError(m.empty() ? "the load failed" : m.back().c_str());
      break;
    }
  }
  // The program's peak resident memory with the largest model open.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ReadModel24000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
