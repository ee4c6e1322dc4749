// Runs the batch front end over a golden file and compares what it prints.
//
//   golden_runner BINARY GOLDEN_FILE WORK_FOLDER
//       A golden file holds the input lines and what they must print:
//         > LINE     an input line (the text after "> ", exactly)
//         = TEXT     the next line of standard output ("=" alone: an empty line)
//         ! TEXT     the next line of standard error
//         ? N        the exit status (0 when not given)
//       Every other line is a comment. Trailing blanks count.
//   golden_runner --help-in BINARY README
//       Checks that the README shows the usage text, each line indented by
//       four blanks.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> read_lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string quoted(const std::filesystem::path& p) {
    std::string out = "'";
    for (const char c : p.string()) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Runs `command` with `input` on standard input; returns its exit status and
// fills the two output streams' lines.
int run(const std::string& command, const std::filesystem::path& folder, const std::string& input,
        std::vector<std::string>& out, std::vector<std::string>& err) {
    const auto in_file = folder / "input.txt";
    const auto out_file = folder / "stdout.txt";
    const auto err_file = folder / "stderr.txt";
    std::ofstream(in_file, std::ios::binary) << input;
    const std::string full = command + " < " + quoted(in_file) + " > " + quoted(out_file) + " 2> " + quoted(err_file);
    const int status = std::system(full.c_str());
    out = read_lines(out_file);
    err = read_lines(err_file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool compare(const char* stream, const std::vector<std::string>& expected, const std::vector<std::string>& got) {
    bool same = expected.size() == got.size();
    for (std::size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
        const std::string* e = i < expected.size() ? &expected[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (e == nullptr || g == nullptr || *e != *g) {
            same = false;
            std::cerr << stream << " line " << (i + 1) << ": expected "
                      << (e != nullptr ? "[" + *e + "]" : std::string("nothing")) << ", got "
                      << (g != nullptr ? "[" + *g + "]" : std::string("nothing")) << '\n';
        }
    }
    return same;
}

int run_golden(const std::filesystem::path& binary, const std::filesystem::path& golden,
               const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::string input;
    std::vector<std::string> expected_out;
    std::vector<std::string> expected_err;
    int expected_status = 0;
    for (const std::string& line : read_lines(golden)) {
        if (line.empty()) {
            continue;
        }
        const std::string rest = line.size() > 2 ? line.substr(2) : std::string();
        if (line[0] == '>' && (line.size() == 1 || line[1] == ' ')) {
            input += rest + "\n";
        } else if (line[0] == '=' && (line.size() == 1 || line[1] == ' ')) {
            expected_out.push_back(rest);
        } else if (line[0] == '!' && (line.size() == 1 || line[1] == ' ')) {
            expected_err.push_back(rest);
        } else if (line[0] == '?' && line.size() > 2 && line[1] == ' ') {
            expected_status = std::atoi(rest.c_str());
        }
    }
    std::vector<std::string> out;
    std::vector<std::string> err;
    const int status = run(quoted(binary), folder, input, out, err);
    bool ok = status == expected_status;
    if (!ok) {
        std::cerr << "exit status " << status << ", expected " << expected_status << '\n';
    }
    ok = compare("stdout", expected_out, out) && ok;
    ok = compare("stderr", expected_err, err) && ok;
    return ok ? 0 : 1;
}

int run_help_in(const std::filesystem::path& binary, const std::filesystem::path& readme) {
    std::vector<std::string> out;
    std::vector<std::string> err;
    const auto folder = std::filesystem::temp_directory_path() / "vexlor-cli-help";
    std::filesystem::create_directories(folder);
    if (run(quoted(binary) + " --help", folder, "", out, err) != 0 || out.empty()) {
        std::cerr << "--help failed\n";
        return 1;
    }
    std::string block;
    for (const std::string& line : out) {
        block += line.empty() ? "\n" : "    " + line + "\n";
    }
    if (read_all(readme).find(block) == std::string::npos) {
        std::cerr << "The README does not show the usage text as printed:\n" << block;
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--help-in") {
        return run_help_in(argv[2], argv[3]);
    }
    if (argc != 4) {
        std::cerr << "usage: golden_runner BINARY GOLDEN_FILE WORK_FOLDER\n"
                     "       golden_runner --help-in BINARY README\n";
        return 2;
    }
    return run_golden(argv[1], argv[2], argv[3]);
}
