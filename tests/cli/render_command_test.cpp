// tallix-cli render, run as a separate process.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "draw/Layout.h"
#include "draw/PaintSupport.h"
#include "support/CliRun.h"
#include "support/QtCliArguments.h"

namespace tallix::test {
namespace {

// Folder of the render test inputs; blocks.sum and ambiguous.sum are read from here and never
// written.
const QString kData = QStringLiteral(TALLIX_TEST_DATA "/render/");

// The command line with the paths built here.
CliRun RunCommand(const QStringList& args) {
    // The arguments are the whole command line, command name included, so one helper serves both
    // new and render.
    return RunCli(CliArguments(args));
}

// Each test gets its own temporary folder, and Path names files inside it, so outputs from one
// test never meet another's.
class RenderCommand : public ::testing::Test {
  protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// The file made by new is the input here, so the picture shows a freshly created puzzle.
TEST_F(RenderCommand, PaintsAnEmptyBoardAsTheWindowFirstShowsIt) {
    ASSERT_EQ(RunCommand({"new", Path("empty.sum")}).exitCode, 0);
    ASSERT_EQ(RunCommand({"render", Path("empty.sum"), Path("empty.png")}).exitCode, 0);
    const QImage image(Path("empty.png"));
    ASSERT_FALSE(image.isNull());
    // The expected width adds 320 to the board's width, the same sum SolvesFirstWhenAsked uses
    // with 8 * 24.
    EXPECT_EQ(image.size(), QSize(240 + 320, 340));
    EXPECT_EQ(image.pixel(0, 0), test::kTealPixel);
    EXPECT_EQ(image.pixel(50, 50), test::kBlackPixel);
    // A cell interior that is 23 x 23 white pixels holds no digit.
    EXPECT_EQ(CountPixels(image, layout::CellInterior(5, 5), test::kWhitePixel), 23 * 23);
    EXPECT_TRUE(test::ShowsSprite(image, 10, 5, sheet::TitleBanner()));
    // The button's place depends on the board width, so the same 240 is passed.
    const Rect button = layout::SwitchButton(240);
    EXPECT_TRUE(test::ShowsSprite(image, button.left, button.top,
                                  sheet::ButtonPicture(sheet::kToAnswerMode)));
}

TEST_F(RenderCommand, SolvesFirstWhenAsked) {
    ASSERT_EQ(RunCommand({"render", "--solve", kData + "blocks.sum", Path("solved.png")}).exitCode,
              0);
    const QImage solved(Path("solved.png"));
    ASSERT_EQ(solved.size(), QSize(8 * 24 + 320, 340));
    const Rect digit = layout::CellInterior(1, 1);
    EXPECT_TRUE(test::ShowsSprite(solved, digit.left, digit.top, sheet::Digit(1)));
    EXPECT_GT(CountPixels(solved, RectAt(200, 30, 80, 20), test::kYellowPixel), 20);  // stars
    const Rect action = layout::ActionButton(8 * 24);
    EXPECT_TRUE(
        test::ShowsSprite(solved, action.left, action.top, sheet::ButtonPicture(sheet::kClearAll)));

    // An ambiguous puzzle is still rendered with exit status 0; the test only asks for more than
    // 10 red pixels in cell (1, 1).
    ASSERT_EQ(
        RunCommand({"render", "--solve", kData + "ambiguous.sum", Path("unsolved.png")}).exitCode,
        0);
    const QImage unsolved(Path("unsolved.png"));
    EXPECT_GT(CountPixels(unsolved, layout::CellInterior(1, 1), test::kRedPixel), 10);

    // Without --solve the puzzle shows as stored: answer start, empty cells.
    ASSERT_EQ(RunCommand({"render", kData + "blocks.sum", Path("stored.png")}).exitCode, 0);
    const QImage stored(Path("stored.png"));
    // The digit rectangle of cell (1, 1) is reused: here it must be all white, with no digit
    // painted.
    EXPECT_EQ(CountPixels(stored, digit, test::kWhitePixel), 23 * 23);
}

TEST_F(RenderCommand, ShowsTheVariantLabel) {
    ASSERT_EQ(
        RunCommand({"render", "--nonconsecutive", kData + "blocks.sum", Path("nc.png")}).exitCode,
        0);
    EXPECT_GT(CountPixels(QImage(Path("nc.png")), RectAt(140, 13, 150, 13), test::kPinkPixel), 40);
}

TEST_F(RenderCommand, AnUnreadableFileWritesNoPicture) {
    // The cut file holds only the first 300 bytes of blocks.sum, so it is a real puzzle file
    // ending early.
    QFile cut(Path("cut.sum"));
    QFile whole(kData + "blocks.sum");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(300));
    cut.close();
    for (const char* name : {"missing.sum", "cut.sum"}) {
        const CliRun run = RunCommand({"render", Path(name), Path("out.png")});
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_TRUE(QString::fromStdString(run.err).contains(QString::fromLatin1(name))) << run.err;
        // The check runs after each name, so neither a missing nor a cut input may leave a
        // picture.
        EXPECT_FALSE(QFile::exists(Path("out.png"))) << name;
    }
    // An unwritable target is exit status 1 and is named by its file name.
    const CliRun run = RunCommand({"render", kData + "blocks.sum", Path("no/such/dir/out.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(QString::fromStdString(run.err).contains("out.png")) << run.err;
}

TEST_F(RenderCommand, BadUsage) {
    // Usage errors, exit status 2: no files, no target, an unknown option, and one file too many.
    for (const QStringList& args :
         {QStringList{"render"}, QStringList{"render", kData + "blocks.sum"},
          QStringList{"render", "--fast", kData + "blocks.sum", Path("x.png")},
          QStringList{"render", kData + "blocks.sum", Path("x.png"), Path("y.png")}}) {
        EXPECT_EQ(RunCommand(args).exitCode, 2) << args.join(' ').toStdString();
    }
    // No usage error may create the target picture.
    EXPECT_FALSE(QFile::exists(Path("x.png")));
    EXPECT_EQ(RunCommand({"render", "--help"}).exitCode, 0);
}

}  // namespace
}  // namespace tallix::test
