// The state file reader on arbitrary bytes: after the load every record is
// inside its limits, and saving what was loaded and loading that again gives
// the same file (the writer and the reader agree).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/calculator.h"
#include "fuzz/fuzz_support.h"
#include "persist/state_file.h"

namespace {

void check_limits(const vexlor::calculator& calc) {
    using namespace vexlor;
    const bool ok = calc.entry.line.count >= 0 && calc.entry.line.count <= ENTRY_KEY_LIMIT &&
                    calc.entry.line.cursor >= 0 && calc.entry.line.cursor <= calc.entry.line.count &&
                    calc.stats.n >= 0 && calc.stats.n <= STATS_MAX_POINTS && calc.entry.history.count >= 0 &&
                    calc.entry.history.count <= HISTORY_LIMIT;
    if (!ok) {
        std::abort();
    }
    for (const list_var& l : calc.listmatrix.lists.list_vars) {
        if (l.last_row < 0 || l.last_row >= LIST_MAX_ROWS) {
            std::abort();
        }
    }
    for (const matrix_var& m : calc.listmatrix.matrices.matrix_vars) {
        if (m.rows() > MATRIX_MAX_SIZE || m.cols() > MATRIX_MAX_SIZE) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    state_items all;
    all.fill(true);
    std::string saved;
    {
        // One fuzz calculator at a time: the first is released before the second.
        const auto first = started_calculator();
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        load_state_text(first->calc, text);
        check_limits(first->calc);
        saved = build_state_text(first->calc, all);
    }
    const auto second = started_calculator();
    load_state_text(second->calc, saved);
    check_limits(second->calc);
    if (build_state_text(second->calc, all) != saved) {
        std::abort();
    }
    return 0;
}
