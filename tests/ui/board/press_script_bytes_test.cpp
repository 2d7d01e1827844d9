// The mouse session of PressScript.h still writes the file it wrote before the keys came.
#include "PressScript.h"
#include "model/files/SumFile.h"

namespace tallix::test {
namespace {

TEST_F(PressScriptTest, MouseSessionWritesThePinnedFile) {
    PlayWithTheMouse();
    ASSERT_EQ(state.mode, Mode::Answering);
    ASSERT_EQ(state.historyCount, 4);
    const std::string expected = ReadFixtureBytes(PressScriptFixturePath());
    ASSERT_FALSE(expected.empty()) << PressScriptFixturePath();
    const std::string written = SumFileBytes(state);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
}

}  // namespace
}  // namespace tallix::test
