/*
 * Turns an input line that starts with ":" into a routine to call. A fixed table pairs each
 * command word with its usage texts and a function pointer; find_command picks the row and cuts
 * out the argument text, and the row's routine then runs with the session, that text and the
 * output stream. Two short routines are defined here, the others are declared in the included
 * headers.
 */
#include "cli_commands.h"

#include <array>
#include <ostream>

#include "cli_plot.h"
#include "cli_programs.h"
#include "cli_session.h"
#include "cli_state.h"
#include "cli_variables.h"
#include "expression/entry/entry_edit.h"

namespace vexlor::cli {

namespace {

void reset_command(session& s, std::string_view /*arguments*/, std::ostream& out) {
    start_session(s);
    out << "ok\n";
}

void ac_command(session& s, std::string_view /*arguments*/, std::ostream& out) {
    clear_entry_line(*s.calc);
    out << "ok\n";
}

constexpr auto command_table = std::to_array<command>({
    {"reset", "", "back to a fresh calculator as at first start", reset_command},
    {"ac", "", "the AC key", ac_command},
    {"save", "FILE [ITEMS]", "write a state file; ITEMS 1-8 as 1,3,5 or all (default: those with data)",
     save_state_command},
    {"load", "FILE", "load a state file", load_state_command},
    {"set", "NAME VALUE", "store a list {A}-{J} or matrix [A]-[J]: {1 2.5 3-i}, [[1 2][3 4]]", set_variable_command},
    {"show", "NAME", "print a list {A}-{J} or matrix [A]-[J] as results print", show_variable_command},
    {"programs", "", "list the custom and the built-in programs", programs_command},
    {"show-program", "NAME", "print a program's statements as the editor lists them", show_program_command},
    {"import", "FILE", "copy a program file into the programs folder", import_command},
    {"export", "NAME FILE", "write a program to a file", export_command},
    {"run", "NAME", "run a program; its prompts read the next input lines", run_command},
    {"plot", "FILE.png", "draw the plot as the PLOT face would and write it as a PNG file", plot_command},
});

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::span<const command> commands() { return command_table; }

// On nullptr `arguments` keeps its old value. On success it is a view into the text behind `line`,
// so that text must outlive its use.
const command* find_command(std::string_view line, std::string_view& arguments) {
    if (line.empty() || line.front() != ':') {
        return nullptr;
    }
    line.remove_prefix(1);
    std::size_t name_end = 0;
    while (name_end < line.size() && !is_blank(line[name_end])) {
        ++name_end;
    }
    // ":set {A} {1 2}" gives the name "set" and, once the blanks are gone, the arguments "{A} {1
    // 2}". A lone ":" gives an empty name, which matches no row.
    const std::string_view name = line.substr(0, name_end);
    for (const command& c : command_table) {
        if (c.name == name) {
            std::string_view rest = line.substr(name_end);
            while (!rest.empty() && is_blank(rest.front())) {
                rest.remove_prefix(1);
            }
            // A command without arguments takes none.
            if (c.arguments.empty() && !rest.empty()) {
                return nullptr;
            }
            arguments = rest;
            return &c;
        }
    }
    return nullptr;
}

}  // namespace vexlor::cli
