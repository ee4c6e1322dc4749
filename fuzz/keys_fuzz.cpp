// Arbitrary key-code sequences typed into the entry line and executed, with
// the settings changed between entries.
//
// The input is a series of steps. Each step starts with an action byte a:
//   a % 8 = 0-2  type n keys, then the execute key
//           3    type n keys, move the cursor left (a / 8) % 8 times, delete
//                a key, then execute
//           4    type n keys, then AC
//           5    recall history entry (a / 8) and execute it
//           6    execute n keys directly (no entry line, so no 100-key limit)
//           7    change the settings with the next three bytes
// followed (actions 0-4 and 6) by a count byte n and n key codes of two bytes
// each, the low byte first. Every 16-bit value is a possible key code.
//
// Long computations are cut short by the budget of limit_long_computations.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/settings.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/entry_execute.h"
#include "expression/entry/entry_history.h"
#include "expression/run/execute.h"
#include "fuzz/fuzz_support.h"

namespace vexlor::fuzz {
namespace {

constexpr int STEP_LIMIT = 24;

void change_settings(calculator& calc, input_reader& in) {
    const std::uint8_t a = in.byte();
    const std::uint8_t b = in.byte();
    const std::uint8_t c = in.byte();
    settings_state& s = calc.settings;
    s.angle = static_cast<angle_unit>(a % 3);
    s.format = static_cast<number_format>((a / 3) % 4);
    s.complex = static_cast<complex_format>((a / 12) % 3);
    s.mark = static_cast<decimal_mark>((a / 36) % 2);
    s.face = static_cast<calc_face>(b % FACE_COUNT);
    s.bits = static_cast<word_size>((b / 8) % 3);
    s.base = static_cast<number_base>((b / 24) % 4);
    s.decimal_digits = c % 11;
    s.stats_var = static_cast<stats_vars>((c / 11) % 2);
    s.regression = static_cast<regression_model>((c / 22) % 4);
}

std::vector<key_code> read_keys(input_reader& in) {
    const std::size_t n = in.byte();
    std::vector<key_code> keys;
    keys.reserve(n);
    for (std::size_t i = 0; i < n && !in.done(); ++i) {
        keys.push_back(in.word());
    }
    return keys;
}

void type_keys(calculator& calc, const std::vector<key_code>& keys) {
    for (const key_code k : keys) {
        insert_key(calc, k);
    }
}

}  // namespace
}  // namespace vexlor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    const auto f = started_calculator();
    calculator& calc = f->calc;
    limit_long_computations(*f);
    input_reader in({data, size});
    for (int step = 0; step < STEP_LIMIT && !in.done(); ++step) {
        keep_taps_pending(*f);
        const std::uint8_t action = in.byte();
        switch (action % 8) {
            case 3: {
                type_keys(calc, read_keys(in));
                for (int i = 0; i < (action / 8) % 8; ++i) {
                    cursor_left(calc);
                }
                delete_key(calc);
                execute_entry(calc);
                break;
            }
            case 4:
                type_keys(calc, read_keys(in));
                clear_entry_line(calc);
                break;
            case 5:
                recall_history_entry(calc, action / 8);
                execute_entry(calc);
                break;
            case 6:
                execute_key_sequence(calc, read_keys(in));
                break;
            case 7:
                change_settings(calc, in);
                break;
            default:
                type_keys(calc, read_keys(in));
                execute_entry(calc);
                break;
        }
        f->sys.boxes.clear();
    }
    return 0;
}
