// What the fuzz targets share: reading the input a byte at a time, and stopping on a broken
// invariant so that libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tallix::fuzz {

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return position_ >= size_; }
    // The next byte, or 0 once they are used up.
    std::uint8_t Next() { return position_ < size_ ? data_[position_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace tallix::fuzz
