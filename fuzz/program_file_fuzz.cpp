// The program file reader: the input is a program file. Whatever it holds,
// loading it either fails and leaves an empty program, or gives a program
// that saves and loads back to the same text; the custom-function header,
// the display texts and a short run of the program must all cope with it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "program/format/program_files.h"
#include "program/format/program_names.h"
#include "program/format/program_text.h"
#include "program/format/statement_display.h"
#include "program/run/interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    calculator_handle f = started_calculator();
    limit_long_computations(*f);
    calculator& calc = f->calc;
    const std::string name = "fuzzed";
    {
        std::ofstream out(program_path(calc, name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::array<int, CUSTOM_ARGUMENT_LIMIT> kinds{};
    std::string description;
    const int arguments = read_custom_function_header(calc, name, kinds, &description);
    if (arguments > CUSTOM_ARGUMENT_LIMIT) {
        std::abort();
    }
    calc.program.current.builtin = false;
    const int count = load_program(calc, name);
    if (count < 1) {
        if (count < 0 && calc.program.current.count != 0) {
            std::abort();  // a failed load leaves an empty program
        }
        return 0;
    }
    const std::string first = program_text(calc.program.current);
    for (int i = 0; i < calc.program.current.count; ++i) {
        (void)statement_display_text(calc.program.current, i, {});
    }
    if (!save_program(calc) || load_program(calc, name) != count || program_text(calc.program.current) != first) {
        std::abort();
    }
    keep_taps_pending(*f);
    if (start_user_program(calc)) {
        run_until_blocked(calc, 2000);
        if (program_running(calc)) {
            stop_program(calc);
        }
    }
    return 0;
}
