// vexlor-cli: the calculator without a window. Each input line is typed into
// the entry line after the previous result, the execute key is pressed and
// the result line is printed.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_commands.h"
#include "cli_list.h"
#include "cli_session.h"

namespace {

void print_usage(std::ostream& out) {
    out << "Usage: vexlor-cli                        read entry lines from standard input\n"
           "       vexlor-cli -e LINE [-e LINE ...]  the same for the given lines, in order\n"
           "       vexlor-cli --list KIND            every name the text syntax reads, KIND one of\n"
           "                                         functions, units, constants, variables, settings\n"
           "       vexlor-cli --help                 this text\n"
           "\n"
           "Runs the calculator without a window, from the first-start settings (COMP,\n"
           "radians, Float (up to 10 significant digits), decimal point, 16-bit decimal\n"
           "Base-n, real results). The lines are one session: memory, settings and Ans carry over.\n"
           "Each line is typed into the entry line after the previous result and the\n"
           "execute key is pressed; one line is printed, the result line as the\n"
           "calculator shows it (lists as {1 2 3}, matrices as [[1 2][3 4]]) or the\n"
           "error message. Warning boxes go to standard error as \"caption: text\".\n"
           "\n"
           "Input lines:\n"
           "  2+3*sin(1)      an expression in the text syntax (docs/text-syntax.md)\n"
           "  @34,36,35       raw key codes, decimal, comma separated (2+3)\n";
    for (const vexlor::cli::command& c : vexlor::cli::commands()) {
        std::string left = "  :" + std::string(c.name);
        if (!c.arguments.empty()) {
            left += " " + std::string(c.arguments);
        }
        left.resize(std::max<std::size_t>(left.size() + 1, 18), ' ');
        out << left << c.summary << '\n';
    }
    out << "  # ...           a comment; comments and empty lines print nothing\n"
           "\n"
           "Exit status: 0, or 1 when any line printed an error message (an input error\n"
           "or a calculator error such as \"Division by Zero\"), 2 for a bad argument.\n";
}

// The line without a CR left by a CR LF line end.
std::string_view without_cr(const std::string& line) {
    std::string_view v(line);
    if (!v.empty() && v.back() == '\r') {
        v.remove_suffix(1);
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> lines;
    bool from_arguments = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            print_usage(std::cout);
            return 0;
        }
        if (arg == "--list") {
            vexlor::cli::list_kind kind{};
            if (i + 1 >= argc || !vexlor::cli::list_kind_named(argv[i + 1], kind)) {
                std::cerr << "vexlor-cli: --list needs one of functions, units, constants, variables, settings\n";
                return 2;
            }
            vexlor::cli::session s;
            vexlor::cli::start_session(s);
            vexlor::cli::print_list(kind, *s.calc, std::cout);
            return 0;
        }
        if (arg == "-e" && i + 1 < argc) {
            lines.emplace_back(argv[++i]);
            from_arguments = true;
            continue;
        }
        std::cerr << "vexlor-cli: " << (arg == "-e" ? "-e needs a line" : "unknown argument " + std::string(arg))
                  << "\n\n";
        print_usage(std::cerr);
        return 2;
    }

    vexlor::cli::session s;
    vexlor::cli::start_session(s);
    vexlor::cli::flush_boxes(s, std::cerr);
    if (from_arguments) {
        for (const std::string& line : lines) {
            vexlor::cli::run_line(s, without_cr(line), std::cout, std::cerr);
        }
        return s.had_error ? 1 : 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        vexlor::cli::run_line(s, without_cr(line), std::cout, std::cerr);
    }
    if (std::cin.bad()) {
        std::cerr << "vexlor-cli: standard input cannot be read\n";
        return 1;
    }
    return s.had_error ? 1 : 0;
}
