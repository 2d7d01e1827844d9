// A small JSON reader for the test corpus files: objects, arrays, strings (with \u escapes), and
// numbers, true, false and null kept as their text. Plain C++, so the model and solver tests need
// no Qt.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tallix::test {

struct JsonValue {
    enum class Kind { Null, String, Number, Bool, Array, Object };
    Kind kind = Kind::Null;
    std::string text;               // a string's value, a number's or a literal's text
    std::vector<JsonValue> items;   // an array's values, or an object's values in file order
    std::vector<std::string> keys;  // an object's keys, one for each of its items

    // An object's member, or null when there is none (or this is no object).
    const JsonValue& member(const std::string& key) const {
        static const JsonValue kMissing;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) {
                return items[i];
            }
        }
        return kMissing;
    }
    // A string's value; "" for anything else.
    std::string string() const { return kind == Kind::String ? text : std::string(); }
};

namespace json_detail {

class Reader {
  public:
    explicit Reader(const std::string& source) : source_(source) {}

    bool Value(JsonValue& value) {
        Space();
        if (at_ >= source_.size()) {
            return false;
        }
        switch (source_[at_]) {
            case '{':
                return Object(value);
            case '[':
                return Array(value);
            case '"':
                value.kind = JsonValue::Kind::String;
                return String(value.text);
            default:
                return Scalar(value);
        }
    }

    bool AtEnd() {
        Space();
        return at_ == source_.size();
    }

  private:
    void Space() {
        while (at_ < source_.size() && (source_[at_] == ' ' || source_[at_] == '\t' ||
                                        source_[at_] == '\n' || source_[at_] == '\r')) {
            ++at_;
        }
    }

    bool Take(char c) {
        Space();
        if (at_ < source_.size() && source_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Object(JsonValue& value) {
        value.kind = JsonValue::Kind::Object;
        ++at_;
        if (Take('}')) {
            return true;
        }
        do {
            std::string key;
            Space();
            if (!String(key) || !Take(':')) {
                return false;
            }
            value.keys.push_back(std::move(key));
            value.items.emplace_back();
            if (!Value(value.items.back())) {
                return false;
            }
        } while (Take(','));
        return Take('}');
    }

    bool Array(JsonValue& value) {
        value.kind = JsonValue::Kind::Array;
        ++at_;
        if (Take(']')) {
            return true;
        }
        do {
            value.items.emplace_back();
            if (!Value(value.items.back())) {
                return false;
            }
        } while (Take(','));
        return Take(']');
    }

    bool Scalar(JsonValue& value) {
        const std::size_t start = at_;
        while (at_ < source_.size() &&
               std::string(",]} \t\r\n").find(source_[at_]) == std::string::npos) {
            ++at_;
        }
        value.text = source_.substr(start, at_ - start);
        if (value.text == "null") {
            value.kind = JsonValue::Kind::Null;
        } else if (value.text == "true" || value.text == "false") {
            value.kind = JsonValue::Kind::Bool;
        } else if (!value.text.empty() &&
                   value.text.find_first_not_of("0123456789+-.eE") == std::string::npos) {
            value.kind = JsonValue::Kind::Number;
        } else {
            return false;
        }
        return true;
    }

    bool String(std::string& out) {
        if (at_ >= source_.size() || source_[at_] != '"') {
            return false;
        }
        for (++at_; at_ < source_.size(); ++at_) {
            const char c = source_[at_];
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c != '\\') {
                out += c;
            } else if (++at_ >= source_.size() || !Escape(out)) {
                return false;
            }
        }
        return false;
    }

    // The escape after a backslash; at_ is left on its last character.
    bool Escape(std::string& out) {
        static const std::string kFrom = "\"\\/bfnrt";
        static const std::string kTo = "\"\\/\b\f\n\r\t";
        const std::size_t simple = kFrom.find(source_[at_]);
        if (simple != std::string::npos) {
            out += kTo[simple];
            return true;
        }
        unsigned long code = 0;
        if (source_[at_] != 'u' || !Hex(code)) {
            return false;
        }
        if (code >= 0xd800 && code < 0xdc00) {  // a surrogate pair
            unsigned long low = 0;
            if (source_.compare(at_ + 1, 2, "\\u") != 0 || (at_ += 2, !Hex(low)) || low < 0xdc00 ||
                low >= 0xe000) {
                return false;
            }
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        Utf8(code, out);
        return true;
    }

    // Four hex digits after at_; at_ is left on the last.
    bool Hex(unsigned long& code) {
        if (at_ + 4 >= source_.size()) {
            return false;
        }
        const std::string digits = source_.substr(at_ + 1, 4);
        if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            return false;
        }
        code = std::stoul(digits, nullptr, 16);
        at_ += 4;
        return true;
    }

    static void Utf8(unsigned long code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xc0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xe0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3f));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        }
    }

    const std::string& source_;
    std::size_t at_ = 0;
};

}  // namespace json_detail

// The document in the text; null when it is not JSON.
inline JsonValue ReadJson(const std::string& source) {
    JsonValue value;
    json_detail::Reader reader(source);
    if (!reader.Value(value) || !reader.AtEnd()) {
        return JsonValue();
    }
    return value;
}

}  // namespace tallix::test
