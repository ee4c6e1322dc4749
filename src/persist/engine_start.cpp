/*
 * Runs five preparation steps in a fixed order on the one calculator passed in, keeping no state
 * of its own and returning no result.
 */
#include "persist/engine_start.h"

#include "core/calculator.h"
#include "core/plot_settings.h"
#include "core/unit_table.h"
#include "expression/tables/operator_table_check.h"
#include "program/custom/program_engine.h"
#include "science/random/random_generator.h"

namespace vexlor {

void start_engine(calculator& calc) {
    prepare_operator_tables(calc);
    seed_random_at_start(calc);
    load_builtin_units(calc);
    init_plot(calc);
    install_program_engine(calc);
}

}  // namespace vexlor
