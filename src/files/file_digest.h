// A 64-bit digest of a stream of bytes, the same however the stream is cut
// into pieces: for telling whether a file made now would hold what an
// earlier one held, without keeping the earlier bytes.
#pragma once
#include <cstdint>
#include <string_view>

namespace selkirn {

class FileDigest {
 public:
  void Add(std::string_view bytes);
  uint64_t Value() const;

 private:
  void Mix(uint64_t word);

  uint64_t state_ = 0x9E3779B97F4A7C15ull;
  uint64_t tail_ = 0;  // the bytes after the last whole word, low byte first
  int tailBytes_ = 0;
  uint64_t length_ = 0;
};

}  // namespace selkirn
