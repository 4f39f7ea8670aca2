// Picture files made to hold the loader: progressive JPEGs of many scans, a
// PNG whose compressed stream runs on after its rows, a GIF of millions of
// tiny blocks; and the memory a picture at the size bound takes into an
// AutoSize picture box (run that one alone: its peak is the process's).
// Each should take about what its pixels need, never seconds more.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture_writers.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/testing.h"

namespace {

using namespace selkirn;
namespace fs = std::filesystem;

const fs::path& Drive() {
  static const fs::path drive = [] {
    std::string pattern = (fs::temp_directory_path() / "selkirn-picture-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    setenv("SELKIRN_DRIVE_C", pattern.c_str(), 1);
    return fs::path(pattern);
  }();
  return drive;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Loads the picture each time; a refusal counts as done.
void Load(benchmark::State& state, const std::string& name, const std::string& label) {
  int refused = 0;
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(platform::LoadPicture("C:\\" + name).Pixels.data());
    } catch (const platform::RuntimeError&) {
      ++refused;
    }
  }
  state.SetLabel(label + (refused ? ", refused" : ", loaded"));
}

// A flat progressive JPEG of side x side with its last scan repeated up to
// `scans` scans (0: libjpeg's own progression).
void BM_ProgressiveJpeg(benchmark::State& state) {
  const int side = int(state.range(0)), channels = int(state.range(1)), scans = int(state.range(3));
  const bool arithmetic = state.range(2) != 0;
  const std::string name = "scans" + std::to_string(side) + "_" + std::to_string(channels) + "_" +
                           std::to_string(arithmetic) + "_" + std::to_string(scans) + ".jpg";
  if (!fs::exists(Drive() / name)) {
    const std::vector<unsigned char> flat(size_t(side) * size_t(side) * size_t(channels), 0x80);
    testing_support::JpegKind kind{.quality = 75, .channels = channels, .progressive = true, .arithmetic = arithmetic};
    if (!testing_support::WriteJpegFile((Drive() / name).string(), side, side, flat.data(), kind)) std::abort();
    std::string jpeg = ReadAll(Drive() / name);
    int have = 0;
    for (size_t at = jpeg.find("\xff\xda"); at != std::string::npos; at = jpeg.find("\xff\xda", at + 2)) ++have;
    const size_t last = jpeg.rfind("\xff\xda");
    const std::string scan = jpeg.substr(last, jpeg.size() - 2 - last);
    for (; have < scans; ++have) jpeg.insert(jpeg.size() - 2, scan);
    WriteAll(Drive() / name, jpeg);
  }
  Load(state, name, std::to_string(fs::file_size(Drive() / name)) + " bytes");
}
BENCHMARK(BM_ProgressiveJpeg)
    ->ArgNames({"side", "channels", "arith", "scans"})
    ->Args({8192, 1, 1, 0})
    ->Args({8192, 1, 1, 490})
    ->Args({8192, 4, 0, 0})
    ->Args({8192, 4, 0, 498})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A 16 x 16 PNG whose one compressed stream holds `megabytes` MB of zeros
// after its rows.
void BM_PngRunningOn(benchmark::State& state) {
  const int megabytes = int(state.range(0));
  const std::string name = "running" + std::to_string(megabytes) + ".png";
  if (!fs::exists(Drive() / name)) {
    const auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    const auto chunk = [&](const std::string& type, const std::string& data) {
      const std::string body = type + data;
      return be32(uint32_t(data.size())) + body + be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    z_stream z{};
    deflateInit(&z, 9);
    const auto deflated = [&](const std::string& in, int flush) {
      std::string out;
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
      z.avail_in = uInt(in.size());
      std::vector<char> piece(1 << 16);
      do {
        z.next_out = reinterpret_cast<Bytef*>(piece.data());
        z.avail_out = uInt(piece.size());
        deflate(&z, flush);
        out.append(piece.data(), piece.size() - z.avail_out);
      } while (z.avail_out == 0);
      return out;
    };
    std::string stream = deflated(std::string(16 * 49, '\0'), Z_FULL_FLUSH);  // 16 black rows
    const std::string zeros = deflated(std::string(1 << 20, '\0'), Z_FULL_FLUSH);  // the same for every MB
    for (int i = 0; i < megabytes; ++i) stream += zeros;
    stream += deflated("", Z_FINISH);  // its check sum is not read
    deflateEnd(&z);
    std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", be32(16) + be32(16) + std::string("\x08\x02\0\0\0", 5));
    for (size_t at = 0; at < stream.size(); at += 8192) png += chunk("IDAT", stream.substr(at, 8192));
    WriteAll(Drive() / name, png + chunk("IEND", ""));
  }
  Load(state, name, std::to_string(fs::file_size(Drive() / name)) + " bytes");
}
BENCHMARK(BM_PngRunningOn)->Arg(8192)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 1 x 1 GIF after one comment of `megabytes` MB of one-byte blocks.
void BM_GifOfTinyBlocks(benchmark::State& state) {
  const int megabytes = int(state.range(0));
  const std::string name = "blocks" + std::to_string(megabytes) + ".gif";
  if (!fs::exists(Drive() / name)) {
    std::string gif = std::string("GIF89a\x01\0\x01\0\x80\0\0\0\0\0\xff\xff\xff", 19) + "\x21\xfe";
    for (int i = 0; i < megabytes << 19; ++i) gif += "\x01x";
    gif += std::string("\0\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x4c\x01\0;", 17);
    WriteAll(Drive() / name, gif);
  }
  Load(state, name, std::to_string(fs::file_size(Drive() / name)) + " bytes");
}
BENCHMARK(BM_GifOfTinyBlocks)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

class BoxForm : public platform::Form {
 public:
  BoxForm() : Form("BoxForm") {
    Design("絵", 0, 0, 9000, 6000);
    Picture1.Place(0, 0, 600, 450);
    Picture1.AutoSize = true;
    EndDesign();
  }
  platform::PictureBox Picture1{*this, "Picture1"};
};

// A flat 8192 x 8192 PNG into an AutoSize box: the process's peak memory.
void BM_PictureIntoBox(benchmark::State& state) {
  const int side = 8192;
  const std::string name = "bound.png";
  if (!fs::exists(Drive() / name)) {
    const std::vector<unsigned char> flat(size_t(side) * side, 0x80);
    if (!testing_support::WritePngFile((Drive() / name).string(), side, side, 1, flat.data())) std::abort();
  }
  platform::testing::Reset();
  BoxForm form;
  for (auto _ : state) {
    form.Picture1.LoadPictureFile("C:\\" + name);
    benchmark::DoNotOptimize(form.Picture1.Pixels().data());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PictureIntoBox)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
