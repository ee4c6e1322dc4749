/*
 * Builds a calculator on a benchmark platform in a scratch folder, takes it down again in the
 * reverse order, and turns text into keys, dispatches into pass counts and pending errors into
 * messages.
 */
#include "bench/bench_support.h"

#include <unistd.h>

#include <string>

#include "core/errors.h"
#include "expression/tables/operator_facts.h"
#include "frontend/text_syntax/text_syntax.h"
#include "persist/engine_start.h"

namespace vexlor::bench {

bench_calculator::bench_calculator() {
    // mkdtemp overwrites the six X in place, so it needs a writable string and not a constant.
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
        folder_ = pattern;
    } else {
        folder_ = std::filesystem::temp_directory_path();
    }
    sys_ = std::make_unique<bench_platform>(folder_);
    calc_ = std::make_unique<calculator>(*sys_);
    start_engine(*calc_);
}

bench_calculator::~bench_calculator() {
    // The calculator was built on the platform, so it goes first.
    calc_.reset();
    sys_.reset();
    // When mkdtemp failed, the folder is the shared temporary folder, which must not be deleted.
    if (folder_ != std::filesystem::temp_directory_path()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::vector<key_code> keys_of(calculator& calc, std::string_view text, std::string& problem) {
    const text_reading r = read_text(calc, text);
    if (!r.ok) {
        problem = input_error_text(r) + " in \"" + std::string(text) + "\"";
        return {};
    }
    return r.keys;
}

dispatch_outcome count_passes(calculator& calc, const operation& op, bool for_plot) {
    if (opcode_kind(op.opcode) == OPK_EXPR_ARG) {
        // The cast is valid only for a calculator whose platform is a bench_platform.
        ++static_cast<bench_platform&>(calc.system()).calculus_passes;
    }
    return dispatch_operation(calc, op, for_plot);
}

std::string error_text(calculator& calc) {
    if (!error_pending(calc)) {
        return {};
    }
    return std::string(error_message(calc.errors.last_kind));
}

}  // namespace vexlor::bench
