// The puzz.link URL of a cross-sum puzzle: https://puzz.link/p?kakuro/<cols>/<rows>/<body>,
// where cols and rows count the inner cells only. The body lists the inner cells row by row
// (k..z = 1..16 white cells, `.` a black cell without clues, two value characters a clue
// cell, down first), then the clues above the columns and left of the rows whose first inner
// cell is white. A value character is 0-9, a-j (10..19), A-Z (20..45); `-` and `0` are no clue.
#pragma once

#include <string>
#include <string_view>

#include "model/exchange/ExchangePuzzle.h"

namespace tallix {

// Takes the hosts puzz.link/p?, pzv.jp/p.html?, pzprxs.vercel.app/p? or any other, or none;
// the kinds kakuro, kakuro_edit and kakuro_play; key=value& parts before the kind; a trailing
// `/`; white space around the URL. Positions in problems count characters of text from 1.
ExchangeRead ReadPuzzLinkUrl(std::string_view text);

// The newer form (`-` for no clue), with https://puzz.link/p?kakuro/. Entered digits and the
// clues of border cells next to a black inner cell have no place in a URL and are left out.
std::string WritePuzzLinkUrl(const ExchangePuzzle& puzzle);

// The URL a .url file holds: the text after "URL=" on that line of a Windows Internet shortcut,
// else the whole text (a plain .url file is the URL itself).
std::string UrlOfUrlFile(std::string_view text);

}  // namespace tallix
