// Splitting the text formats into numbered lines and tokens, shared by their readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallix {

struct ExchangeLine {
    int number = 0;  // 1-based, counted in the whole text
    std::vector<std::string_view> tokens;
};

// Drops a leading UTF-8 byte order mark.
std::string_view WithoutBom(std::string_view text);

// Drops ASCII white space at both ends.
std::string_view Trimmed(std::string_view text);

// The lines that hold anything but white space, split at LF, CR LF or a lone CR (or at `/`
// when separator is '/'); tokens are separated by spaces and tabs.
std::vector<ExchangeLine> TokenLines(std::string_view text, char separator = '\n');

// A whole number of at most six digits with an optional leading minus; false for anything else.
bool ParseWhole(std::string_view token, int& value);

// At most 20 bytes of a token, for messages.
std::string Shortened(std::string_view token);

}  // namespace tallix
