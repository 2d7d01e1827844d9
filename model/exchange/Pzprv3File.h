// The web editor's own file for a cross-sum puzzle:
//   pzprv3 / kakuro / inner rows / inner columns /
//   rows+1 problem lines of columns+1 tokens: the corner, then the down clues above the
//   columns; each further line the across clue left of the row, then `.` for a white cell or
//   `A,D` (across first) for a black one; -1 (or 0 in older files) is no clue /
//   optional answer lines: a digit or anything else for an empty cell / optional history.
#pragma once

#include <string>
#include <string_view>

#include "model/exchange/ExchangePuzzle.h"

namespace tallix {

// Lines end in LF, CR LF or CR; a UTF-8 byte order mark is skipped. The one-line form with
// `/` between the lines is read as well. Answer digits become entered digits; answer tokens
// the program does not know (markers, candidates) leave the cell empty.
ExchangeRead ReadPzprv3(std::string_view text);

// The problem and the entered digits, lines in LF, in the current form (-1 for no clue).
std::string WritePzprv3(const ExchangePuzzle& puzzle);

}  // namespace tallix
