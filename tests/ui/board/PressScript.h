// One mouse session on a 6 x 6 board, shared by the test that pins its file bytes and the test
// that plays the same session with the keys: build a four-cell puzzle with the sum bar, then
// answer it with the digit bar, a refused digit, an erase and the back-one button.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "PressSupport.h"

namespace tallix::test {

// The file that the session gave before the keys existed; the mouse must keep giving it.
inline std::string PressScriptFixturePath() {
    return std::string(TALLIX_TEST_DATA) + "/interaction/press_script_6x6.sum";
}

inline std::string ReadFixtureBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PressScriptTest : public PressTest {
  protected:
    void SetUp() override { EmptyBoard(state, 6, 6); }
    // The 6 x 6 board: W = 144.
    void ChooseSum(int n) {
        Left(144 + 82 + 20 * ((n - 1) / 15) + 10, 20 + 20 * ((n - 1) % 15) + 10);
    }
    void ChooseDigit(int d) { Left(144 + 90, 24 * d + 38); }
    void AcrossSide(int x, int y) { Left(50 + 24 * x + 21, 50 + 24 * y + 2); }
    void DownSide(int x, int y) { Left(50 + 24 * x + 2, 50 + 24 * y + 21); }
    void RightAcrossSide(int x, int y) { Right(50 + 24 * x + 21, 50 + 24 * y + 2); }

    void PlayWithTheMouse() {
        for (int x = 1; x <= 5; ++x) {
            for (int y = 1; y <= 5; ++y) {
                if (x > 2 || y > 2) {
                    LeftOnCell(x, y);
                }
            }
        }
        ChooseSum(3);
        AcrossSide(0, 1);
        DownSide(1, 0);
        ChooseSum(5);
        AcrossSide(0, 2);  // a wrong clue, taken back with a right press
        RightAcrossSide(0, 2);
        ChooseSum(4);
        AcrossSide(0, 2);
        DownSide(2, 0);
        Switch();
        ChooseDigit(2);
        LeftOnCell(1, 1);
        ChooseDigit(1);
        LeftOnCell(2, 1);
        ChooseDigit(4);
        LeftOnCell(1, 2);  // refused: the down run of 3 would reach 6
        ChooseDigit(1);
        LeftOnCell(1, 2);
        RightOnCell(2, 1);
        Action();  // the erase is taken back
        ChooseDigit(3);
        LeftOnCell(2, 2);
    }
};

}  // namespace tallix::test
