// Helpers for the exchange format tests: a compact way to state a puzzle.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/exchange/ExchangeMessages.h"
#include "model/exchange/ExchangePuzzle.h"
#include "model/exchange/GridText.h"

namespace tallix::test {

// A puzzle from grid text that must be readable.
inline ExchangePuzzle Grid(const std::string& text) {
    const ExchangeRead read = ReadGridText(text);
    EXPECT_TRUE(read.ok) << ExchangeProblemText(read.problem) << "\n" << text;
    return read.puzzle;
}

}  // namespace tallix::test
