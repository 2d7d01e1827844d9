// The texts that the message line and the variant label show, as UTF-8. Each keeps the padding
// of full-width (U+3000) and ASCII spaces that lets a short text cover a longer one drawn before.
#pragma once

#include <cstdint>

namespace tallix {

constexpr int kStatusNone = 0;
constexpr int kStatusContradiction = 1;
constexpr int kStatusUnsolvable = 2;
constexpr int kStatusUnreadable = 3;
constexpr int kStatusAnalysing = 4;
constexpr int kStatusSecondSolution = 5;
constexpr int kStatusRefused = 6;
constexpr int kStatusSolved = 7;

// The message for a status code 0..7, or nullptr for any other code (nothing is drawn).
const char* StatusText(int status);

// The difficulty stars shown after the solved message, chosen by the number of trial rounds.
const char* StarString(std::int16_t trialRounds);

// Number of stars (1..5) that StarString shows.
int StarCount(std::int16_t trialRounds);

// The variant label: its text when the non-consecutive variant is on, else a blank of equal length.
const char* NonConsecutiveLabel(bool on);

}  // namespace tallix
