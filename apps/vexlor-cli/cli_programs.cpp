/*
 * Carries out the program commands of the batch front end: listing, showing, importing, exporting
 * and running. Showing, exporting and running all go through load_named, which makes the named
 * program the calculator's current one, and then work on that record. A run alternates between
 * single interpreter steps and printing what each step showed, and takes answers to menus and
 * prompts from the session's next input lines. Names are converted from UTF-8 to the calculator's
 * 8-bit text on the way in and back for printing.
 */
#include "cli_programs.h"

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>

#include "cli_session.h"
#include "common/charset.h"
#include "common/file_io.h"
#include "expression/entry/entry_edit.h"
#include "frontend/text_syntax/text_syntax.h"
#include "program/builtin/builtin_programs.h"
#include "program/format/program_files.h"
#include "program/format/program_names.h"
#include "program/format/program_text.h"
#include "program/format/statement_display.h"
#include "program/run/interpreter.h"
#include "program/run/program_output.h"

namespace vexlor::cli {

namespace {

// 1,048,576, the size limit passed on when a file to import is read.
constexpr std::size_t IMPORT_LIMIT = 1U << 20U;

bool is_builtin_name(std::string_view name) {
    for (const std::string_view n : builtin_program_names()) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

// Makes program `name` (8-bit) current: the custom program of that name, or
// else the built-in one. Returns false after printing why not.
bool load_named(session& s, const std::string& name, std::ostream& out) {
    calculator& calc = *s.calc;
    // A custom program hides a built-in one of the same name.
    const bool custom = program_exists(calc, name);
    if (!custom && !is_builtin_name(name)) {
        out << "no program named \"" << to_utf8(name) << "\"\n";
        return false;
    }
    // Set before load_program, so that the load already finds the right kind marked. The program
    // that was current before is replaced, even when the command only shows or exports.
    calc.program.current.builtin = !custom;
    if (load_program(calc, name) < 1) {
        out << "program \"" << to_utf8(name) << "\" does not load\n";
        return false;
    }
    return true;
}

// The first argument, in double quotes when it holds blanks, and the rest.
std::string take_argument(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    std::string word;
    if (!rest.empty() && rest.front() == '"') {
        // For "my prog" in quotes followed by out.txt, the word is my prog and the rest, after its
        // blanks, is out.txt. A missing closing quote makes everything up to the end the word and
        // leaves the rest empty.
        const auto end = rest.find('"', 1);
        word = std::string(rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    } else {
        const auto end = rest.find(' ');
        word = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    }
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    return word;
}

key_text_context text_context(const calculator& calc) {
    key_text_context c;
    c.mark = calc.settings.mark;
    return c;
}

// Prints what the program showed since the last call: prompts on standard
// error, everything else on standard output.
void print_program_texts(session& s, std::ostream& out) {
    for (const auto& t : s.sys->program_texts) {
        if (t.where == program_display::PROMPT) {
            std::cerr << to_utf8(t.text) << '\n';
        } else {
            out << to_utf8(t.text) << '\n';
        }
    }
    // Emptied after printing, so the next call shows only newer texts. Flushing `out` before the
    // boxes go to standard error keeps the two streams in step.
    s.sys->program_texts.clear();
    out.flush();
    flush_boxes(s, std::cerr);
}

// Before a "Menu Display" statement: shows the menu on standard error and
// scripts the dialog with the item number read from the next input line.
void answer_menu(session& s) {
    calculator& calc = *s.calc;
    const run_state& run = calc.program.run;
    std::cerr << (run.menu_title.empty() ? std::string("Select Menu Item") : to_utf8(run.menu_title.view())) << '\n';
    for (int i = 0; i < run.menu_count; ++i) {
        std::cerr << "  " << i + 1 << ": " << to_utf8(run.menu[static_cast<std::size_t>(i)].text.view()) << '\n';
    }
    std::string line;
    dialog_script script(PROGRAM_MENU_DIALOG);
    // read_line may be unset, and calling an empty std::function would throw, hence the first
    // test. Without a line the menu is canceled, so the program does not wait for an answer that
    // cannot come.
    if (s.read_line && s.read_line(line)) {
        int chosen = 0;
        try {
            // stoi reads leading digits, so "2x" counts as 2. It throws on text without a number
            // and on one too large for int; both become 0, which is outside the menu and cancels
            // it.
            chosen = std::stoi(line);
        } catch (...) {
            chosen = 0;
        }
        if (chosen >= 1 && chosen <= run.menu_count) {
            // People count the items from 1, the dialog's list from 0: the answer 2 selects index
            // 1.
            script.select(PROGRAM_MENU_LIST_ID, chosen - 1).ok();
        } else {
            script.cancel();
        }
    } else {
        script.cancel();
    }
    // Only queued here; the dialog opens in the interpreter step that follows, so this must come
    // before run_program_step.
    s.sys->queue_dialog(std::move(script));
}

bool next_is_menu_display(const calculator& calc) {
    const run_state& run = calc.program.run;
    const program_record& p = calc.program.current;
    // The counter is checked against both ends before it is used as an index, since it can stand
    // outside the statements.
    return run.running && !run.waiting && !run.paused && run.counter >= 0 && run.counter < p.count &&
           p.statements[static_cast<std::size_t>(run.counter)].code == ST_MENU_DISPLAY;
}

// Answers an input prompt from the next input line; false when there is none.
bool answer_input(session& s, std::ostream& out) {
    calculator& calc = *s.calc;
    std::string line;
    while (true) {
        if (!s.read_line || !s.read_line(line)) {
            return false;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const text_reading r = read_text(calc, line);
        if (!r.ok) {
            // A line that does not parse is reported and used up, and the next one is tried for
            // the same prompt.
            out << input_error_text(r) << '\n';
            continue;
        }
        // Removes whatever a previous attempt left in the entry line, so that the keys of this
        // line start from an empty one.
        clear_entry_line(calc);
        for (const key_code k : r.keys) {
            if (!insert_key(calc, k, true)) {
                break;
            }
        }
        // When the calculator does not accept the entry, the loop goes on to another input line.
        if (complete_program_input(calc)) {
            return true;
        }
    }
}

}  // namespace

void programs_command(session& s, std::string_view /*arguments*/, std::ostream& out) {
    for (const std::string& name : custom_program_names(*s.calc)) {
        out << "custom: " << to_utf8(name) << '\n';
    }
    for (const std::string_view name : builtin_program_names()) {
        out << "built-in: " << to_utf8(name) << '\n';
    }
}

void show_program_command(session& s, std::string_view arguments, std::ostream& out) {
    const std::string name = from_utf8(arguments);
    if (!load_named(s, name, out)) {
        return;
    }
    calculator& calc = *s.calc;
    const program_record& p = calc.program.current;
    const text_syntax_context tc = text_syntax_context_of(calc);
    for (int i = 0; i < p.count; ++i) {
        const program_statement& st = p.statements[static_cast<std::size_t>(i)];
        std::string text;
        // Expression statements are written in the text syntax, the form a person can type back
        // in; the others use the editor's display text.
        if (st.code == ST_EXPRESS) {
            text = write_text(std::span<const key_code>(st.keys.data(), static_cast<std::size_t>(st.key_count)), tc);
        } else {
            text = to_utf8(statement_display_text(p, i, text_context(calc)));
        }
        out << i + 1 << ": " << text << '\n';
    }
}

void import_command(session& s, std::string_view arguments, std::ostream& out) {
    calculator& calc = *s.calc;
    const std::filesystem::path from(arguments);
    std::string text;
    if (const file_result r = read_whole_file(from, text, IMPORT_LIMIT); r != file_result::OK) {
        out << "cannot read " << from.string() << ": " << describe(r) << '\n';
        return;
    }
    std::string stem = from.filename().string();
    if (stem.ends_with(".prgm")) {
        // ".prgm" has 5 characters, so "area.prgm" becomes the program name "area". A file called
        // just ".prgm" leaves an empty name, which is refused below.
        stem.resize(stem.size() - 5);
    }
    const std::string name = from_utf8(stem);
    if (name.empty() || name.size() > CHOSEN_NAME_LIMIT) {
        out << "a program name has 1 to " << CHOSEN_NAME_LIMIT << " characters\n";
        return;
    }
    // The file must load as a program before it goes into the folder.
    program_record check;
    // Each line is parsed into the scratch record `check`, so the current program's record is not
    // the target. `lines` is counted because an empty file would otherwise leave `ok` true and
    // pass.
    bool ok = true;
    int lines = 0;
    const file_result r = read_program_lines(from, [&](std::string_view line) {
        ++lines;
        ok = parse_program_line(calc, check, line, {});
        return ok;
    });
    if (r != file_result::OK || !ok || lines == 0) {
        out << "not a program file: " << from.string() << '\n';
        return;
    }
    // Stores the text as it was read, not a rewritten form of the parsed record.
    if (replace_file(program_path(calc, name), text) != file_result::OK) {
        out << "cannot write the program " << to_utf8(name) << '\n';
        return;
    }
    out << "imported " << to_utf8(name) << '\n';
}

void export_command(session& s, std::string_view arguments, std::ostream& out) {
    std::string_view rest = arguments;
    const std::string name = from_utf8(take_argument(rest));
    // Everything after the name is the path, so a path with blanks needs no quotes, while a
    // program name with blanks does.
    const std::filesystem::path to{std::string(rest)};
    if (name.empty() || rest.empty()) {
        out << "usage: :export NAME FILE\n";
        return;
    }
    if (!load_named(s, name, out)) {
        return;
    }
    if (replace_file(to, program_text(s.calc->program.current)) != file_result::OK) {
        out << "cannot write " << to.string() << '\n';
        return;
    }
    out << "exported " << to_utf8(name) << '\n';
}

void run_command(session& s, std::string_view arguments, std::ostream& out) {
    calculator& calc = *s.calc;
    const std::string name = from_utf8(arguments);
    if (!load_named(s, name, out)) {
        return;
    }
    // Drops texts left from before, so that they do not appear as output of this run.
    s.sys->program_texts.clear();
    if (!start_user_program(calc)) {
        out << "program \"" << to_utf8(name) << "\" is empty or a custom function\n";
        return;
    }
    while (program_running(calc)) {
        if (next_is_menu_display(calc)) {
            answer_menu(s);
        }
        run_program_step(calc);
        // Printed before any input is read, so that a prompt is on the screen by the time its
        // answer is due.
        print_program_texts(s, out);
        // A pause is resumed at once, without using up an input line. Only a program that is not
        // paused is asked whether it waits for input; when the input has run out, it is stopped,
        // which ends the loop.
        if (program_paused(calc)) {
            resume_after_pause(calc, false);
        } else if (program_waiting_for_input(calc) && !answer_input(s, out)) {
            stop_program(calc);
        }
    }
    // Picks up texts that were added after the last print inside the loop, such as while an input
    // was completed.
    print_program_texts(s, out);
}

}  // namespace vexlor::cli
