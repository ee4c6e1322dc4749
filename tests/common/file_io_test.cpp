#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <filesystem>
#include <string>

#include "support/failing_writes.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

namespace fs = std::filesystem;

std::size_t files_in(const fs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

TEST(FileIo, ReplaceWritesNewContentsAndLeavesNoTemporaryFile) {
    testing::temp_folder dir;
    const fs::path file = dir.path() / "a.state";
    ASSERT_EQ(replace_file(file, "first"), file_result::OK);
    ASSERT_EQ(replace_file(file, "second, longer"), file_result::OK);
    std::string text;
    ASSERT_EQ(read_whole_file(file, text, 1000), file_result::OK);
    EXPECT_EQ(text, "second, longer");
    EXPECT_EQ(files_in(dir.path()), 1U);
}

TEST(FileIo, TheOldFileSurvivesAFailedWrite) {
    testing::temp_folder dir;
    const fs::path file = dir.path() / "a.state";
    ASSERT_EQ(replace_file(file, "precious"), file_result::OK);

    // The producer writes half of the new contents, then fails (as a
    // serialiser that meets a problem, or a crash before the rename would).
    const auto failing = [](const std::function<bool(std::string_view)>& put) {
        put("half of the new");
        return false;
    };
    EXPECT_EQ(replace_file(file, failing), file_result::CANCELED);

    // The folder does not exist: no temporary file can be made.
    const fs::path gone = dir.path() / "gone";
    EXPECT_EQ(replace_file(gone / "b.state", "x"), file_result::WRITE_FAILED);

    // The rename fails: the target is a folder.
    fs::create_directory(dir.path() / "folder");
    EXPECT_EQ(replace_file(dir.path() / "folder", "x"), file_result::WRITE_FAILED);

    std::string text;
    ASSERT_EQ(read_whole_file(file, text, 1000), file_result::OK);
    EXPECT_EQ(text, "precious");
    EXPECT_EQ(files_in(dir.path()), 2U);  // a.state and folder: no temporary left
}

// The disk fills up in the middle of the new contents: a file size limit
// makes the write fail as a full disk would.
TEST(FileIo, TheOldFileSurvivesAFullDisk) {
    testing::temp_folder dir;
    const fs::path file = dir.path() / "a.txt";
    ASSERT_EQ(replace_file(file, "old contents"), file_result::OK);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int puts_after_failure = 0;
    const file_result r = replace_file(file, [&](const std::function<bool(std::string_view)>& put) {
        const std::string block(1000, 'x');
        for (int i = 0; i < 10; ++i) {
            if (!put(block)) {
                ++puts_after_failure;
            }
        }
        return true;  // a producer that ignores the failed puts
    });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(r, file_result::WRITE_FAILED);
    EXPECT_GT(puts_after_failure, 0);
    std::string text;
    ASSERT_EQ(read_whole_file(file, text, 1000), file_result::OK);
    EXPECT_EQ(text, "old contents");
    EXPECT_EQ(files_in(dir.path()), 1U);
}

TEST(FileIo, ReadInPiecesAndLimits) {
    testing::temp_folder dir;
    const fs::path file = dir.path() / "p.txt";
    ASSERT_EQ(replace_file(file, "abcdefghij"), file_result::OK);
    std::string joined;
    int pieces = 0;
    ASSERT_EQ(read_file_pieces(file, 4,
                               [&](std::span<const char> piece) {
                                   EXPECT_LE(piece.size(), 4U);
                                   joined.append(piece.data(), piece.size());
                                   ++pieces;
                                   return true;
                               }),
              file_result::OK);
    EXPECT_EQ(joined, "abcdefghij");
    EXPECT_EQ(pieces, 3);

    EXPECT_EQ(read_file_pieces(file, 4, [](std::span<const char>) { return false; }), file_result::CANCELED);

    std::string text = "stale";
    EXPECT_EQ(read_whole_file(file, text, 9), file_result::TOO_LARGE);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(read_whole_file(file, text, 10), file_result::OK);
    EXPECT_EQ(read_whole_file(dir.path() / "missing", text, 10), file_result::NOT_FOUND);
    EXPECT_EQ(read_whole_file(dir.path(), text, 10), file_result::OPEN_FAILED);
}

// A failure at each step of the replace: the old file keeps its contents,
// the temporary file is gone and the failure is reported.
TEST(FileIo, AFailureAtEveryStepOfTheReplaceKeepsTheOldFile) {
    for (const testing::failing_step& c : testing::failing_replace_steps()) {
        SCOPED_TRACE(c.step);
        testing::temp_folder dir;
        const fs::path file = dir.path() / "settings.conf";
        ASSERT_EQ(replace_file(file, "old contents"), file_result::OK);
        EXPECT_EQ(replace_file(file, "new contents, longer", c.steps), file_result::WRITE_FAILED);
        std::string text;
        ASSERT_EQ(read_whole_file(file, text, 1000), file_result::OK);
        EXPECT_EQ(text, "old contents");
        EXPECT_EQ(files_in(dir.path()), 1U);
        // A file that did not exist stays absent.
        EXPECT_EQ(replace_file(dir.path() / "new.conf", "x", c.steps), file_result::WRITE_FAILED);
        EXPECT_FALSE(fs::exists(dir.path() / "new.conf"));
    }
}

// A symbolic link stays a link: the file it leads to is replaced, in its own
// folder, also through a relative link and a chain of two.
TEST(FileIo, ReplacingALinkReplacesTheFileItLeadsTo) {
    testing::temp_folder dir;
    fs::create_directories(dir.path() / "real");
    fs::create_directories(dir.path() / "links");
    const fs::path target = dir.path() / "real" / "settings.conf";
    ASSERT_EQ(replace_file(target, "old"), file_result::OK);
    fs::create_symlink("../real/settings.conf", dir.path() / "links" / "relative");
    fs::create_symlink(dir.path() / "links" / "relative", dir.path() / "chain");
    for (const char* link : {"links/relative", "chain"}) {
        SCOPED_TRACE(link);
        ASSERT_EQ(replace_file(dir.path() / link, std::string("through ") + link), file_result::OK);
        EXPECT_TRUE(fs::is_symlink(dir.path() / link));
        std::string text;
        ASSERT_EQ(read_whole_file(target, text, 1000), file_result::OK);
        EXPECT_EQ(text, std::string("through ") + link);
        EXPECT_EQ(files_in(dir.path() / "real"), 1U);
    }
    // A dangling link gets its file made.
    fs::create_symlink("made.conf", dir.path() / "dangling");
    ASSERT_EQ(replace_file(dir.path() / "dangling", "new"), file_result::OK);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "made.conf"));
}

}  // namespace
}  // namespace vexlor
