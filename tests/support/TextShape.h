// Checks output whose numbers vary from run to run, piece by piece from the start: fixed text,
// a digit from a range, a decimal number with so many places, a line that holds some text. Each
// step fails once one has failed; matches() tells whether every step matched and all was read.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace tallix::test {

class TextShape {
  public:
    explicit TextShape(std::string text) : text_(std::move(text)) {}

    TextShape& text(const std::string& piece) {
        ok_ = ok_ && text_.compare(at_, piece.size(), piece) == 0;
        at_ += ok_ ? piece.size() : 0;
        return *this;
    }

    TextShape& digitIn(char low, char high) {
        ok_ = ok_ && at_ < text_.size() && text_[at_] >= low && text_[at_] <= high;
        at_ += ok_ ? 1 : 0;
        return *this;
    }

    // One or more digits, a point, then exactly `places` digits.
    TextShape& decimal(int places) {
        ok_ = ok_ && Digits() > 0;
        ok_ = ok_ && at_ < text_.size() && text_[at_++] == '.';
        ok_ = ok_ && Digits() == static_cast<std::size_t>(places);
        return *this;
    }

    // The rest of a line that holds `piece`, up to and with its line end.
    TextShape& lineWith(const std::string& piece) {
        const std::size_t end = ok_ ? text_.find('\n', at_) : std::string::npos;
        ok_ = end != std::string::npos &&
              text_.substr(at_, end - at_).find(piece) != std::string::npos;
        at_ = ok_ ? end + 1 : at_;
        return *this;
    }

    bool matches() const { return ok_ && at_ == text_.size(); }

  private:
    std::size_t Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        return at_ - start;
    }

    std::string text_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace tallix::test
