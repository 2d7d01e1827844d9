// What an output's name says it holds, so that no command writes one format under the name of
// another (a PNG named out.jpg would open as a broken picture, or not at all).
#pragma once

#include <string>

namespace tallix::cli {

// The kind of file a name's ending says it holds ("a JPEG image", "a .sum puzzle file"), or ""
// when the ending names no kind the program knows (a .txt file, a name without an ending).
std::string NamedFileKind(const std::string& path);

// "" when a file named path may hold `holds` (one of NamedFileKind's answers): its name says so
// or says nothing; else the reason, such as "'out.jpg' is named as a JPEG image".
std::string MisnamedOutput(const std::string& path, const std::string& holds);

extern const char kPngImage[];
extern const char kSvgImage[];
extern const char kPdfDocument[];
extern const char kSumFile[];
extern const char kUrlFile[];

}  // namespace tallix::cli
