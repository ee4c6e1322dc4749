#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "core/plot_settings.h"
#include "core/unit_table.h"
#include "persist/engine_start.h"
#include "science/random/random_generator.h"

namespace vexlor::fuzz {

namespace {

constexpr std::string_view FOLDER_PREFIX = "vexlor-fuzz-";

void remove_fuzz_folder() {
    const std::filesystem::path& folder = fuzz_folder();
    if (folder.filename().string().starts_with(FOLDER_PREFIX)) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}

}  // namespace

const std::filesystem::path& fuzz_folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(FOLDER_PREFIX) + "XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return std::filesystem::temp_directory_path();
        }
        return std::filesystem::path(pattern);
    }();
    // Registered once the path exists, so the handler runs before the path
    // is destroyed: every ordinary end of the process removes the folder.
    static const bool removed_at_exit = std::atexit(remove_fuzz_folder) == 0;
    (void)removed_at_exit;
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
