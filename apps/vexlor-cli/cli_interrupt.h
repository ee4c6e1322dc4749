#pragma once
// Stopping a long computation of the batch front end. The interrupt key
// (SIGINT) and the time limit are cancel requests to the calculator's cancel
// poll, so a line that runs too long ends with "Operation Canceled" and the
// session goes on:
//   - SIGINT while a line runs cancels that line; a second SIGINT within a
//     second of the first ends the program, as does a SIGINT while no line
//     runs (the program then dies of SIGINT, as the shell expects);
//   - with a time limit, a line that runs longer than it is canceled.

#include <chrono>
#include <optional>

#include "platform/scripted/scripted_platform.h"

namespace vexlor::cli {

// Installs the SIGINT handler. Call once, before the first line.
void install_interrupt_handler();

// Connects the cancel poll of `sys` to the interrupt key and the time limit.
void connect_cancel_source(scripted_platform& sys);

// Brackets the running of one line: `limit` is the time limit, if any.
void begin_line(std::optional<std::chrono::duration<double>> limit);
void end_line();

}  // namespace vexlor::cli
