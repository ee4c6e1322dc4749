// One running copy per user: a second start brings the first forward and
// ends at once, also for the real program.

#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <thread>

#include "support/test_support.h"

namespace vexlor::testing {
namespace {

// A private runtime folder, as the session's would be.
struct runtime_fixture {
    temp_folder folder;
    // Mode 0700 gives access to the owner only, which is what the XDG rules ask of a runtime
    // folder.
    runtime_fixture() { ::chmod(folder.path().c_str(), 0700); }
};

// Handles Qt events while it waits, because an activation may be delivered through this thread's
// event loop and a plain sleep would hold it up. The condition is tested before the clock, so one
// that already holds succeeds at once.
bool wait_until(const std::function<bool()>& done, int timeout_ms) {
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

TEST(single_instance, the_second_claim_fails_and_brings_the_first_forward) {
    runtime_fixture r;
    single_instance first(r.folder.path());
    ASSERT_TRUE(first.claim());
    int activations = 0;
    first.on_activation([&activations] { ++activations; });

    single_instance second(r.folder.path());
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.activate_first(2000));
    // The count must be exactly 1 when it is seen.
    EXPECT_TRUE(wait_until([&] { return activations == 1; }, 5000));
}

TEST(single_instance, no_first_copy_to_answer_gives_up_at_the_deadline) {
    runtime_fixture r;
    single_instance lonely(r.folder.path());
    // Nothing has claimed this folder, so the call has to return false after about 100 ms rather
    // than wait on.
    EXPECT_FALSE(lonely.activate_first(100));
}

#ifdef VEXLOR_PROGRAM

// The owner deletes the process object, and QProcess kills a program still running at that point.
// Callers declare the owner after the fixture, so it goes first and no program outlives its
// folder.
QProcess* start_program(const runtime_fixture& r, QObject* owner) {
    auto* program = new QProcess(owner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString root = QString::fromStdString(r.folder.path().string());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    // Without these two the program falls back to folders under HOME, which lies in the fixture,
    // and the user's real settings stay untouched.
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(QStringLiteral(VEXLOR_PROGRAM), {});
    return program;
}

TEST(single_instance, a_second_start_of_the_program_activates_the_first_and_ends) {
    runtime_fixture r;
    single_instance first(r.folder.path());
    ASSERT_TRUE(first.claim());
    int activations = 0;
    first.on_activation([&activations] { ++activations; });
    QObject owner;
    QProcess* second = start_program(r, &owner);
    // The test holds the claim itself and handles no Qt events on this thread during the wait, so
    // the program has to end without them.
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(wait_until([&] { return activations == 1; }, 5000));
}

TEST(single_instance, the_program_runs_headless_and_a_crashed_copy_does_not_block_the_next) {
    runtime_fixture r;
    QObject owner;
    const std::filesystem::path socket = r.folder.path() / ("vexlor-" + std::to_string(::getuid()) + ".socket");
    QProcess* first = start_program(r, &owner);
    ASSERT_TRUE(first->waitForStarted(10000));
    // The socket shows that the first copy is up. A second one started earlier might win the claim
    // itself. For user id 1000 the name is vexlor-1000.socket.
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(socket); }, 20000));

    QProcess* second = start_program(r, &owner);
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();  // a crash: the lock file stays behind
    ASSERT_TRUE(first->waitForFinished(10000));
    QProcess* third = start_program(r, &owner);
    ASSERT_TRUE(third->waitForStarted(10000));
    // A copy that took itself for a second one would end quickly with code 0, so still running
    // after 1.5 seconds is the sign that it took over.
    EXPECT_FALSE(third->waitForFinished(1500));  // it is the first copy now and keeps running
    EXPECT_EQ(third->state(), QProcess::Running);
    third->kill();
    third->waitForFinished(10000);
}

#endif

}  // namespace
}  // namespace vexlor::testing
