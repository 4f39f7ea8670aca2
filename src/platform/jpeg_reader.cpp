// JPEG pictures through libjpeg. Its errors long-jump back here (a C++
// exception must not cross its C frames); the structure is then destroyed
// and the caller raises the picture error.
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/picture_decoders.h"
#include "platform/picture_header.h"

namespace selkirn::platform {
namespace {

// Progressive files may hold any number of scans, each a pass over the
// blocks of its components: a damaged one of thousands would take minutes.
// The scans are held to 500, and the blocks they decode to twelve passes
// over every component (twice what libjpeg's own progressions make) and a
// few million more: no file then takes a second over what its pixels need.
constexpr int kMaxScans = 500;
constexpr uint64_t kPassesOfAComponent = 12;
constexpr uint64_t kSpareScanBlocks = uint64_t(4) << 20;

// The work of the scans read so far, in blocks decoded.
struct ScanWork {
  jpeg_progress_mgr manager;  // first: libjpeg hands back a pointer to it
  uint64_t budget = 0, blocks = 0;
  int scan = 0;
};

struct JpegErrors {
  jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
  std::jmp_buf jump;
};

[[noreturn]] void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
// A damaged scan is decoded through, as it always was; a file that ends
// before its picture does is refused, as it always was. Other messages go
// nowhere.
void OnJpegMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) OnJpegError(info);
}
// Called for every row of blocks: a scan is counted whole when it starts.
void OnJpegProgress(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  auto* work = reinterpret_cast<ScanWork*>(info->progress);
  if (decompress->input_scan_number == work->scan) return;
  work->scan = decompress->input_scan_number;
  work->blocks += uint64_t(decompress->MCUs_per_row) * decompress->MCU_rows_in_scan * uint64_t(decompress->blocks_in_MCU);
  if (work->scan > kMaxScans || work->blocks > work->budget) OnJpegError(info);
}

// The blocks of every component of the picture, from its frame header.
uint64_t FrameBlocks(const jpeg_decompress_struct& info) {
  uint64_t blocks = 0;
  for (int c = 0; c < info.num_components; ++c)
    blocks += uint64_t(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
  return blocks;
}

// Multiplies two 0..255 values, rounded, as 0..255.
inline uint32_t Scale(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

}  // namespace

bool ReadJpeg(std::FILE* file, Image& image) {
  if (std::fseek(file, 0, SEEK_SET) != 0) return false;
  jpeg_decompress_struct info;
  JpegErrors errors;
  ScanWork work{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  errors.manager.emit_message = OnJpegMessage;
  work.manager.progress_monitor = OnJpegProgress;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &work.manager;
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  if (!PictureHeaderFits(file, int(info.image_width), int(info.image_height))) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  work.budget = kPassesOfAComponent * FrameBlocks(info) + kSpareScanBlocks;
  // Four components are CMYK as the files that hold them store it
  // (inverted): each colour is its value scaled by the black one.
  const int components = info.num_components;
  info.out_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
  info.dct_method = JDCT_ISLOW;
  info.do_fancy_upsampling = TRUE;
  jpeg_start_decompress(&info);
  const int width = int(info.output_width), height = int(info.output_height);
  const int channels = info.output_components;
  if (width != int(info.image_width) || height != int(info.image_height) || !AllocatePicture(image, width, height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The row goes in libjpeg's own pool, freed with the structure.
  JSAMPARRAY row =
      (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, JDIMENSION(width * channels), 1);
  while (info.output_scanline < info.output_height) {
    const int y = int(info.output_scanline);
    if (jpeg_read_scanlines(&info, row, 1) != 1) break;  // a suspended source: the file ended
    const JSAMPLE* p = row[0];
    uint32_t* out = image.Pixels.data() + size_t(y) * size_t(width);
    for (int x = 0; x < width; ++x, p += channels) {
      uint32_t r = p[0], g = p[0], b = p[0];
      if (channels == 3) {
        g = p[1], b = p[2];
      } else if (channels == 4) {
        r = Scale(p[0], p[3]), g = Scale(p[1], p[3]), b = Scale(p[2], p[3]);
      }
      out[x] = r << 16 | g << 8 | b;
    }
  }
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace selkirn::platform
