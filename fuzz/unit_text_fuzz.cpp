// The reader of the unit and constant text (the user constants file) on
// arbitrary text, after the built-in units as at start-up. Then every pair
// of neighbouring units is converted (under the floating-point protection,
// as the dispatch converts) and every constant's value typed into the entry
// line, as inserting a constant does.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "core/unit_table.h"
#include "core/unit_text_parser.h"
#include "expression/entry/entry_insert.h"
#include "expression/entry/entry_line.h"
#include "format/fp_protection.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    const auto f = started_calculator();
    calculator& calc = f->calc;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    parse_unit_text(calc, calc.units, text);
    for (int u = 0; u + 1 < UNIT_SLOTS; ++u) {
        clear_error(calc);
        const fp_protection guard = begin_fp_protection();
        (void)convert_units(calc, {1.5, -2.0}, u, u + 1);
        end_fp_protection(calc, guard);
    }
    for (int c = 0; c < calc.units.constant_count && c < MAX_CONSTANTS; ++c) {
        calc.entry.line.entry_done = true;  // each constant starts a new line
        insert_constant_string(calc, calc.units.constants[static_cast<std::size_t>(c)].value.view(), false);
    }
    return 0;
}
