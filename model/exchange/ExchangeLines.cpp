/*
 * Text helpers that the line-based readers share: dropping a byte order mark and edge white space,
 * splitting text into numbered token lines, parsing small signed whole numbers, and cutting a
 * token down for a message. TokenLines returns views into the caller's text, so that text must
 * outlive the lines it returns. Shortened uses IsValidUtf8 so that a cut token still makes valid
 * UTF-8 in a message.
 */
#include "model/exchange/ExchangeLines.h"

namespace tallix {

namespace {

// Only ASCII space, tab, CR and LF count as blank; other Unicode white space stays part of the
// text.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // On a text shorter than three bytes, substr yields the whole shorter text, which cannot equal
    // the mark, so such a text passes through unchanged.
    if (text.substr(0, kBom.size()) == kBom) {
        text.remove_prefix(kBom.size());
    }
    return text;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<ExchangeLine> TokenLines(std::string_view text, char separator) {
    std::vector<ExchangeLine> lines;
    // The number advances for every physical line, blank ones included, so a reported line number
    // matches what an editor shows even though blank lines are dropped from the result.
    int number = 1;
    std::size_t start = 0;
    // The `<=` lets an empty final segment run once, and the break below ends the loop. Example:
    // "a\n" gives the line "a", then start is 2, which equals the size; that pass finds no tokens
    // and breaks.
    while (start <= text.size()) {
        std::size_t end = start;
        // With separator '/', a slash ends a line just as a line break does; with the default '\n'
        // that test adds nothing.
        while (end < text.size() && text[end] != separator && text[end] != '\n' &&
               text[end] != '\r') {
            ++end;
        }
        ExchangeLine line;
        line.number = number;
        std::size_t i = start;
        while (i < end) {
            while (i < end && (text[i] == ' ' || text[i] == '\t')) {
                ++i;
            }
            const std::size_t tokenStart = i;
            while (i < end && text[i] != ' ' && text[i] != '\t') {
                ++i;
            }
            if (i > tokenStart) {
                line.tokens.push_back(text.substr(tokenStart, i - tokenStart));
            }
        }
        // A line holding only spaces or tabs is skipped, but the line number still counts it.
        if (!line.tokens.empty()) {
            lines.push_back(line);
        }
        if (end >= text.size()) {
            break;
        }
        // CR LF is one line break.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        ++number;
    }
    return lines;
}

bool ParseWhole(std::string_view token, int& value) {
    bool negative = false;
    if (!token.empty() && token.front() == '-') {
        negative = true;
        token.remove_prefix(1);
    }
    // Six digits keep the result below 1,000,000, so the loop cannot overflow an int. A lone "-"
    // leaves an empty token and fails, and "-0" reads as 0.
    if (token.empty() || token.size() > 6) {
        return false;
    }
    int result = 0;
    for (char c : token) {
        if (c < '0' || c > '9') {
            return false;
        }
        result = result * 10 + (c - '0');
    }
    value = negative ? -result : result;
    return true;
}

// Checks structure only: the length that each lead byte announces, and that each following byte
// has the continuation form 10xxxxxx.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Example: 0xE3 >> 4 is 0xE, so 0xE3 leads a three-byte sequence; a stray continuation
        // byte such as 0x80 gets length 0 and fails.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::string Shortened(std::string_view token) {
    constexpr std::size_t kLimit = 20;
    std::string shown(token.substr(0, kLimit));
    // Cut before a UTF-8 continuation byte so the message stays valid text.
    if (token.size() > kLimit) {
        // token[shown.size()] is the first byte that was cut off. While that byte is a
        // continuation byte, a character straddles the cut, so bytes are popped. Example: 19 ASCII
        // bytes and then a three-byte character; 20 bytes are kept, token[20] is a continuation
        // byte, one pop leaves 19 bytes, and token[19] is a lead byte, so popping stops.
        while (!shown.empty() && (static_cast<unsigned char>(token[shown.size()]) & 0xC0) == 0x80) {
            shown.pop_back();
        }
    }
    // If bad UTF-8 lies anywhere in the kept bytes, every non-ASCII byte becomes '?', so no broken
    // sequence reaches a message.
    if (!IsValidUtf8(shown)) {
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                c = '?';
            }
        }
    }
    // Control bytes and DEL are masked as well, so a token cannot break the layout of the message.
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    // The ellipsis is added whenever any byte was dropped, including bytes popped at a character
    // boundary.
    return token.size() > shown.size() ? shown + "…" : shown;
}

}  // namespace tallix
