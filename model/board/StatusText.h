// The texts that the message line and the variant label show, as UTF-8. Each keeps the padding
// of full-width (U+3000) and ASCII spaces that lets a short text cover a longer one drawn before.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"

namespace tallix {

// The message for a status, or nullptr for a stored byte outside the named values (nothing is
// drawn).
const char* StatusText(Status status);

// The difficulty stars shown after the solved message, chosen by the number of trial rounds.
const char* StarString(std::int16_t trialRounds);

// Number of stars (1..5) that StarString shows.
int StarCount(std::int16_t trialRounds);

// The variant label: its text when the non-consecutive variant is on, else a blank of equal length.
const char* NonConsecutiveLabel(bool on);

}  // namespace tallix
