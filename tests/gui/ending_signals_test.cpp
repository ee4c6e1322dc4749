// The desktop program ends on SIGTERM, SIGINT and SIGHUP as its window's
// close does: the start-up settings are saved.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <functional>
#include <thread>

#include "support/test_support.h"

namespace vexlor::testing {
namespace {

#ifdef VEXLOR_PROGRAM

// The condition is tested before the clock, so one that already holds succeeds whatever the
// timeout. Running the event loop between tests lets QProcess notice what its child does.
bool wait_for(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(ending_signals, each_ending_signal_saves_the_settings_and_ends_normally) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        // A fresh folder for each signal keeps the settings file of one run from satisfying the
        // check of the next.
        temp_folder folder;
        ::chmod(folder.path().c_str(), 0700);
        const QString root = QString::fromStdString(folder.path().string());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The XDG rules want the runtime folder open to its owner only, hence the mode 0700 set
        // above.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        // An inherited XDG_CONFIG_HOME would move the settings away from HOME/.config, where the
        // test looks for them.
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        // Declared after the folder and so destroyed before it: if an assertion leaves the loop
        // early, QProcess kills the child before its folder goes.
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(VEXLOR_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(10000));
        // Running: it holds its single-instance socket.
        const std::filesystem::path socket = folder.path() / ("vexlor-" + std::to_string(::getuid()) + ".socket");
        ASSERT_TRUE(wait_for([&] { return std::filesystem::exists(socket); }, 20000)) << sig;
        const std::filesystem::path settings = folder.path() / "home" / ".config" / "vexlor" / "settings.conf";
        // Whatever start-up may have written is removed, so a file found after the exit was saved
        // on the way out.
        std::filesystem::remove(settings);
        ::kill(static_cast<pid_t>(program.processId()), sig);
        ASSERT_TRUE(program.waitForFinished(20000)) << sig;
        // A process killed by the signal's default action would report CrashExit here.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << sig;
        EXPECT_EQ(program.exitCode(), 0) << sig;
        EXPECT_TRUE(std::filesystem::exists(settings)) << sig;
    }
}

#endif

}  // namespace
}  // namespace vexlor::testing
