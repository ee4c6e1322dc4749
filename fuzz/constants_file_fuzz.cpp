// The user constants file on arbitrary contents: read at start-up as a later
// start reads it (size limit, the reader, the fall-back to the built-in
// constants, the sort), then written back and read again, which must give
// the same list.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/file_io.h"
#include "fuzz/fuzz_support.h"
#include "tools/constants/constants_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    const auto f = started_calculator();
    calculator& calc = f->calc;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (replace_file(constants_file_path(calc), text) != file_result::OK) {
        return 0;
    }
    load_constants(calc, false);
    if (calc.units.constant_count <= 0 || calc.units.constant_count > MAX_CONSTANTS) {
        std::abort();  // the list is never left empty or overfull
    }
    const unit_tables first = calc.units;
    if (!save_constants(calc)) {
        return 0;
    }
    load_constants(calc, false);
    if (calc.units.constant_count != first.constant_count) {
        std::abort();
    }
    for (int i = 0; i < first.constant_count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!(calc.units.constants[k].name == first.constants[k].name) ||
            !(calc.units.constants[k].value == first.constants[k].value)) {
            std::abort();
        }
    }
    return 0;
}
