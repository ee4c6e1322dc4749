/*
 * Turns an error number and its call site into the record in calc.errors, and shows two kinds of
 * message box. raise_error takes its text from error_message or the program's own message, adds
 * the program line when a program runs, and sets error_pending last; while that flag is set,
 * further calls change nothing. clear_error lowers the flag alone, so the kind, message, info and
 * result_is_number keep their values.
 */
#include "core/errors.h"

#include <array>
#include <cstdio>

#include "platform/platform.h"

namespace vexlor {

namespace {

// Messages by kind; kind 37 carries the program's own text.
constexpr std::array<std::string_view, 43> error_messages{
    "Overflow",
    "Overflow",
    "Division by Zero",
    "Math Error",
    "Domain Error",
    "Invalid Syntax",
    "No Stats Data",
    "No Stats y Data",
    "Memory Limit Error",
    "Unexpected Error",
    "Program Code Error",
    "Matrix Size Mismatch",
    "Matrix Not Square",
    "Matrix Size Error",
    "Matrix is Singular",
    "Matrix Size Not Defined",
    "Data Type Error",
    "Matrix Index Range",
    "Function Argument Count",
    "Function Argument Type",
    "Matrix Not Positive Def.",
    "Matrix Not Symmetric",
    "List Size Not Defined",
    "List Index Range",
    "List Size Error",
    "List Size Mismatch",
    "Operation Canceled",
    "Can't Nest fnInt()",
    "Parenthesis Level Exceeded",
    "Parenthesis Unbalanced",
    "No Root Found",
    "No Intersection Found",
    "toHMS not Last",
    "Function Nest Limit",
    "Undefined Function Var ",
    "Can't Nest a Function Var",
    "Program Not Found",
    "",
    "Program Stopped",
    "Program Nesting Limit",
    "Not 2 Variable Stats",
    "Stats Size Error",
    "Invalid Date",
};

// The part of a source path after its last folder separator.
std::string_view base_name(std::string_view path) {
    // Both separators are searched because the compiler decides how the path is spelled:
    // "src/core/errors.cpp" gives "errors.cpp", and a bare name comes back whole.
    const auto cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

std::string_view error_message(int kind) {
    // Tested before the cast, since a negative kind would turn into a huge index; the last entry
    // is kind 42.
    if (kind < 0 || kind >= static_cast<int>(error_messages.size())) {
        return "Unexpected Error";
    }
    return error_messages[static_cast<std::size_t>(kind)];
}

int raise_error(calculator& calc, int kind, std::source_location where) {
    error_state& e = calc.errors;
    if (e.error_pending) {
        return 1;
    }
    e.last_kind = kind;
    e.result_is_number = false;
    // While plotting, the info of the first error is kept for the whole plot.
    if (!((calc.settings.face == PLOT_MODE || e.plotting) && !e.info.empty())) {
        // A string_view need not end in a null, so each text goes in with its length as the
        // precision; snprintf cuts a longer result to fit the buffer.
        std::array<char, 200> info{};
        std::snprintf(info.data(), info.size(), "v%.*s, %.*s, %d", static_cast<int>(ERROR_INFO_VERSION.size()),
                      ERROR_INFO_VERSION.data(), static_cast<int>(base_name(where.file_name()).size()),
                      base_name(where.file_name()).data(), static_cast<int>(where.line()));
        e.info.assign(calc.system(), text_of(info));
    }
    // Kind 37 needs program_message filled in before the call, since its table entry is empty.
    const std::string_view message = kind == ERR_PROGRAM_MESSAGE ? e.program_message.view() : error_message(kind);
    if (e.program_running) {
        int line = e.program_current_line;
        if (e.program_waiting_for_input) {
            --line;
        }
        e.in_program = true;
        e.program_line = line;
        e.program_name = e.running_program_name;
        std::array<char, 160> text{};
        std::snprintf(text.data(), text.size(), "%.*s (line %d)", static_cast<int>(message.size()), message.data(),
                      line + 1);
        e.message.assign(calc.system(), text_of(text));
    } else {
        e.in_program = false;
        e.message.assign(calc.system(), message);
    }
    e.error_pending = true;
    return 1;
}

void clear_error(calculator& calc) { calc.errors.error_pending = false; }

// Leaves calc.errors alone and returns normally, so the caller must still skip the bad access
// itself.
void array_index_bug(calculator& calc, std::string_view routine, int index) {
    std::array<char, 160> text{};
    std::snprintf(text.data(), text.size(), "%.*s @ %d", static_cast<int>(routine.size()), routine.data(), index);
    calc.system().message_box("Array Index Bug", text_of(text), box_icon::ERROR);
}

void warning_box(calculator& calc, std::string_view caption, std::string_view text) {
    calc.system().message_box(caption, text, box_icon::WARNING);
}

}  // namespace vexlor
