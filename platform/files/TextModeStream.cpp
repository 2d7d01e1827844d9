/*
 * Converts between logical bytes and their text-mode disk form: encoding puts a carriage return
 * before each line feed, and the reader folds each such pair back into one line feed.
 */
#include "platform/files/TextModeStream.h"

namespace tallix::files {

namespace {
constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;
}  // namespace

std::string EncodeTextMode(std::string_view logical) {
    std::string disk;
    disk.reserve(logical.size() + logical.size() / 8);
    for (char byte : logical) {
        if (byte == kLineFeed) {
            disk.push_back(kCarriageReturn);
        }
        disk.push_back(byte);
    }
    return disk;
}

int TextModeReader::Get() {
    if (position_ >= disk_.size()) {
        eof_ = true;
        return -1;
    }
    char byte = disk_[position_++];
    // Only a 13 directly followed by 10 is folded; e.g. disk 13, 13, 10 reads as 13, then 10.
    if (byte == kCarriageReturn && position_ < disk_.size() && disk_[position_] == kLineFeed) {
        byte = kLineFeed;
        ++position_;
    }
    return static_cast<unsigned char>(byte);
}

}  // namespace tallix::files
