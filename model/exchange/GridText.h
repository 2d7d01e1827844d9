// The plain grid of published collections: `R C` (rows and columns with the clue border),
// then R lines of C tokens: `0` a white cell, `-` a black cell, `D,A` a black cell with a down
// clue D and an across clue A, either of them possibly empty (`16,` or `,23`).
#pragma once

#include <string>
#include <string_view>

#include "model/exchange/ExchangePuzzle.h"

namespace tallix {

// Lines end in LF, CR LF or CR; a UTF-8 byte order mark and blank lines are skipped.
ExchangeRead ReadGridText(std::string_view text);

// The problem only (entered digits are left out), lines in LF.
std::string WriteGridText(const ExchangePuzzle& puzzle);

}  // namespace tallix
