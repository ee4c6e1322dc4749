/*
 * Reads, writes, lists and deletes program files and extracts the header of a custom function.
 * Paths come from program_path, so names reach the disk only in their mapped form, and the folder
 * listing maps them back with program_name_of_file. read_program_lines is the shared line
 * splitter, which hands over one line at a time until its consumer stops it. A header is taken
 * either from the statements of the current program or from the raw lines of a file, so both ways
 * have to agree on the same layout.
 */
#include "program/format/program_files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

#include "core/calculator.h"
#include "core/errors.h"
#include "platform/platform.h"
#include "program/format/program_names.h"
#include "program/format/program_text.h"

namespace vexlor {

namespace {

constexpr std::size_t PROGRAM_FILE_LIMIT = 1U << 20U;  // far above 99 statements of 100 keys
// Enough for the longest header: the highest index used is 5, for a description that follows both
// an argument line and the "I: 59" line.
constexpr std::size_t HEADER_LINES = 6;

}  // namespace

file_result read_program_lines(const std::filesystem::path& path,
                               const std::function<bool(std::string_view)>& consume) {
    std::string text;
    const file_result r = read_whole_file(path, text, PROGRAM_FILE_LIMIT);
    if (r != file_result::OK) {
        return r;
    }
    std::string line;
    bool too_long = false;
    std::size_t at = 0;
    while (at <= text.size()) {
        if (at == text.size() && line.empty() && !too_long) {
            break;  // the end of the file
        }
        // A CR is supplied at the end of the text so that a last line without one is still
        // delivered.
        const char c = at < text.size() ? text[at] : '\r';
        ++at;
        // Only CR ends a line: "A", CR, LF, "B" gives two lines, while "A", LF, "B" reads as the
        // single line "AB".
        if (c == '\n') {
            continue;
        }
        if (c != '\r') {
            if (line.size() >= static_cast<std::size_t>(PROGRAM_LINE_LIMIT)) {
                // The rest of the line is dropped but the flag stays set, so a line of 1009
                // characters ends the program at its CR. The lines before it have already been
                // consumed.
                too_long = true;
            } else {
                line += c;
            }
            continue;
        }
        if (too_long || line.empty()) {
            break;  // an empty line (or one read as empty) ends the program
        }
        // A stop asked for by the consumer still counts as OK; a consumer that stops because of an
        // error has to record that itself, as load_file does with `accepted`.
        if (!consume(line)) {
            return file_result::OK;
        }
        line.clear();
    }
    return file_result::OK;
}

bool save_program(calculator& calc, const replace_steps& steps) {
    program_state& ps = calc.program;
    const program_record& p = ps.current;
    // The saved name has room for 39 characters. A longer name leaves it empty, and load_into
    // ignores an empty saved name, so the position of such a program is not restored.
    ps.saved.name.clear();
    if (p.name.view().size() < ps.saved.name.chars.size()) {
        ps.saved.name.assign(calc.system(), p.name.view());
    }
    ps.saved.position = ps.editor;
    if (p.name.empty() || p.builtin) {
        return false;
    }
    if (replace_file(program_path(calc, p.name.view()), program_text(p), steps) != file_result::OK) {
        warning_box(calc, "Error", "The program file could not be written; the earlier one is kept.");
        return false;
    }
    return true;
}

bool program_exists(calculator& calc, std::string_view name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(program_path(calc, name), ec);
}

std::vector<std::string> custom_program_names(calculator& calc) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(programs_folder(calc), ec)) {
        std::error_code type_ec;
        // An entry whose type cannot be read counts as no regular file and is skipped.
        if (!entry.is_regular_file(type_ec)) {
            continue;
        }
        if (auto name = program_name_of_file(entry.path().filename().string(), PROGRAM_EXTENSION)) {
            names.push_back(std::move(*name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool delete_program(calculator& calc, std::string_view name, bool builtin) {
    if (builtin) {
        calc.system().message_box("Note", "A built-in program can't be deleted", box_icon::INFORMATION);
        return false;
    }
    std::array<char, 200> question{};
    // The name is a view that need not end in a zero byte, so its length is passed along.
    std::snprintf(question.data(), question.size(), "Delete program: %.*s?", static_cast<int>(name.size()),
                  name.data());
    if (!calc.system().ask_yes_no("Delete Program?", text_of(question), box_icon::WARNING)) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::remove(program_path(calc, name), ec);
}

bool is_custom_function(const program_record& program) {
    return program.count > 0 && program.statements[0].code == ST_FUNC;
}

int custom_function_header(const program_record& p, std::array<int, CUSTOM_ARGUMENT_LIMIT>& kinds_out) {
    kinds_out.fill(0);
    if (!is_custom_function(p)) {
        return -1;
    }
    // Each byte of the statement's text is one argument, stored as its variable number plus 14:
    // byte 15 gives 1. Bytes past the sixth are ignored, and unused entries of `kinds_out` stay 0.
    const std::string_view args = p.statements[0].text.view();
    const int n = static_cast<int>(std::min<std::size_t>(args.size(), CUSTOM_ARGUMENT_LIMIT));
    for (int i = 0; i < n; ++i) {
        kinds_out[static_cast<std::size_t>(i)] = static_cast<unsigned char>(args[static_cast<std::size_t>(i)]) - 14;
    }
    return n;
}

int read_custom_function_header(calculator& calc, std::string_view name,
                                std::array<int, CUSTOM_ARGUMENT_LIMIT>& kinds_out, std::string* description_out) {
    kinds_out.fill(0);
    if (name.empty()) {
        const program_record& p = calc.program.current;
        const int n = custom_function_header(p, kinds_out);
        if (n < 0) {
            return -1;
        }
        if (description_out != nullptr && p.count > 1 && p.statements[1].code == ST_DESCRIPTION) {
            *description_out = p.description.view();
        }
        return n;
    }
    std::vector<std::string> lines;
    const file_result r = read_program_lines(program_path(calc, name), [&](std::string_view line) {
        lines.emplace_back(line);
        return lines.size() < HEADER_LINES;
    });
    // The third line holds the code of statement 0, which must be 17 (ST_FUNC); it is compared as
    // exact text, so any other spacing means no custom function.
    if (r != file_result::OK || lines.size() < 3 || lines[2] != "I: 17") {
        return -1;
    }
    int n = 0;
    // Index of the description line: 4 when "I: 59" directly follows the function's code line, 5
    // when an argument line stands between them.
    std::size_t next = 4;
    if (lines.size() > 3 && lines[3].starts_with("T")) {
        const std::string& t = lines[3];
        // The arguments start after the three characters "T: ", so a line of five characters has
        // two arguments and a line of three has none.
        n = static_cast<int>(std::min<std::size_t>(t.size() >= 3 ? t.size() - 3 : 0, CUSTOM_ARGUMENT_LIMIT));
        for (int i = 0; i < n; ++i) {
            kinds_out[static_cast<std::size_t>(i)] =
                static_cast<unsigned char>(t[3 + static_cast<std::size_t>(i)]) - 14;
        }
        if (lines.size() <= 4 || lines[4] != "I: 59") {
            return n;
        }
        next = 5;
    } else if (lines.size() <= 3 || lines[3] != "I: 59") {
        // Neither arguments nor a description: this is still a custom function, so the result is 0
        // and not -1.
        return 0;
    }
    if (description_out != nullptr && lines.size() > next) {
        const std::string& z = lines[next];
        const auto at = z.find("Z: ");
        if (at != std::string::npos && z.size() > 3) {
            *description_out = z.substr(3, DESCRIPTION_ROOM - 1);
        }
    }
    return n;
}

}  // namespace vexlor
