// The program's strings as data, looked up by number.
#pragma once

#include <QString>

namespace tallix {

// Strings of the program's own beyond the document string and the application title.
constexpr int IDP_PARSE_INT = 61700;
constexpr int IDP_PARSE_INT_RANGE = 61701;
constexpr int IDP_SAVE_FAILED = 61702;
constexpr int IDP_EXPORT_FAILED = 61703;
constexpr int IDS_FILTER_DATA = 61704;
constexpr int IDS_FILTER_TEXT = 61705;

// The string with that number, or an empty string when the table has none.
QString LoadResourceString(int id);

// Part index of the document string (number 128), whose parts are separated by line breaks.
enum class DocStringPart { FrameTitle = 0, DocumentName = 1, Reserved = 2 };
QString DocumentStringPart(DocStringPart part);

}  // namespace tallix
