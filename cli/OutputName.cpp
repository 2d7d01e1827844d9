#include "cli/OutputName.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tallix::cli {

const char kPngImage[] = "a PNG image";
const char kSvgImage[] = "an SVG image";
const char kPdfDocument[] = "a PDF document";
const char kSumFile[] = "a .sum puzzle file";
const char kUrlFile[] = "a URL file";

std::string NamedFileKind(const std::string& path) {
    static const std::pair<const char*, const char*> kEndings[] = {
        {".png", kPngImage},       {".svg", kSvgImage},       {".pdf", kPdfDocument},
        {".sum", kSumFile},        {".url", kUrlFile},        {".jpg", "a JPEG image"},
        {".jpeg", "a JPEG image"}, {".jpe", "a JPEG image"},  {".gif", "a GIF image"},
        {".bmp", "a BMP image"},   {".webp", "a WebP image"}, {".tif", "a TIFF image"},
        {".tiff", "a TIFF image"}, {".ico", "an ICO image"},  {".avif", "an AVIF image"},
        {".heic", "a HEIC image"}, {".ppm", "a PPM image"},   {".xpm", "an XPM image"},
    };
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') {
        return "";
    }
    std::string ending = path.substr(dot);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [known, kind] : kEndings) {
        if (ending == known) {
            return kind;
        }
    }
    return "";
}

std::string MisnamedOutput(const std::string& path, const std::string& holds) {
    const std::string named = NamedFileKind(path);
    if (named.empty() || named == holds) {
        return "";
    }
    return "'" + path + "' is named as " + named;
}

}  // namespace tallix::cli
