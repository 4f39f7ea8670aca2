/*
 * Hashes bytes in words of eight, keeping an unfinished word between calls so that it may span two
 * pieces.
 */
#include "files/file_digest.h"

#include <bit>
#include <cstring>

namespace selkirn {

namespace {
constexpr uint64_t kK1 = 0x87C37B91114253D5ull, kK2 = 0x4CF5AD432745937Full;

uint64_t Finish(uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}
}  // namespace

void FileDigest::Mix(uint64_t word) { state_ = std::rotl(state_ ^ (word * kK1), 29) * kK2; }

void FileDigest::Add(std::string_view bytes) {
  length_ += bytes.size();
  const char* p = bytes.data();
  size_t n = bytes.size();
  // Completes a word begun earlier: after 3 bytes, a piece of 10 gives 5 here and leaves 5 for the
  // tail.
  while (tailBytes_ > 0 && n > 0) {
    tail_ |= uint64_t(uint8_t(*p++)) << (8 * tailBytes_++);
    --n;
    if (tailBytes_ == 8) {
      Mix(tail_);
      tail_ = 0;
      tailBytes_ = 0;
    }
  }
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    Mix(word);
  }
  while (n > 0) {
    tail_ |= uint64_t(uint8_t(*p++)) << (8 * tailBytes_++);
    --n;
  }
}

uint64_t FileDigest::Value() const {
  // Works on a copy, so more bytes may still be added.
  uint64_t h = state_;
  h = std::rotl(h ^ (tail_ * kK1), 29) * kK2;
  // The length tells trailing zero bytes from none, since both leave tail_ at 0.
  return Finish(h ^ length_);
}

}  // namespace selkirn
