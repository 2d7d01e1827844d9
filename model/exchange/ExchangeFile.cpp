/*
 * Reads an exchange file whole and passes its text to ImportExchangeText, turning the caller's
 * format choice into the importer's optional format. A failed read returns with only the read
 * verdict and error set. A file over the limit becomes a kTooLong refusal without being imported.
 * A .url file is first cut down to its URL.
 */
#include "model/exchange/ExchangeFile.h"

#include <optional>

#include "model/exchange/PuzzLinkUrl.h"

namespace tallix {

namespace {

// kDetect gives no format, so the importer detects it from the text. kPzprv3OrGrid is settled
// here: any text not detected as pzprv3 is read as grid text, even text that detection would take
// for a URL.
std::optional<ExchangeFormat> FormatOf(ExchangeFileFormat format, std::string_view text) {
    switch (format) {
        case ExchangeFileFormat::kDetect:
            return std::nullopt;
        case ExchangeFileFormat::kUrl:
            return ExchangeFormat::kPuzzLinkUrl;
        case ExchangeFileFormat::kPzprv3:
            return ExchangeFormat::kPzprv3;
        case ExchangeFileFormat::kGridText:
            return ExchangeFormat::kGridText;
        case ExchangeFileFormat::kPzprv3OrGrid:
            return DetectExchangeFormat(text) == ExchangeFormat::kPzprv3
                       ? ExchangeFormat::kPzprv3
                       : ExchangeFormat::kGridText;
    }
    // Reached only for a value outside the named enumerators; nullopt then leaves the choice to
    // detection.
    return std::nullopt;
}

}  // namespace

ExchangeFileImport ImportExchangeFile(const std::string& path, const Puzzle& current,
                                      ExchangeFileFormat format, bool urlFile) {
    ExchangeFileImport result;
    std::string text;
    result.read = files::ReadWholeFile(path, kExchangeTextLimit, text, result.error);
    if (result.read == files::WholeFileRead::kFailed) {
        return result;
    }
    if (result.read == files::WholeFileRead::kTooLarge) {
        result.imported.problem.code = ExchangeError::kTooLong;
        result.imported.problem.expected = static_cast<int>(kExchangeTextLimit);
        return result;
    }
    if (urlFile) {
        // FormatOf is called after this replacement, so detection sees the extracted URL rather
        // than the shortcut file's text.
        text = UrlOfUrlFile(text);
    }
    result.imported = ImportExchangeText(text, current, FormatOf(format, text));
    return result;
}

}  // namespace tallix
