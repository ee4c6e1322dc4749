// The start-up settings file: what goes in comes back, a damaged file gives
// the defaults, and a write either replaces the whole file or changes
// nothing.

#include "platform/qt/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "support/test_support.h"

namespace vexlor::testing {
namespace {

// Makes the parent folders first and replaces a file that is already there. Binary mode keeps \r\n
// and control bytes exactly as given.
void write_text(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as an empty string, so a caller cannot tell a missing file
// from an empty one by this alone.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts every entry, subfolders included, so a leftover temporary file shows up as one too many.
// The folder has to exist, or the iterator throws.
std::size_t files_in(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(settings_file, every_8_bit_text_comes_back_unchanged_from_the_file) {
    // The position of a text is the number in its keyword, which the checks on key_3, key_5 and
    // key_9 rely on, so add new texts at the end. The text with a nul gives its length of 6, or it
    // would be cut after three characters. The last one is a backslash followed by x41 and must
    // not come back as the letter A.
    const std::vector<std::string> texts{"",
                                         "NORM",
                                         " padded ",
                                         "a=b=c",
                                         "back\\slash",
                                         "two\nlines\r\n",
                                         "tab\there",
                                         std::string("nul\0in", 6),
                                         "\x01\x1f\x7f",
                                         "\x97\x90\xab",
                                         "\x80 arrow",
                                         "\xc8\xff latin",
                                         "# not a comment",
                                         "\\x41"};
    temp_folder t;
    const std::filesystem::path path = t.path() / "vexlor" / "settings.conf";
    {
        settings_file store(path);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            ASSERT_TRUE(store.write("key_" + std::to_string(i), texts[i])) << i;
        }
        EXPECT_EQ(store.read("key_3"), texts[3]);
    }
    // A second store on the same path has nothing in memory, so each text it returns was really
    // read from the file.
    settings_file again(path);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(again.read("key_" + std::to_string(i)), texts[i]) << i;
    }
    EXPECT_EQ(again.read("key_99"), std::nullopt);
    // The file is readable text: UTF-8, one pair a line.
    const std::string file = read_text(path);
    // Each of the three bytes of texts[9] becomes a Greek letter of two UTF-8 bytes: theta, alpha
    // and omega.
    EXPECT_NE(file.find("key_9=\xce\xb8\xce\xb1\xce\xa9\n"), std::string::npos) << file;
    // Line breaks inside a text are written as escapes, otherwise one setting would spread over
    // several lines and be read back as damaged.
    EXPECT_NE(file.find("key_5=two\\nlines\\r\\n\n"), std::string::npos) << file;
}

TEST(settings_file, a_rewritten_keyword_keeps_one_line_and_the_last_text) {
    temp_folder t;
    settings_file store(t.path() / "settings.conf");
    ASSERT_TRUE(store.write("format", "FIX"));
    ASSERT_TRUE(store.write("format", "SCIENTIFIC"));
    settings_file again(t.path() / "settings.conf");
    EXPECT_EQ(again.read("format"), "SCIENTIFIC");
    // Reading gives the last text even if an old line were still there, so the file itself is
    // searched for the old one.
    EXPECT_EQ(read_text(t.path() / "settings.conf").find("FIX"), std::string::npos);
}

// Each case has one kind of damage, followed by a good line. The damaged setting must read as
// absent rather than as a repaired or shortened text, and the damage must not stop the reader
// before the good line.
TEST(settings_file, damaged_lines_leave_their_settings_at_the_defaults) {
    struct damaged {
        const char* what;
        std::string file;
    };
    const std::vector<damaged> cases{
        {"no equals sign", "format FIX\n"},
        {"empty keyword", "=FIX\n"},
        {"keyword with a space", "for mat=FIX\n"},
        {"keyword with a dash", "for-mat=FIX\n"},
        {"bad escape", "format=F\\qX\n"},
        {"escape cut short", "format=FIX\\\n"},
        {"bad hex escape", "format=\\x4G\n"},
        {"hex escape cut short", "format=\\x4\n"},
        {"raw control character", "format=F\x01X\n"},
        {"invalid UTF-8", "format=\xc3\x28\n"},
        {"character outside the set", "format=\xe2\x82\xac\n"},
        {"commented out", "#format=FIX\n"},
        {"binary garbage", std::string("\x00\xff\xfe\x10=\x00\n\x89PNG\r\n", 13)},
    };
    for (const damaged& c : cases) {
        temp_folder t;
        // Every case ends in a newline, so the good line starts a line of its own. The binary case
        // also has a newline in its middle and gives its length of 13, because its first byte is a
        // nul.
        write_text(t.path() / "settings.conf", c.file + "angle_unit=RADIAN\n");
        settings_file store(t.path() / "settings.conf");
        EXPECT_EQ(store.read("format"), std::nullopt) << c.what;
        EXPECT_EQ(store.read("angle_unit"), "RADIAN") << c.what;  // good lines still count
    }
}

TEST(settings_file, a_file_that_cannot_be_used_gives_an_empty_store) {
    temp_folder t;
    // Too large.
    write_text(t.path() / "big.conf", "format=FIX\n" + std::string(MAX_SETTINGS_FILE_BYTES, '#'));
    // The file is 11 bytes over the limit, and its first line is well formed. It is still not
    // used: a file that is too large is dropped whole, not read up to the limit.
    settings_file big(t.path() / "big.conf");
    EXPECT_EQ(big.read("format"), std::nullopt);
    // A folder where the file should be: no store to read, none to write.
    std::filesystem::create_directories(t.path() / "folder.conf");
    settings_file folder(t.path() / "folder.conf");
    EXPECT_EQ(folder.read("format"), std::nullopt);
    EXPECT_FALSE(folder.write("format", "FIX"));
    // The refused write must not leave its text in memory either, or the program would show a
    // setting that is gone at the next start.
    EXPECT_EQ(folder.read("format"), std::nullopt);
    // Missing: the defaults, and the first write makes the folder and file.
    settings_file fresh(t.path() / "new" / "deeper" / "settings.conf");
    EXPECT_EQ(fresh.read("format"), std::nullopt);
    EXPECT_TRUE(fresh.write("format", "FIX"));
    EXPECT_TRUE(std::filesystem::is_regular_file(t.path() / "new" / "deeper" / "settings.conf"));
}

TEST(settings_file, is_read_once) {
    temp_folder t;
    write_text(t.path() / "settings.conf", "format=FIX\n");
    settings_file store(t.path() / "settings.conf");
    EXPECT_EQ(store.read("format"), "FIX");
    write_text(t.path() / "settings.conf", "format=SCIENTIFIC\n");
    // The store answers from what it loaded before, so a change made to the file by someone else
    // is not seen by a store that has already read it.
    EXPECT_EQ(store.read("format"), "FIX");
}

TEST(settings_file, refuses_keywords_that_are_not_words) {
    temp_folder t;
    settings_file store(t.path() / "settings.conf");
    // Each of these would spoil the line format. A line a=b=x, for example, could not be told from
    // the keyword a with the text b=x, and a line break would split the pair in two. The last key
    // is one character over the limit; the longest one allowed is tried at the end.
    const std::vector<std::string> keys{"", "a=b", "two words", "line\nbreak",
                                        std::string(MAX_SETTING_KEY_LENGTH + 1, 'k')};
    for (const std::string& key : keys) {
        EXPECT_FALSE(store.write(key, "x")) << key;
    }
    // A refused keyword is turned down before anything reaches the disk, so not even an empty file
    // appears.
    EXPECT_FALSE(std::filesystem::exists(t.path() / "settings.conf"));
    EXPECT_TRUE(store.write(std::string(MAX_SETTING_KEY_LENGTH, 'k'), "x"));
}

// Makes every write of this process beyond `bytes` fail, as a full disk does.
class file_size_limit {
public:
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call fails with an error instead, which is what the test needs. Only the
    // soft limit is lowered, because a process without privileges could not raise the hard one
    // again afterwards.
    explicit file_size_limit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another limit is
    // in force.
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;
    // The limit goes back first and the handler second. The other way round, a write in between
    // could still hit the limit and kill the process.
    ~file_size_limit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    // The limit and the handler found at construction, kept for the destructor to put back.
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

TEST(settings_file, a_failed_write_keeps_the_old_file_and_the_old_texts) {
    temp_folder t;
    const std::filesystem::path path = t.path() / "settings.conf";
    settings_file store(path);
    ASSERT_TRUE(store.write("format", "FIX"));
    ASSERT_TRUE(store.write("skin", "1"));
    const std::string before = read_text(path);
    {
        // The limit leaves room for the old file and 8 bytes more, while the new text is 199 bytes
        // longer than the one it replaces. The write therefore starts well and fails partway, the
        // case in which a file written in place would be ruined. The block is kept short because
        // the limit holds for the whole process.
        const file_size_limit full_disk(before.size() + 8);
        EXPECT_FALSE(store.write("skin", std::string(200, '2')));
    }
    // Memory has to agree with the disk after a failure, so the store goes back to the old text.
    EXPECT_EQ(store.read("skin"), "1");
    EXPECT_EQ(read_text(path), before);
    EXPECT_EQ(files_in(t.path()), 1U);  // no temporary file left behind
    settings_file again(path);
    EXPECT_EQ(again.read("skin"), "1");
    EXPECT_EQ(again.read("format"), "FIX");
}

// A file that exists but cannot be read whole is never replaced: what it
// holds beyond the limit (or behind its permissions) would be lost.
TEST(settings_file, a_file_that_cannot_be_read_whole_is_never_written_over) {
    temp_folder t;
    const std::filesystem::path path = t.path() / "settings.conf";
    // The well-formed first line matters: a store that kept what fits and wrote it back would
    // produce a tidy small file and lose the rest, which the comparison of the whole text below
    // would show.
    const std::string big = "format=FIX\n" + std::string(MAX_SETTINGS_FILE_BYTES, '#') + "\n";
    write_text(path, big);
    settings_file store(path);
    EXPECT_NE(store.fault().find("settings.conf: file is too large"), std::string::npos) << store.fault();
    EXPECT_FALSE(store.write("format", "SCIENTIFIC"));
    EXPECT_FALSE(store.write_all({{"format", "SCIENTIFIC"}, {"skin", "1"}}));
    EXPECT_EQ(read_text(path), big);
    // A file that reads is no fault, nor is a missing one.
    write_text(t.path() / "good.conf", "format=FIX\n");
    // A missing file is the normal state of a first start, so it must not be reported as a fault.
    EXPECT_EQ(settings_file(t.path() / "good.conf").fault(), "");
    EXPECT_EQ(settings_file(t.path() / "missing.conf").fault(), "");
}

// Comments, keywords nobody asked for and damaged lines stay as they were;
// the changed keywords keep their places and one line each.
TEST(settings_file, a_write_keeps_the_lines_it_does_not_change) {
    temp_folder t;
    const std::filesystem::path path = t.path() / "settings.conf";
    write_text(path,
               "# my notes\n"
               "format=FIX\n"
               "future_key=kept\n"
               "bad line without equals\n"
               "\n"
               "skin=\\q\n"
               "format=ENGINEERING\n");
    settings_file store(path);
    // Covers the three places a changed keyword can have. The format stands twice, so its first
    // line takes the new text and the later one goes. The damaged skin line is replaced where it
    // stands. The brightness has no line yet and is added at the end.
    ASSERT_TRUE(store.write_all({{"format", "SCIENTIFIC"}, {"skin", "2"}, {"brightness", "100"}}));
    EXPECT_EQ(read_text(path),
              "# my notes\n"
              "format=SCIENTIFIC\n"
              "future_key=kept\n"
              "bad line without equals\n"
              "\n"
              "skin=2\n"
              "brightness=100\n");
    settings_file again(path);
    EXPECT_EQ(again.read("future_key"), "kept");
    EXPECT_EQ(again.read("format"), "SCIENTIFIC");
}

// A failure at any step of the replace leaves the old file and the old
// texts, and leaves no temporary file.
TEST(settings_file, a_failure_at_each_step_of_the_write_keeps_the_old_file) {
    // Each table starts as a copy of the real system calls and has a single step replaced by one
    // that fails, so the steps before it really run and leave something to clean up.
    replace_steps no_temporary = SYSTEM_REPLACE_STEPS;
    no_temporary.make_temporary = [](char*) { return -1; };
    replace_steps no_write = SYSTEM_REPLACE_STEPS;
    no_write.write = [](int, const void*, std::size_t) -> ssize_t { return -1; };
    replace_steps no_sync = SYSTEM_REPLACE_STEPS;
    no_sync.sync = [](int) { return -1; };
    replace_steps no_close = SYSTEM_REPLACE_STEPS;
    // The descriptor is really closed before the failure is reported, so the test does not leak
    // one.
    no_close.close = [](int fd) {
        ::close(fd);
        return -1;
    };
    replace_steps no_rename = SYSTEM_REPLACE_STEPS;
    no_rename.rename = [](const char*, const char*) { return -1; };
    for (const replace_steps* steps : {&no_temporary, &no_write, &no_sync, &no_close, &no_rename}) {
        temp_folder t;
        const std::filesystem::path path = t.path() / "settings.conf";
        write_text(path, "# notes\nformat=FIX\n");
        // A new folder and store for each step, so that leftovers of one failure cannot hide or
        // cause another.
        settings_file store(path, *steps);
        EXPECT_FALSE(store.write_all({{"format", "SCIENTIFIC"}, {"skin", "1"}}));
        EXPECT_EQ(store.read("format"), "FIX");
        // The skin was never in the file, so it must still be absent. A batch that fails may not
        // leave part of its pairs in memory.
        EXPECT_EQ(store.read("skin"), std::nullopt);
        EXPECT_EQ(read_text(path), "# notes\nformat=FIX\n");
        EXPECT_EQ(files_in(t.path()), 1U);
    }
}

// A settings file that is a symbolic link (into a dotfiles folder, say)
// stays one.
TEST(settings_file, a_linked_file_keeps_its_link) {
    temp_folder t;
    write_text(t.path() / "dotfiles" / "vexlor.conf", "format=FIX\n");
    std::filesystem::create_directories(t.path() / "config");
    // A relative link target is resolved from the folder of the link, here config, so the link
    // leads to the file in dotfiles.
    std::filesystem::create_symlink("../dotfiles/vexlor.conf", t.path() / "config" / "settings.conf");
    settings_file store(t.path() / "config" / "settings.conf");
    ASSERT_TRUE(store.write("skin", "1"));
    // Renaming a temporary file onto the link's own path would put a plain file in its place and
    // leave the target with its old text. The replace has to happen at the target, which the next
    // check reads directly.
    EXPECT_TRUE(std::filesystem::is_symlink(t.path() / "config" / "settings.conf"));
    EXPECT_EQ(read_text(t.path() / "dotfiles" / "vexlor.conf"), "format=FIX\nskin=1\n");
}

}  // namespace
}  // namespace vexlor::testing
