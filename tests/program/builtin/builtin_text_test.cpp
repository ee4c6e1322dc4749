// The built-in program text is generated from its readable source: every
// "X: " line of builtin_programs.src is an expression in the text syntax,
// written out as the key codes of an "E: " line. This test regenerates the
// text and compares; with VEXLOR_REGENERATE=1 in the environment it writes
// builtin_text.h anew instead.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "program/builtin/builtin_programs.h"
#include "program_fixture.h"

namespace vexlor::testing {
namespace {

const std::filesystem::path source_folder =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "src/program/builtin";

class builtin_text_test : public program_test {
protected:
    // The program text of the source, "\r\n" line ends.
    std::string generate() {
        std::ifstream in(source_folder / "builtin_programs.src");
        EXPECT_TRUE(in.good());
        std::string out;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line.front() == '#') {
                continue;
            }
            if (line.starts_with("X: ")) {
                const text_reading r = read_text(calc, line.substr(3));
                EXPECT_TRUE(r.ok) << line;
                EXPECT_LE(r.keys.size(), 100U) << line;
                line = "E: ";
                for (const key_code k : r.keys) {
                    line += std::to_string(k) + ",";
                }
            }
            out += line + "\r\n";
        }
        return out;
    }

    static std::string header_of(const std::string& text) {
        std::string h =
            "#pragma once\n"
            "// The built-in programs in the program text format (generated from\n"
            "// builtin_programs.src by tests/program/builtin/builtin_text_test.cpp\n"
            "// with VEXLOR_REGENERATE=1; do not edit by hand).\n\n"
            "#include <string_view>\n\n"
            "namespace vexlor {\n\n"
            "// clang-format off\n"
            "inline constexpr std::string_view BUILTIN_PROGRAM_TEXT =\n";
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            std::string escaped;
            for (const char c : line) {
                if (c == '"' || c == '\\') {
                    escaped += '\\';
                }
                escaped += c;
            }
            h += "    \"" + escaped + "\\r\\n\"\n";
        }
        h += "    \"\";\n// clang-format on\n\n}  // namespace vexlor\n";
        return h;
    }
};

TEST_F(builtin_text_test, the_text_is_generated_from_its_source) {
    const std::string text = generate();
    const char* regenerate = std::getenv("VEXLOR_REGENERATE");
    if (regenerate != nullptr && std::string_view(regenerate) == "1") {
        std::ofstream(source_folder / "builtin_text.h") << header_of(text);
        GTEST_SKIP() << "builtin_text.h written";
    }
    EXPECT_EQ(builtin_program_text(), text) << "run with VEXLOR_REGENERATE=1 to write builtin_text.h";
}

TEST_F(builtin_text_test, thirty_one_programs_in_alphabetical_order) {
    const std::vector<std::string_view> names = builtin_program_names();
    ASSERT_EQ(names.size(), 31U);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.front(), "2 by 2 Matrix");
    EXPECT_NE(std::find(names.begin(), names.end(), "Fuction Matrix"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Resonate Frequency"), names.end());
    for (const std::string_view name : names) {
        const std::vector<std::string_view> lines = builtin_program_lines(name);
        ASSERT_FALSE(lines.empty()) << name;
        EXPECT_EQ(lines[0], "V: 1.1") << name;
        EXPECT_EQ(lines[1], "I: 59") << name;  // every one describes itself
        calc.program.current.builtin = true;
        EXPECT_GT(load_program(calc, name), 1) << name;
        EXPECT_FALSE(calc.program.current.description.empty()) << name;
    }
}

}  // namespace
}  // namespace vexlor::testing
