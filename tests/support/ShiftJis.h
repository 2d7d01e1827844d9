// UTF-8 text turned into Shift_JIS by the C library's converter: an encoder of its own, apart from
// the byte tables the program writes with.
#pragma once

#include <iconv.h>

#include <optional>
#include <string>

namespace tallix::test {

// The Shift_JIS bytes of the text; nullopt when a character has no Shift_JIS form.
inline std::optional<std::string> ShiftJis(const std::string& utf8) {
    iconv_t converter = ::iconv_open("SHIFT_JIS", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string in = utf8;
    std::string out(utf8.size() * 2 + 16, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const size_t result = ::iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
    ::iconv_close(converter);
    if (result == static_cast<size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace tallix::test
