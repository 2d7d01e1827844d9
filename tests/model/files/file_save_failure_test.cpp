// A save or export that cannot be completed leaves the target as it was, leaves no stray file
// behind, names the file with the system's reason and changes nothing in the puzzle.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "model/FileTestSupport.h"
#include "model/files/PuzzleFile.h"

namespace tallix::test {
namespace {

using Writer = std::function<FileResult(const Puzzle&, const std::string&)>;
// Both the save and the export go through every failure case below; the name only labels which
// writer an expectation failed for.
const struct {
    const char* name;
    Writer write;
} kWriters[] = {{"save", SavePuzzle}, {"export", ExportText}};

// Counts the entries of a folder to prove no temporary or half-written file was left behind; with
// the error_code overload an unreadable folder gives the end iterator, so it counts 0 instead of
// throwing.
int FilesIn(const std::string& folder) {
    std::error_code error;
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder, error),
                                          std::filesystem::directory_iterator()));
}

TEST(FileSaveFailure, AFolderThatDoesNotExist) {
    test::ScratchDir dir;
    const std::string path = dir.path("no-such-folder/puzzle.sum");
    for (const auto& writer : kWriters) {
        const FileResult result = writer.write(ShownBoard(), path);
        EXPECT_FALSE(result.ok) << writer.name;
        EXPECT_EQ(result.error, "cannot write '" + path + "': No such file or directory");
        // Zero entries: the missing folder was not created either.
        EXPECT_EQ(FilesIn(dir.root()), 0);
    }
}

TEST(FileSaveFailure, ATargetThatIsAFolder) {
    test::ScratchDir dir;
    const std::string path = dir.path("folder");
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    for (const auto& writer : kWriters) {
        const FileResult result = writer.write(ShownBoard(), path);
        EXPECT_FALSE(result.ok) << writer.name;
        EXPECT_EQ(result.error, "cannot write '" + path + "': Is a directory");
        EXPECT_EQ(FilesIn(dir.root()), 1);  // the folder, and no temporary file
    }
}

// A write that fails half-way (here: past the process's file size limit) must not touch the
// old file; this works for root too, unlike a read-only folder.
TEST(FileSaveFailure, AWriteThatFailsHalfWayKeepsTheOldFile) {
    test::ScratchDir dir;
    const std::string path = dir.path("old.sum");
    const std::string old = "the old content";
    for (const auto& writer : kWriters) {
        test::WriteBytes(path, old);
        // The old limit is saved so it can be put back right after the write; later writes and
        // tests must not run under the small limit.
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Ignoring SIGXFSZ turns a write past the limit into a failing call (EFBIG, "File too
        // large") instead of a signal that would end the test process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // 1000 bytes is below the 1928 bytes of the shown board's file, so the write fails
        // part-way through.
        small.rlim_cur = 1000;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const FileResult result = writer.write(ShownBoard(), path);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_FALSE(result.ok) << writer.name;
        EXPECT_EQ(result.error, "cannot write '" + path + "': File too large");
        // The old bytes and a count of one prove the new content went elsewhere first and that the
        // partial file was removed.
        EXPECT_EQ(test::ReadBytes(path), old);
        EXPECT_EQ(FilesIn(dir.root()), 1);
    }
}

TEST(FileSaveFailure, AReadOnlyFolder) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    test::ScratchDir dir;
    const std::string path = dir.path("puzzle.sum");
    // Taking away write permission on the scratch root makes creating any file there fail; write
    // permission is given back after the loop.
    ASSERT_EQ(::chmod(dir.root().c_str(), 0555), 0);
    for (const auto& writer : kWriters) {
        const FileResult result = writer.write(ShownBoard(), path);
        EXPECT_EQ(result.error, "cannot write '" + path + "': Permission denied") << writer.name;
        EXPECT_FALSE(test::FileExists(path));
    }
    ::chmod(dir.root().c_str(), 0755);
}

TEST(FileSaveFailure, ASizeTheProgramCannotHoldIsNotWritten) {
    test::ScratchDir dir;
    const std::string path = dir.path("wide.sum");
    Puzzle puzzle = ShownBoard();
    // Width 30 is outside 5..25, so the writers refuse before creating anything at the path.
    puzzle.width = 30;
    for (const auto& writer : kWriters) {
        const FileResult result = writer.write(puzzle, path);
        EXPECT_EQ(result.error, "cannot write '" + path + "': width 30 outside 5..25");
        EXPECT_FALSE(test::FileExists(path));
    }
}

TEST(FileSave, ReplacingAFileKeepsItsPermissions) {
    test::ScratchDir dir;
    const std::string path = dir.path("shared.sum");
    test::WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(SavePuzzle(ShownBoard(), path).ok);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Only the permission bits are compared; replacing the file must carry 0640 over to the new
    // file.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // 1928 bytes is the shown 10 x 10 board, as in the byte-layout tests.
    EXPECT_EQ(test::ReadBytes(path).size(), 1928u);
    EXPECT_EQ(FilesIn(dir.root()), 1);
}

}  // namespace
}  // namespace tallix::test
