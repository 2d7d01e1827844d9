// The web editor's own file for a cross-sum puzzle:
//   pzprv3 / kakuro / inner rows / inner columns /
//   rows+1 problem lines of columns+1 tokens: the corner, then the down clues above the
//   columns; each further line the across clue left of the row, then `.` for a white cell or
//   `A,D` (across first) for a black one; -1 (or 0 in older files) is no clue /
//   optional answer lines, one per inner row of one item per inner cell: a digit, or anything
//   else for an empty cell / optional lines after the board (`history:{...}`, `info:{...}`).
#pragma once

#include <string>
#include <string_view>

#include "model/exchange/ExchangePuzzle.h"

namespace tallix {

// Lines end in LF, CR LF or CR; a UTF-8 byte order mark is skipped. The one-line form with
// `/` between the lines is read as well. Answer digits become entered digits; answer tokens
// the program does not know (markers, candidates) leave the cell empty. The answer section may
// be left out (nothing after the problem, or a line `name:...` right after it), but one that is
// there must be whole: a line with items missing (kAnswerLineShort) or lines missing
// (kAnswersEndEarly) refuses the file, as a cut problem section does, rather than losing answers
// without a word.
ExchangeRead ReadPzprv3(std::string_view text);

// The problem and the entered digits, lines in LF, in the current form (-1 for no clue).
std::string WritePzprv3(const ExchangePuzzle& puzzle);

}  // namespace tallix
