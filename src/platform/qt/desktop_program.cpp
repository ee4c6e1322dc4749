#include "platform/qt/desktop_program.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "platform/qt/desktop_folders.h"
#include "platform/qt/face_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/single_instance.h"

namespace vexlor {

namespace {

// How long a second start waits for the first copy to answer.
constexpr int ACTIVATION_TIMEOUT_MS = 3000;

}  // namespace

int run_desktop_program(int& argc, char** argv, const shell_factory& make_shell) {
    // Whole-number device pixel ratios keep the face's pixels crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexlor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vexlor"));
    QApplication::setDesktopFileName(QStringLiteral("vexlor"));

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
