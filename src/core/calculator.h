#pragma once
// The one object that holds all mutable state of a calculator. Every
// subsystem keeps its record here; routines take the calculator (or just the
// records they need) by reference. There are no mutable globals, so two
// calculators in one process never see each other.
//
// Each record is plain data defined in its subsystem's folder; adding a
// subsystem's state means adding its record as a member below.

#include "core/cancel.h"
#include "core/drawing_canvas.h"
#include "core/error_state.h"
#include "core/frontend_hooks.h"
#include "core/memory.h"
#include "core/settings.h"
#include "core/unit_table.h"
#include "expression/calculus/calculus_state.h"
#include "expression/entry/entry_line.h"
#include "expression/run/expression_state.h"
#include "expression/run/function_store.h"
#include "frontend/catalog/catalog_state.h"
#include "frontend/keypad/keypad_state.h"
#include "frontend/prog/prog_editor_state.h"
#include "frontend/render/display_state.h"
#include "frontend/stats/stats_chart_state.h"
#include "listmatrix/listmatrix_state.h"
#include "plot/plot_state.h"
#include "program/program_state.h"
#include "science/random/random_state.h"
#include "stats/stats_data.h"
#include "tools/tools_state.h"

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
    frontend_hooks hooks;  // installed by the front end; empty without a window
    memory_state memory;
    // Records of the other subsystems follow, one member each.
    unit_tables units;  // unit conversions and scientific constants
    expression_state expression;
    function_store functions;  // plot functions and f1()..f9()
    keypad_state keypad;
    display_state display;  // display settings, the pictures, glyph and cell caches
    listmatrix_state listmatrix;
    random_state random;
    stats_data stats;
    entry_state entry;               // the entry line, its history and the result line
    calculus_state calculus;         // numerical-calculus routines, fnInt error estimate
    stats_chart_state stats_charts;  // histogram bins and the last scatter fit
    drawing_canvas drawing;          // what the drawing functions drew
    tools_state tools;               // the TVM values, the last conversion and constant chosen
    program_state program;           // the current program, its run and the program caches
    prog_editor_state prog_editor;   // the program editor's last dialog choices
    plot_state plot;                 // the plot bitmaps, trace record, evaluation and gesture
    catalog_state catalog;           // what the function, test and variable catalogs chose last

private:
    platform* sys_;
};

}  // namespace vexlor
