// The evaluator's two tiers against each other: two calculators, one on the
// fast tier and one on the full path alone, given the same settings, values
// and evaluations, must give the same value bits, the same error (kind,
// message, info), the same Ans and the same memory. A difference aborts.
//
// The input: a header of 8 bytes, then the expression.
//   0  the form of the rest: % 3 = 0 text in the batch front end's syntax,
//      1 key codes of two bytes each (the low byte first), 2 choices for the
//      expression generator of the tests
//   1  angle unit, 2 complex format, 3 face (COMP, PLOT or PROG), 4 a plot
//      evaluation when odd
//   5-7  the values of x, y and A, each an index into a table of values
//      (integers, fractions, extremes, a complex and a negative zero)
// The expression runs once through the execute entry point and then twice
// as a compiled list, with x taking the next values of the table.
//
// Long computations are cut short by the budget of limit_long_computations;
// a run that was canceled may end at another point on each tier (the fast
// tier looks at the clock less often) and is not compared.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory.h"
#include "frontend/text_syntax/text_syntax.h"
#include "fuzz/fuzz_support.h"
#include "tests/expression/fast/expression_generator.h"
#include "tests/expression/fast/tier_comparison.h"

namespace vexlor::fuzz {
namespace {

constexpr std::size_t HEADER = 8;
constexpr std::size_t KEY_LIMIT = 200;
constexpr int INDEX_X = 59, INDEX_Y = 60, INDEX_A = 10;
constexpr std::array<calc_face, 3> FACES{COMP_MODE, PLOT_MODE, PROG_MODE};

calc_value table_value(std::uint8_t i) {
    constexpr std::array<double, 16> SPECIAL{
        0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 90.0, 1e300, -1e300, 1e-310, 3.141592653589793, 1e15, 170.0, -2.5, 1e-15, 45.0};
    if (i < SPECIAL.size()) {
        return real_value(SPECIAL[i]);
    }
    if (i == 16) {
        return {1.0, 2.0};
    }
    if (i < 128) {
        return real_value(static_cast<double>(i) - 70.0);  // -53 ... 57
    }
    return real_value((static_cast<double>(i) - 192.0) / 16.0);  // -4 ... 3.94
}

std::vector<key_code> keys_of(calculator& calc, std::uint8_t form, input_reader& in) {
    std::vector<key_code> keys;
    switch (form % 3) {
        case 0: {
            const auto rest = in.rest();
            const text_reading r =
                read_text(calc, std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
            if (r.ok) {
                keys = r.keys;
            }
            break;
        }
        case 1:
            while (!in.done() && keys.size() < KEY_LIMIT) {
                keys.push_back(in.word());
            }
            break;
        default: {
            auto pick = [&in](int n) { return static_cast<int>(in.byte()) % n; };
            testing::expression_generator<decltype(pick)> generator(pick);
            keys = generator.generate();
            break;
        }
    }
    return keys;
}

bool canceled(const testing::tier_outcome& o) {
    return o.errors.error_pending && o.errors.last_kind == ERR_OPERATION_CANCELED;
}

// The same evaluation in both calculators; aborts on a difference. Returns
// false when either was canceled: the two may then differ from here on.
bool compare(fuzz_calculator& full_f, fuzz_calculator& fast_f, std::span<const key_code> keys,
             const operation_list* full_list, const operation_list* fast_list, bool for_plot) {
    keep_taps_pending(full_f);
    keep_taps_pending(fast_f);
    const bool compiled = full_list != nullptr;
    const testing::tier_outcome full =
        testing::evaluate_in(full_f.calc, keys, compiled ? full_list : nullptr, for_plot);
    const testing::tier_outcome fast =
        testing::evaluate_in(fast_f.calc, keys, compiled ? fast_list : nullptr, for_plot);
    if (canceled(full) || canceled(fast)) {
        return false;
    }
    const std::string difference = testing::tier_difference(full, fast);
    if (!difference.empty()) {
        std::fprintf(stderr, "the tiers differ: %s\nkeys:", difference.c_str());
        for (const key_code k : keys) {
            std::fprintf(stderr, " %d", static_cast<int>(k));
        }
        std::fprintf(stderr, "\n%s\n", compiled ? "as a compiled list" : "through the execute entry point");
        std::abort();
    }
    return true;
}

// The settings and values of the header, in one calculator.
void set_up(calculator& calc, const std::array<std::uint8_t, HEADER>& h) {
    calc.settings.angle = static_cast<angle_unit>(h[1] % 3);
    calc.settings.complex = static_cast<complex_format>(h[2] % 3);
    calc.settings.face = FACES[h[3] % FACES.size()];
    memory_store(calc, INDEX_X, table_value(h[5]));
    memory_store(calc, INDEX_Y, table_value(h[6]));
    memory_store(calc, INDEX_A, table_value(h[7]));
}

}  // namespace
}  // namespace vexlor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    if (size < HEADER) {
        return 0;
    }
    input_reader in({data, size});
    std::array<std::uint8_t, HEADER> h{};
    for (std::uint8_t& b : h) {
        b = in.byte();
    }
    const auto fast = started_calculator();
    const auto full = second_calculator();
    full->calc.expression.fast.enabled = false;
    fast->calc.expression.fast.lower_at_first_run = true;
    for (fuzz_calculator* f : {fast.get(), full.get()}) {
        limit_long_computations(*f);
        set_up(f->calc, h);
    }
    const std::vector<key_code> keys = keys_of(fast->calc, h[0], in);
    if (keys.empty()) {
        return 0;
    }
    const bool for_plot = h[4] % 2 == 1;
    if (!compare(*full, *fast, keys, nullptr, nullptr, for_plot)) {
        return 0;
    }
    operation_list full_list;
    operation_list fast_list;
    compile_key_sequence(full->calc, keys, full_list);
    compile_key_sequence(fast->calc, keys, fast_list);
    std::uint8_t x = h[5];
    for (int pass = 0; pass < 2; ++pass) {
        ++x;
        memory_store(full->calc, INDEX_X, table_value(x));
        memory_store(fast->calc, INDEX_X, table_value(x));
        if (!compare(*full, *fast, keys, &full_list, &fast_list, for_plot)) {
            return 0;
        }
    }
    return 0;
}
