// The pictures compiled in from res/, by what they show.
#pragma once

namespace tallix {

constexpr const char* kAppIconPath = ":/res/app-icon.png";
constexpr const char* kRulesExamplePuzzlePath = ":/res/rules-example-puzzle.bmp";
constexpr const char* kRulesExampleSolutionPath = ":/res/rules-example-solution.bmp";
constexpr const char* kRulesRunsPath = ":/res/rules-runs.png";

}  // namespace tallix
