/*
 * Brackets a computation with a save and a test of the floating-point exception flags. The guard
 * from begin_fp_protection carries the earlier flags to one of the two end functions, which share
 * end_watch and differ in whether a fault becomes a calculator error.
 */
#include "format/fp_protection.h"

#include "core/calculator.h"
#include "core/errors.h"

namespace vexlor {

namespace {
constexpr int WATCHED_FLAGS = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
}

fp_protection begin_fp_protection() {
    fp_protection guard;
    guard.were_set = std::fetestexcept(WATCHED_FLAGS);
    if (guard.were_set != 0) {
        std::fegetexceptflag(&guard.saved, WATCHED_FLAGS);
        std::feclearexcept(WATCHED_FLAGS);
    }
    return guard;
}

namespace {

int end_watch(const fp_protection& guard) {
    const int raised = std::fetestexcept(WATCHED_FLAGS);
    if (raised != 0) {
        std::feclearexcept(WATCHED_FLAGS);
    }
    // This must follow the clearing above, or the step's own flags would be lost from view only by
    // chance; with none set at entry, clearing alone brings back the entry state.
    if (guard.were_set != 0) {
        std::fesetexceptflag(&guard.saved, WATCHED_FLAGS);
    }
    return raised;
}

}  // namespace

bool end_fp_watch(const fp_protection& guard) { return end_watch(guard) != 0; }

bool end_fp_protection(calculator& calc, const fp_protection& guard, std::source_location where) {
    const int raised = end_watch(guard);
    if (raised == 0) {
        return false;
    }
    // Several flags can be set at once: 1/0 followed by infinity minus infinity sets two, and is
    // reported as a division by zero.
    if ((raised & FE_DIVBYZERO) != 0) {
        raise_error(calc, ERR_DIVISION_BY_ZERO, where);
    } else if ((raised & FE_OVERFLOW) != 0) {
        raise_error(calc, ERR_OVERFLOW, where);
    } else {
        raise_error(calc, ERR_DOMAIN, where);
    }
    return true;
}

}  // namespace vexlor
