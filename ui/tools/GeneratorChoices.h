// What the generator dialog was last asked and what came of it, kept for the session (no
// setting outlives the program), so that the dialog opens as it was left.
#pragma once

namespace tallix {

struct GeneratorChoices {
    bool chosen = false;  // false: the dialog takes the board's size and "any"
    int width = 12;
    int height = 12;
    int stars = 0;  // 0: any
    bool fillPattern = false;

    // The last puzzle made: the stars asked (0 any) and got, its score and the seconds taken.
    bool made = false;
    int askedStars = 0;
    int madeStars = 0;
    double score = 0;
    double seconds = 0;
};

}  // namespace tallix
