// A file in one of the exchange formats, read and imported the one way the editor's import and
// tallix-cli both read one.
#pragma once

#include <string>

#include "model/exchange/ExchangeImport.h"
#include "platform/files/FileBytes.h"

namespace tallix {

// How the format of a file's text is chosen.
enum class ExchangeFileFormat {
    kDetect,        // from the text, as DetectExchangeFormat tells it
    kUrl,           // a puzz.link URL
    kPzprv3,        // a pzprv3 file
    kGridText,      // grid text
    kPzprv3OrGrid,  // pzprv3 when the text starts with "pzprv3", else grid text
};

struct ExchangeFileImport {
    // kRead and kTooLarge: imported holds the import, or its refusal (kTooLong for a file over
    // kExchangeTextLimit); kFailed: the file could not be read.
    files::WholeFileRead read = files::WholeFileRead::kFailed;
    std::string error;        // unless kRead: names the file and why it could not be read
    ExchangeImport imported;  // see ImportExchangeText; current is as there
};

// Reads the whole file or nothing (a verdict on a part would depend on where the cut fell) and
// imports it. urlFile: the file holds a URL as a .url file does (a plain URL, or an Internet
// shortcut with a URL= line).
ExchangeFileImport ImportExchangeFile(const std::string& path, const Puzzle& current,
                                      ExchangeFileFormat format, bool urlFile);

}  // namespace tallix
