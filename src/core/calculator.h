#pragma once
// The one object that holds all mutable state of a calculator. Every
// subsystem keeps its record here; routines take the calculator (or just the
// records they need) by reference. There are no mutable globals, so two
// calculators in one process never see each other.
//
// Each record is plain data defined in its subsystem's folder; adding a
// subsystem's state means adding its record as a member below.

#include "core/cancel.h"
#include "core/error_state.h"
#include "core/frontend_hooks.h"
#include "core/settings.h"
#include "core/unit_table.h"
#include "frontend/keypad_state.h"
#include "listmatrix/listmatrix_state.h"
#include "science/random_state.h"
#include "stats/stats_data.h"

namespace vexlor {

class platform;

struct calculator {
    explicit calculator(platform& system_services) : sys_(&system_services) {}
    calculator(const calculator&) = delete;
    calculator& operator=(const calculator&) = delete;
    calculator(calculator&&) = delete;
    calculator& operator=(calculator&&) = delete;
    ~calculator() = default;

    // The system the calculator runs on (boxes, clock, title, files).
    [[nodiscard]] platform& system() const { return *sys_; }

    settings_state settings;
    error_state errors;
    cancel_state cancel;
    // Records of the other subsystems follow, one member each.
    listmatrix_state listmatrix;
    random_state random;
    stats_data stats;
    unit_tables units;
    frontend_hooks hooks;
    keypad_state keypad;

private:
    platform* sys_;
};

}  // namespace vexlor
