// vexlor-cli: the calculator without a window. Each input line is typed into
// the entry line after the previous result, the execute key is pressed and
// the result line is printed.

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_commands.h"
#include "cli_input.h"
#include "cli_interrupt.h"
#include "cli_list.h"
#include "cli_session.h"

namespace {

// Takes the stream because --help prints to standard output, while a bad argument prints the same
// text to standard error.
void print_usage(std::ostream& out) {
    out << "Usage: vexlor-cli                        read entry lines from standard input\n"
           "       vexlor-cli -e LINE [-e LINE ...]  the same for the given lines, in order\n"
           "       vexlor-cli --list KIND            every name the text syntax reads, KIND one of\n"
           "                                         functions, units, constants, variables, settings\n"
           "       vexlor-cli --help                 this text\n"
           "Options: --time-limit SECONDS            cancel a line that runs longer\n"
           "\n"
           "Runs the calculator without a window, from the first-start settings (COMP,\n"
           "radians, Float (up to 10 significant digits), decimal point, 16-bit decimal\n"
           "Base-n, real results). The lines are one session: memory, settings and Ans carry over.\n"
           "Each line is typed into the entry line after the previous result and the\n"
           "execute key is pressed; one line is printed, the result line as the\n"
           "calculator shows it (lists as {1 2 3}, matrices as [[1 2][3 4]]) or the\n"
           "error message. Warning boxes go to standard error as \"caption: text\".\n"
           "Ctrl+C cancels the line that runs (it prints \"Operation Canceled\" and the\n"
           "session goes on); a second Ctrl+C within a second ends the program. Input\n"
           "echoed in a message shows control bytes and malformed UTF-8 as \\xNN. A\n"
           "line longer than " +
               std::to_string(vexlor::cli::CLI_LINE_LIMIT) +
               " bytes is skipped with an error line. The exit\n"
               "status is 1 when the input cannot be read or the output cannot be written.\n"
               "\n"
               "Input lines:\n"
               "  2+3*sin(1)      an expression in the text syntax (docs/text-syntax.md)\n"
               "  @34,36,35       raw key codes, decimal, comma separated (2+3)\n";
    for (const vexlor::cli::command& c : vexlor::cli::commands()) {
        std::string left = "  :" + std::string(c.name);
        if (!c.arguments.empty()) {
            left += " " + std::string(c.arguments);
        }
        // Pads the left part to 18 characters, or by one blank when it is already that long, so
        // the summary never touches it: 12 characters grow to 18, 20 grow to 21.
        left.resize(std::max<std::size_t>(left.size() + 1, 18), ' ');
        out << left << c.summary << '\n';
    }
    out << "  # ...           a comment; comments and empty lines print nothing\n"
           "\n"
           "Programs live in the programs folder of the per-user data folder\n"
           "($XDG_DATA_HOME/vexlor/programs). A NAME names a custom program, else a\n"
           "built-in one; a name with blanks is written in double quotes where a FILE\n"
           "follows it. While :run runs a program, each input prompt (shown on\n"
           "standard error) takes the next input line as its answer and a menu the\n"
           "number of its item; every output, text and the message of an error that\n"
           "ends the run is printed as one line (docs/programs.md).\n"
           "\n"
           "Exit status: 0, or 1 when any line printed an error message (an input error\n"
           "or a calculator error such as \"Division by Zero\"), 2 for a bad argument.\n";
}

// Ends the program when standard output has failed: the first write
// failure is told on standard error and the status is 1.
bool output_failed() {
    // The flush forces buffered text out now, so a failed write shows up after the line that
    // caused it and not at exit.
    if (std::cout.flush()) {
        return false;
    }
    // Saved at once, since writing to standard error may change errno. Zero means no reason is
    // known, and the message then leaves it out.
    const int error = errno;
    std::cerr << "vexlor-cli: standard output cannot be written" << (error != 0 ? ": " : "")
              << (error != 0 ? std::strerror(error) : "") << '\n';
    return true;
}

// A positive number of seconds, or nothing.
std::optional<std::chrono::duration<double>> seconds_of(std::string_view text) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "5s" is refused. from_chars also reads "inf" and
    // "nan", which is why finiteness is tested separately.
    if (ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return std::chrono::duration<double>(value);
}

// The line without a CR left by a CR LF line end.
std::string_view without_cr(const std::string& line) {
    // The result is a view into `line`, which must outlive it. One CR at most is removed.
    std::string_view v(line);
    if (!v.empty() && v.back() == '\r') {
        v.remove_suffix(1);
    }
    return v;
}

}  // namespace

// Arguments are handled from left to right, and --help, --list or a bad argument ends the program
// on the spot, before any -e line has run. Otherwise one session is started and fed either the
// collected -e lines or standard input, not both. In both cases the session's read_line draws on
// the same source as the main loop, so an answer taken by a running program is not run again as a
// line of its own.
int main(int argc, char** argv) {
    std::vector<std::string> lines;
    bool from_arguments = false;
    std::optional<std::chrono::duration<double>> time_limit;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            print_usage(std::cout);
            return output_failed() ? 1 : 0;
        }
        if (arg == "--time-limit") {
            // A missing value and an unusable one both end up as nothing and share the message
            // below. When the option is repeated, the last value holds.
            time_limit = i + 1 < argc ? seconds_of(argv[i + 1]) : std::nullopt;
            if (!time_limit) {
                std::cerr << "vexlor-cli: --time-limit needs a positive number of seconds\n\n";
                print_usage(std::cerr);
                return 2;
            }
            ++i;
            continue;
        }
        if (arg == "--list") {
            vexlor::cli::list_kind kind{};
            if (i + 1 >= argc || !vexlor::cli::list_kind_named(argv[i + 1], kind)) {
                std::cerr << "vexlor-cli: --list needs one of functions, units, constants, variables, settings\n";
                return 2;
            }
            // print_list needs a started calculator, so a session is set up just for the listing.
            vexlor::cli::session s;
            vexlor::cli::start_session(s);
            vexlor::cli::print_list(kind, *s.calc, std::cout);
            return 0;
        }
        // The next argument is taken as the line whatever it looks like, even "--help". An -e at
        // the very end fails this test and gets its own message below.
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

    vexlor::cli::install_interrupt_handler();
    vexlor::cli::session s;
    vexlor::cli::start_session(s);
    // Boxes raised during the start are written here; otherwise they would come out with those of
    // the first line.
    vexlor::cli::flush_boxes(s, std::cerr);
    const auto run = [&](std::string_view line) {
        // The limit is handed over anew for each line, so it applies to single lines and not to
        // the session as a whole.
        vexlor::cli::begin_line(time_limit);
        vexlor::cli::run_line(s, line, std::cout, std::cerr);
        vexlor::cli::end_line();
        // True means go on. An error message from the calculator does not stop the run; only
        // failed output does.
        return !output_failed();
    };
    if (from_arguments) {
        // A running program's prompts take the lines that follow.
        std::size_t next = 0;
        // `next` is shared with the loop below. With the lines ":run P", "5" and "2+3", a prompt
        // in P takes "5" and moves next to 2, so the loop goes on with "2+3".
        s.read_line = [&](std::string& out) {
            if (next >= lines.size()) {
                return false;
            }
            out = std::string(without_cr(lines[next++]));
            return true;
        };
        // next is advanced before the line runs, so the first prompt gets the following line and
        // not the one being run.
        while (next < lines.size()) {
            const std::string line = lines[next++];
            if (!run(without_cr(line))) {
                return 1;
            }
        }
        return s.had_error ? 1 : 0;
    }
    vexlor::cli::line_reader input(0);
    // Every status but LINE gives the prompt false, so an over-long line counts as the end of
    // input there, unlike in the loop below.
    s.read_line = [&input](std::string& out) { return input.next(out) == vexlor::cli::line_status::LINE; };
    std::string line;
    for (;;) {
        switch (input.next(line)) {
            case vexlor::cli::line_status::LINE:
                if (!run(line)) {
                    return 1;
                }
                // Leaves the switch only; the endless loop ends through the returns.
                break;
            case vexlor::cli::line_status::TOO_LONG:
                // The error line goes to standard output in place of a result and counts for the
                // exit status, and reading continues with the next line.
                std::cout << vexlor::cli::too_long_text() << '\n';
                s.had_error = true;
                if (output_failed()) {
                    return 1;
                }
                break;
            case vexlor::cli::line_status::END:
                return s.had_error ? 1 : 0;
            // A read failure gives status 1 even when no line printed an error, which sets it
            // apart from a normal end of input.
            case vexlor::cli::line_status::FAILED:
                std::cerr << "vexlor-cli: standard input cannot be read: " << std::strerror(input.error()) << '\n';
                return 1;
        }
    }
}
