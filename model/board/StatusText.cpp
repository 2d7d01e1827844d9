/*
 * Maps status codes and trial-round counts to the fixed UTF-8 texts of the message line and the
 * variant label. StatusText indexes a table by the status's numeric value. StarString gets a count
 * from StarCount and indexes the star table with it.
 */
#include "model/board/StatusText.h"

namespace tallix {

namespace {

// "　" is U+3000, the full-width space.
const char* const kStatusTexts[] = {
    "　　　　　　　　　　　　　　　　　　　　　",
    "この問題は成立していません  　　　　　　 ",
    "このプログラムでは解けません　　　　　　",
    "問題が正常に読み込めません  　　　　　　 ",
    "自動解析中！　しばらくお待ちください",
    "この問題には別解があります．○＝　　　　　　　　　　　",
    "この数字は，ここには入れられません　　　　",
    "解けました．　難易度＝　　　　　　　　　　　　　　",
};

const char* const kStars[] = {"★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};

}  // namespace

const char* StatusText(Status status) {
    const int code = static_cast<int>(status);
    // A stored status byte may hold any value, so codes outside None..Solved give nullptr instead
    // of reading past the table.
    if (code < static_cast<int>(Status::None) || code > static_cast<int>(Status::Solved)) {
        return nullptr;
    }
    return kStatusTexts[code];
}

// Steps of six rounds: 0..5 give one star, 6..11 two, 12..17 three, 18..23 four, and 24 or more
// five. A negative count also gives one star.
int StarCount(std::int16_t trialRounds) {
    if (trialRounds < 6) {
        return 1;
    }
    if (trialRounds < 12) {
        return 2;
    }
    if (trialRounds < 18) {
        return 3;
    }
    if (trialRounds < 24) {
        return 4;
    }
    return 5;
}

const char* StarString(std::int16_t trialRounds) {
    // StarCount's 1..5 becomes the table index 0..4.
    return kStars[StarCount(trialRounds) - 1];
}

const char* NonConsecutiveLabel(bool on) {
    return on ? "不連続タリックスモード　 " : "　　　　　　　　　　　 　";
}

}  // namespace tallix
