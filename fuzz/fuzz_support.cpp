#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <new>
#include <string>

#include "core/plot_settings.h"
#include "core/unit_table.h"
#include "persist/engine_start.h"
#include "science/random/random_generator.h"

namespace vexlor::fuzz {

const std::filesystem::path& fuzz_folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return std::filesystem::temp_directory_path();
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

namespace {
constexpr int CANCEL_LOOK_BUDGET = 200;
// Each look but every tenth takes a tap, so there are always more than the
// budget needs.
constexpr std::size_t PENDING_TAPS = static_cast<std::size_t>(CANCEL_LOOK_BUDGET) + 16;

bool budget_spent(const calculator& calc, face_point) { return calc.cancel.calls >= CANCEL_LOOK_BUDGET; }
}  // namespace

void limit_long_computations(fuzz_calculator& f) {
    f.sys.set_tick_step(1);
    f.calc.cancel.is_cancel_tap = budget_spent;
}

void keep_taps_pending(fuzz_calculator& f) {
    while (f.sys.pending_presses() < PENDING_TAPS) {
        f.sys.queue_press({10, 10});
    }
}

namespace {

// The start_engine steps after the first calculator's table check.
void start_without_table_check(fuzz_calculator& f) {
    seed_random_at_start(f.calc);
    load_builtin_units(f.calc);
    init_plot(f.calc);
    f.sys.boxes.clear();
}

}  // namespace

calculator_handle second_calculator() {
    static void* const storage = ::operator new (sizeof(fuzz_calculator), std::align_val_t{alignof(fuzz_calculator)});
    calculator_handle f(new (storage) fuzz_calculator());
    start_without_table_check(*f);
    return f;
}

calculator_handle started_calculator() {
    static void* const storage = ::operator new (sizeof(fuzz_calculator), std::align_val_t{alignof(fuzz_calculator)});
    calculator_handle f(new (storage) fuzz_calculator());
    // The check of the constant operator tables changes nothing and costs
    // more than most inputs, so only the first calculator of the process
    // makes it; the others take the rest of start_engine's steps.
    bool started = false;
    static const bool tables_checked = [&] {
        start_engine(f->calc);
        started = true;
        return true;
    }();
    if (tables_checked && !started) {
        seed_random_at_start(f->calc);
        load_builtin_units(f->calc);
        init_plot(f->calc);
    }
    f->sys.boxes.clear();
    return f;
}

}  // namespace vexlor::fuzz
