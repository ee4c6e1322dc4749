// Runs the batch front end under hostile input and output and checks what it
// prints and how it ends:
//   io_runner BINARY
// Each case starts the program with its arguments, feeds its standard input
// from a pipe (or gives it a directory or nothing), gives its standard
// output a pipe (or /dev/full, or a pipe already closed), may send it SIGINT
// along the way, and compares its output lines, its first error line and
// its exit status.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Drives the command-line program through pipes, one child process per table entry. run_case forks
// and executes the binary, drains its two output streams in threads while the entry's feed
// function writes input and sends signals, then collects the exit status and memory use and
// compares the results with the entry. The reader thread and the feed function share the text
// received so far under a mutex, which lets a feed wait for a given number of output lines. main
// counts the failed cases and returns 1 if there are any.
enum class input_kind { PIPE, DIRECTORY, CLOSED };
enum class output_kind { PIPE, FULL, CLOSED_PIPE };

// The table in main fills these members by position, so a new one belongs at the end, with a
// default.
struct io_case {
    const char* name;
    std::vector<std::string> args;
    input_kind input = input_kind::PIPE;
    output_kind output = output_kind::PIPE;
    // Writes the input; it may also send signals to the program, and wait
    // for its output lines.
    std::function<void(int fd, pid_t child, const std::function<void(std::size_t lines)>& wait_for)> feed;
    std::vector<std::string> expected_out;  // compared when output is a pipe
    std::string expected_err_start;         // the first line of standard error begins so; "" = no check
    int expected_status = 0;                // exit status, or -signal
    long max_kilobytes = 0;                 // the most memory the program may use (0: no check)
    bool out_may_go_on = false;             // expected_out is what the output begins with
};

// Three nested fnMin calls keep the program busy long enough for a signal or the time limit to
// meet a running line.
const std::string ENDLESS = "fnMin(fnMin(fnMin(x*y*z,z,0,1),y,0,1),x,0,1)";

// One write may take part of the data, so the loop goes on from `at`. False means that a write
// failed, for instance because the program has ended and closed its input.
bool write_all(int fd, const std::string& data) {
    std::size_t at = 0;
    while (at < data.size()) {
        const ssize_t n = ::write(fd, data.data() + at, data.size() - at);
        if (n <= 0) {
            return false;
        }
        at += static_cast<std::size_t>(n);
    }
    return true;
}

std::string read_all(int fd) {
    std::string out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return out;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

// "a\n\nb\n" gives a, an empty line and b: the final newline starts no further line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

void wait_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool run_case(const std::string& binary, const io_case& c) {
    int in_pipe[2];
    int out_pipe[2];
    int err_pipe[2];
    if (::pipe(in_pipe) != 0 || ::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) {
        std::perror("pipe");
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (c.input == input_kind::PIPE) {
            ::dup2(in_pipe[0], 0);
        } else if (c.input == input_kind::DIRECTORY) {
            ::dup2(::open("/", O_RDONLY | O_DIRECTORY), 0);
        } else {
            ::close(0);
        }
        if (c.output == output_kind::PIPE) {
            ::dup2(out_pipe[1], 1);
        } else if (c.output == output_kind::FULL) {
            ::dup2(::open("/dev/full", O_WRONLY), 1);
        } else {
            ::dup2(out_pipe[1], 1);
            ::close(out_pipe[0]);  // nobody reads: a write gives EPIPE
            // An ignored signal stays ignored across execv, so the program sees a failed write
            // instead of being killed by SIGPIPE.
            std::signal(SIGPIPE, SIG_IGN);
        }
        ::dup2(err_pipe[1], 2);
        // Were the child to keep in_pipe[1], it would hold its own input open and never read the
        // end of it.
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
            ::close(fd);
        }
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& a : c.args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        // Reached when execv failed. _exit leaves without flushing the stream buffers copied from
        // the parent, and 127 then shows up as a wrong status.
        _exit(127);
    }
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    // The parent's read end must go too: while one is open anywhere, the child's writes do not
    // fail.
    if (c.output == output_kind::CLOSED_PIPE) {
        ::close(out_pipe[0]);
    }
    // A write to a program that has already ended must come back as an error, not kill this
    // runner.
    std::signal(SIGPIPE, SIG_IGN);
    std::string out;
    std::mutex out_mutex;
    std::condition_variable out_grew;
    bool out_ended = false;
    std::string err;
    // Starts before the input is fed: with nobody reading, the program could block on a full
    // output pipe while the feed blocks on a full input pipe.
    std::thread out_reader([&] {
        if (c.output != output_kind::CLOSED_PIPE) {
            char buffer[4096];
            for (;;) {
                // Reads before taking the lock, so wait_for can look at `out` while this thread
                // waits for data.
                const ssize_t n = ::read(out_pipe[0], buffer, sizeof buffer);
                const std::lock_guard<std::mutex> lock(out_mutex);
                if (n <= 0) {
                    // Leaving the loop body releases the lock, which is taken again below; the
                    // mutex is not recursive.
                    break;
                }
                out.append(buffer, static_cast<std::size_t>(n));
                out_grew.notify_all();
            }
            ::close(out_pipe[0]);
        }
        const std::lock_guard<std::mutex> lock(out_mutex);
        // Wakes a feed that waits for lines that will never come.
        out_ended = true;
        out_grew.notify_all();
    });
    std::thread err_reader([&] { err = read_all(err_pipe[0]); });
    // Waits until the program has printed `lines` lines (or ended), so that
    // a signal meets the line after them whatever the machine's load.
    const auto wait_for = [&](std::size_t lines) {
        std::unique_lock<std::mutex> lock(out_mutex);
        out_grew.wait(lock, [&] {
            // Newlines are counted, so a line still being printed does not count.
            return out_ended || static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')) >= lines;
        });
    };
    if (c.feed) {
        c.feed(in_pipe[1], child, wait_for);
    }
    ::close(in_pipe[1]);
    // The input was closed just before, which gives the program its end of input. The readers
    // still run during the wait, so remaining output cannot block it.
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    // After the joins `out` and `err` belong to this thread alone and need no lock.
    out_reader.join();
    err_reader.join();
    ::close(err_pipe[0]);

    bool ok = true;
    const auto complain = [&](const std::string& what) {
        std::cerr << c.name << ": " << what << '\n';
        ok = false;
    };
    // A death by signal becomes a negative number and cannot be mistaken for an exit status, which
    // runs from 0 to 255.
    const int got_status = WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    if (got_status != c.expected_status) {
        complain("status " + std::to_string(got_status) + ", expected " + std::to_string(c.expected_status));
    }
    if (c.output == output_kind::PIPE) {
        std::vector<std::string> got = lines_of(out);
        if (c.out_may_go_on && got.size() > c.expected_out.size()) {
            got.resize(c.expected_out.size());
        }
        if (got != c.expected_out) {
            std::string shown;
            for (const std::string& l : got) {
                shown += "[" + l.substr(0, 100) + "]";
            }
            complain("output " + shown);
        }
    }
    const std::string first_err = lines_of(err).empty() ? std::string() : lines_of(err)[0];
    if (first_err.rfind(c.expected_err_start, 0) != 0) {
        complain("standard error [" + first_err + "]");
    }
    if (c.max_kilobytes > 0 && usage.ru_maxrss > c.max_kilobytes) {
        complain("used " + std::to_string(usage.ru_maxrss) + " KB");
    }
    return ok;
}

// Failure is ignored, as the program may have ended before its input is used up.
void send(int fd, const std::string& text) { (void)write_all(fd, text); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: io_runner BINARY\n";
        return 2;
    }
    const std::string binary = argv[1];
    const std::vector<io_case> cases = {
        {"interrupt cancels the line and the session goes on",
         {},
         input_kind::PIPE,
         output_kind::PIPE,
         [](int fd, pid_t child, const auto& wait_for) {
             // The final 8 shows that A kept its value through the interrupt.
             send(fd, "7->A\n" + ENDLESS + "\n");
             wait_for(1);
             wait_ms(300);
             ::kill(child, SIGINT);
             wait_for(2);
             wait_ms(1200);
             send(fd, "A+1\n");
         },
         {"7", "Operation Canceled", "8"},
         "",
         1,  // the session printed an error line
         0},
        {"a second interrupt within a second ends the program",
         {},
         input_kind::PIPE,
         output_kind::PIPE,
         [](int fd, pid_t child, const auto& wait_for) {
             send(fd, "2+3\n" + ENDLESS + "\n");
             wait_for(1);
             wait_ms(300);
             ::kill(child, SIGINT);
             wait_ms(100);
             ::kill(child, SIGINT);
             // So many lines never come, so this waits for the end of the output; the input stays
             // open meanwhile, and the program cannot end just by running out of input.
             wait_for(1000);
         },
         {"5"},
         "",
         -SIGINT,
         0,
         true},
        {"the time limit cancels a line that runs longer",
         {"--time-limit", "0.5"},
         input_kind::PIPE,
         output_kind::PIPE,
         [](int fd, pid_t, const auto&) { send(fd, ENDLESS + "\n2+3\n"); },
         {"Operation Canceled", "5"},
         "",
         1,  // the session printed an error line
         0},
        {"an over-long line is skipped with one short line, not kept in memory",
         {},
         input_kind::PIPE,
         output_kind::PIPE,
         [](int fd, pid_t, const auto&) {
             send(fd, "1+1\n");
             // The line is 200 MiB long while the case allows 150 MiB of memory, so a program that
             // stored it whole would fail.
             const std::string piece(1 << 20, '1');
             for (int i = 0; i < 200; ++i) {
                 send(fd, piece);
             }
             send(fd, "\n2+3\n");
         },
         {"2", "Input Error: line longer than 357000 bytes", "5"},
         "",
         1,  // the session printed an error line
         150 * 1024},
        {"control bytes of the input are not echoed",
         {},
         input_kind::PIPE,
         output_kind::PIPE,
         [](int fd, pid_t, const auto&) {
             // The length 21 is given because the text holds a zero byte, at which the constructor
             // from a plain pointer would stop.
             send(fd, std::string("1+\x1b]0;x\x07\n@33,\x01\n2+\xff\n2\0", 21) + "+1\n");
         },
         {R"(Input Error: "\x1B]0;x\x07" at column 3)", R"(Input Error: "\x01" at column 5)",
          R"(Input Error: "\xFF" at column 3)", R"(Input Error: "\x00+1" at column 2)"},
         "",
         1,  // the session printed an error line
         0},
        {"output that cannot be written ends the program",
         {},
         input_kind::PIPE,
         output_kind::FULL,
         [](int fd, pid_t, const auto&) { send(fd, "2+3\n4+5\n"); },
         {},
         "vexlor-cli: standard output cannot be written",
         1,
         0},
        {"a closed output pipe ends the program",
         {"-e", "2+3", "-e", "4"},
         input_kind::PIPE,
         output_kind::CLOSED_PIPE,
         {},
         {},
         "vexlor-cli: standard output cannot be written",
         1,
         0},
        {"input that is a directory cannot be read",
         {},
         input_kind::DIRECTORY,
         output_kind::PIPE,
         {},
         {},
         "vexlor-cli: standard input cannot be read",
         1,
         0},
        {"closed input cannot be read",
         {},
         input_kind::CLOSED,
         output_kind::PIPE,
         {},
         {},
         "vexlor-cli: standard input cannot be read",
         1,
         0},
        {"a time limit must be a positive number",
         {"--time-limit", "0"},
         input_kind::PIPE,
         output_kind::PIPE,
         {},
         {},
         "vexlor-cli: --time-limit needs",
         2},
    };
    int failed = 0;
    for (const io_case& c : cases) {
        if (!run_case(binary, c)) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
