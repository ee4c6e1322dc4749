// The desktop program: the calculator's shell in the desktop window.

#include <memory>

#include "frontend/shell/calculator_shell.h"
#include "pictures/picture_set.h"
#include "platform/qt/desktop_program.h"

int main(int argc, char** argv) {
    vexlor::resource_registry pictures;
    vexlor::register_picture_set(pictures);
    return vexlor::run_desktop_program(argc, argv, [&pictures](vexlor::platform& sys) {
        return std::make_unique<vexlor::calculator_shell>(sys, pictures);
    });
}
