#include "platform/qt/desktop_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/qt/desktop_folders.h"
#include "platform/qt/face_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/single_instance.h"

namespace vexlor {

namespace {

// How long a second start waits for the first copy to answer.
constexpr int ACTIVATION_TIMEOUT_MS = 3000;

// The write end of the pipe the signal handler wakes the event loop with.
// A signal handler can reach nothing else; this is its only state.
int signal_pipe_write = -1;

void on_ending_signal(int /*signal*/) {
    const char byte = 1;
    // Nothing useful can be done in a handler if the pipe is full.
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe_write, &byte, 1);
}

// While it lives, the ending signals quit the event loop (through a pipe
// watched by the loop, since a handler may do almost nothing).
class ending_signals {
public:
    ending_signals() {
        if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
            return;
        }
        signal_pipe_write = pipe_[1];
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            char buffer[16];
            while (::read(pipe_[0], buffer, sizeof buffer) > 0) {
            }
            QApplication::quit();
        });
        struct sigaction action {};
        action.sa_handler = on_ending_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
            ::sigaction(s, &action, nullptr);
        }
    }
    ~ending_signals() {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
            ::sigaction(s, &action, nullptr);
        }
        notifier_.reset();
        signal_pipe_write = -1;
        for (const int fd : pipe_) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    ending_signals(const ending_signals&) = delete;
    ending_signals& operator=(const ending_signals&) = delete;

private:
    std::array<int, 2> pipe_{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace

void name_application() {
    QGuiApplication::setApplicationName(QStringLiteral("vexlor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vexlor"));
    // No display name: Qt would add it to every window title ("Vexlor (n=0)
    // — Vexlor"); the title the calculator sets is the whole title.
}

int run_desktop_program(int& argc, char** argv, const shell_factory& make_shell) {
    // Whole-number device pixel ratios keep the face's pixels crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    name_application();
    // SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C in the terminal, a logout)
    // end the program as closing its window does, saving the settings; a
    // signal before the event loop runs ends it as soon as it does.
    const ending_signals signals_watch;

    const desktop_folders folders = folders_for(read_desktop_environment());
    single_instance instance(folders.runtime);
    if (!instance.claim()) {
        if (instance.activate_first(ACTIVATION_TIMEOUT_MS)) {
            return 0;
        }
        std::fputs("vexlor: another copy is running but does not answer\n", stderr);
        return 1;
    }

    const std::filesystem::path exe_folder(QCoreApplication::applicationDirPath().toStdString());
    qt_platform sys({folders.settings_file, folders.user_data, find_app_data_folder(exe_folder)});
    const std::unique_ptr<app_shell> shell = make_shell(sys);
    if (!shell) {
        return 1;
    }
    face_window window(*shell, sys);
    sys.attach_window(&window);
    instance.on_activation([&window] { window.bring_forward(); });
    window.start();
    const int status = QApplication::exec();
    window.shut_down();
    sys.attach_window(nullptr);
    return status;
}

}  // namespace vexlor
