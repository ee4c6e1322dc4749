// The desktop program.

#include <memory>

#include "face_viewer.h"
#include "platform/qt/desktop_program.h"

int main(int argc, char** argv) {
    return vexlor::run_desktop_program(
        argc, argv, [](vexlor::platform& sys) { return std::make_unique<vexlor::face_viewer>(sys); });
}
