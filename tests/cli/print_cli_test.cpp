// tallix-cli print, run as a separate process, and the PDF it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>

#include "support/CliRun.h"
#include "support/QtCliArguments.h"

namespace tallix::test {
namespace {

const QString kData = QStringLiteral(TALLIX_TEST_DATA "/print/");

CliRun RunPrint(const QStringList& args) {
    return RunCli(CliArguments(QStringList{"print"} + args));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int CountPages(const QByteArray& pdf) {
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1)) {
        pages += pdf.mid(at, 12).endsWith('s') ? 0 : 1;  // "/Pages" is the page tree
    }
    return pages;
}

TEST(CliPrint, WritesAOnePageA4Pdf) {
    QTemporaryDir dir;
    const QString out = dir.filePath("solved.pdf");
    const CliRun run = RunPrint({kData + "solved-12x12.sum", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QByteArray pdf = ReadAll(out);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(CountPages(pdf), 1);
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595")) << "A4 is 595 x 842 points";
    // Only the PDF is left in the folder: no temporary beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The page rendered back to pixels: the board's black corner cell 15 mm from the left and 30 mm
// from the top of the printable area (inside Qt's default 10 pt page margins).
TEST(CliPrint, PdfShowsTheBoardWhereThePageSaysAndReplacesTheTarget) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    QTemporaryDir dir;
    const QString out = dir.filePath("empty.pdf");
    {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    ASSERT_EQ(RunPrint({kData + "empty-10x10.sum", out}).exitCode, 0);
    ASSERT_EQ(QProcess::execute(pdftoppm,
                                {"-r", "254", "-png", "-singlefile", out, dir.filePath("page")}),
              0);
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    // A4 at 254 dpi: one pixel per 0.1 mm.
    EXPECT_NEAR(page.width(), 2100, 1);
    EXPECT_NEAR(page.height(), 2970, 1);
    const int margin = static_cast<int>(std::lround(10 * 254.0 / 72));  // 10 pt
    const int left = margin + 150, top = margin + 300;
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 80; };
    // Hairline outlines may come out grey: look for the darkest pixel near the place.
    auto lineNear = [&](int x, int y) {
        int darkest = 255;
        for (int dx = -2; dx <= 2; ++dx) {
            darkest = std::min(darkest, qGray(page.pixel(x + dx, y)));
        }
        return darkest < 160;
    };
    EXPECT_TRUE(dark(left + 60, top + 5));   // cell (0, 0), above its diagonal
    EXPECT_FALSE(dark(left - 3, top + 5));   // paper left of the board
    EXPECT_FALSE(dark(left + 60, top - 3));  // paper above it
    // 10 x 10 cells of 7 mm: the board's right edge is 700 units further on.
    EXPECT_TRUE(lineNear(left + 700, top + 385));
    EXPECT_FALSE(lineNear(left + 710, top + 385));
    EXPECT_FALSE(dark(left + 385, top + 385));  // inside a white square
    EXPECT_TRUE(lineNear(left + 420, top + 385));
}

TEST(CliPrint, UnreadableFileIsAnErrorAndWritesNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.pdf");
    const CliRun run = RunPrint({dir.filePath("missing.sum"), out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(QString::fromStdString(run.err).contains("missing.sum")) << run.err;
    EXPECT_FALSE(QFile::exists(out));
}

TEST(CliPrint, UnwritableTargetIsAnErrorAndLeavesNothingBehind) {
    QTemporaryDir dir;
    for (const QString& out : {dir.filePath("no/such/folder/out.pdf"), dir.path()}) {
        const CliRun run = RunPrint({kData + "empty-10x10.sum", out});
        EXPECT_EQ(run.exitCode, 1) << out.toStdString();
        EXPECT_TRUE(QString::fromStdString(run.err).contains(out)) << run.err;
    }
    EXPECT_TRUE(QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

TEST(CliPrint, Usage) {
    EXPECT_EQ(RunPrint({"--help"}).exitCode, 0);
    EXPECT_EQ(RunPrint({}).exitCode, 2);
    EXPECT_EQ(RunPrint({kData + "empty-10x10.sum"}).exitCode, 2);
    EXPECT_EQ(RunPrint({"a.sum", "b.pdf", "c.pdf"}).exitCode, 2);
}

}  // namespace
}  // namespace tallix::test
