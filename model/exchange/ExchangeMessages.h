// The Japanese texts (UTF-8) of the exchange formats' problems and notices, for the editor's
// messages and the command line's errors.
#pragma once

#include <string>

#include "model/exchange/ExchangeImport.h"
#include "model/exchange/ExchangePuzzle.h"

namespace tallix {

// The problem as one Japanese sentence, naming the format and the place.
std::string ExchangeProblemText(const ExchangeProblem& problem);

// A notice of what an import changed, as one Japanese sentence.
std::string ExchangeNoticeText(const ExchangeNotice& notice);

}  // namespace tallix
