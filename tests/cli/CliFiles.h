// Files around a tallix-cli run: whole-file reads and writes, what a folder holds, and the size
// of a PNG image.
#pragma once

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tallix::test {

// The bytes of a file, or "<missing>".
inline std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return "<missing>";
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in a folder, hidden ones included, without . and ..
inline std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct PngSize {
    int width = 0;
    int height = 0;
    bool operator==(const PngSize& other) const {
        return width == other.width && height == other.height;
    }
    friend std::ostream& operator<<(std::ostream& out, const PngSize& size) {
        return out << size.width << " x " << size.height;
    }
};

namespace png_detail {

inline std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

inline std::uint32_t Crc32(const std::string& bytes, std::size_t at, std::size_t length) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = at; i < at + length; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1u ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
        }
    }
    return ~crc;
}

}  // namespace png_detail

// The size a PNG file's header gives, when the file is a whole PNG: the signature, then chunks
// with good checksums from IHDR to IEND and nothing after; 0 x 0 otherwise.
inline PngSize ReadPngSize(const std::string& bytes) {
    using png_detail::BigEndian;
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.compare(0, kSignature.size(), kSignature) != 0) {
        return {};
    }
    PngSize size;
    for (std::size_t at = kSignature.size(); at + 12 <= bytes.size();) {
        const std::size_t length = BigEndian(bytes, at);
        if (length > bytes.size() - at - 12 ||
            png_detail::Crc32(bytes, at + 4, length + 4) != BigEndian(bytes, at + 8 + length)) {
            return {};
        }
        const std::string type = bytes.substr(at + 4, 4);
        if (at == kSignature.size()) {
            if (type != "IHDR" || length != 13) {
                return {};
            }
            size = {static_cast<int>(BigEndian(bytes, at + 8)),
                    static_cast<int>(BigEndian(bytes, at + 12))};
        }
        at += length + 12;
        if (type == "IEND") {
            return at == bytes.size() ? size : PngSize{};
        }
    }
    return {};
}

}  // namespace tallix::test
