// Text-mode byte streams: on disk every line feed is the pair CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallix::files {

// The on-disk form of a logical byte sequence: each byte 10 becomes 13, 10; nothing else changes.
std::string EncodeTextMode(std::string_view logical);

// Reads the logical bytes back out of on-disk bytes, one at a time. A pair 13, 10 becomes 10;
// every other byte (a 13 not followed by 10, a 26) comes through unchanged. Like a C stream's
// end-of-file indicator, eof() turns true only when a read is tried past the last byte.
class TextModeReader {
  public:
    explicit TextModeReader(std::string_view disk) : disk_(disk) {}

    // The next logical byte (0..255), or -1 once the bytes are used up.
    int Get();
    bool eof() const { return eof_; }

  private:
    std::string_view disk_;
    std::size_t position_ = 0;
    bool eof_ = false;
};

}  // namespace tallix::files
