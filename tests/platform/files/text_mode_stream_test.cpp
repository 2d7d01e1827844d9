#include <gtest/gtest.h>

#include <string>

#include "platform/files/TextModeStream.h"

namespace tallix::test {
namespace {

std::string DecodeAll(const std::string& disk) {
    files::TextModeReader in(disk);
    std::string logical;
    for (int byte = in.Get(); byte >= 0; byte = in.Get()) {
        logical += static_cast<char>(byte);
    }
    return logical;
}

TEST(TextModeStream, EncodesEveryLineFeedAsCarriageReturnLineFeed) {
    EXPECT_EQ(files::EncodeTextMode(std::string("a\nb\n\n", 5)), "a\r\nb\r\n\r\n");
    EXPECT_EQ(files::EncodeTextMode(std::string("\r\x1a\0", 3)), std::string("\r\x1a\0", 3));
    EXPECT_EQ(files::EncodeTextMode("\r\n"), "\r\r\n");
}

TEST(TextModeStream, DecodesPairsAndPassesEveryOtherByte) {
    const struct {
        std::string disk;
        std::string logical;
    } cases[] = {
        {"\r\n", "\n"},
        {"\n", "\n"},                              // a bare line feed stays one
        {"a\rb", "a\rb"},                          // a lone carriage return is a byte of its own
        {"\r\r\n", "\r\n"},                        // only the last one pairs
        {"x\r", "x\r"},                            // a carriage return as the last byte
        {std::string("\x1a\x1a", 2), "\x1a\x1a"},  // byte 26 is no end of file here
        {std::string("\0\xff", 2), std::string("\0\xff", 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeAll(c.disk), c.logical);
    }
}

TEST(TextModeStream, EncodeThenDecodeGivesEveryByteSequenceBack) {
    std::string all;
    for (int i = 0; i < 256; ++i) {
        all += static_cast<char>(i);
        all += '\r';
        all += '\n';
    }
    EXPECT_EQ(DecodeAll(files::EncodeTextMode(all)), all);
}

TEST(TextModeStream, EndOfFileIsMetOnlyByAReadPastTheLastByte) {
    files::TextModeReader in("a\r\n");
    EXPECT_EQ(in.Get(), 'a');
    EXPECT_EQ(in.Get(), '\n');
    EXPECT_FALSE(in.eof());  // every byte read, none tried past the end
    EXPECT_EQ(in.Get(), -1);
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(in.Get(), -1);
    EXPECT_TRUE(in.eof());

    files::TextModeReader empty("");
    EXPECT_FALSE(empty.eof());
    EXPECT_EQ(empty.Get(), -1);
    EXPECT_TRUE(empty.eof());
}

}  // namespace
}  // namespace tallix::test
