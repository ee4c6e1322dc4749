#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace vexlor
