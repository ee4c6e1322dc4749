// The test program of the desktop layer: one QApplication for all tests, on
// Qt's offscreen platform with one 1280 by 1024 screen unless another
// platform is asked for.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", VEXLOR_OFFSCREEN_PLATFORM);
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
