// Why a pattern cannot be filled, in the editor's words (generator/PatternFill.h), with the place
// counted as the command line counts it (the clue border is column 0 and row 0).
#pragma once

#include <QString>

#include "generator/PatternFill.h"

namespace tallix {

QString PatternProblemMessage(const PatternProblem& problem);

}  // namespace tallix
