#pragma once
// A storm of random input over the whole calculator: taps on the buttons of
// whatever face is showing, taps anywhere (off the face too), desktop keys
// with any modifiers, pastes of random text and switches to a random face, with a paint now and then, on
// the desktop program's shell and the scripted platform. Dialogs that open
// are cancelled, questions answered No, and a long computation is canceled
// after a budget of cancel looks, so every event ends. After each event the
// state must be whole: the entry line within its limits and its cursor on
// it, every list within 0-999 rows, a face the calculator knows.

#include <cstdint>
#include <string>

namespace vexlor::testing {

struct storm_report {
    std::uint64_t events = 0;
    std::uint64_t button_taps = 0;
    std::uint64_t stray_taps = 0;
    std::uint64_t keys = 0;
    std::uint64_t pastes = 0;
    std::uint64_t face_switches = 0;
    std::uint64_t boxes = 0;
    std::uint64_t unexpected_errors = 0;  // "Unexpected Error" boxes and result lines
    std::uint64_t dialogs = 0;
    std::uint64_t canceled = 0;    // events whose computation was canceled by the budget
    std::uint64_t faces_seen = 0;  // a bit per face shown
    std::string failure;           // the first broken rule, with the event number; empty when none
};

// Runs `events` random events from `seed`; stops at the first broken rule.
storm_report run_tap_storm(std::uint64_t events, std::uint64_t seed);

// One line of figures for people.
std::string describe(const storm_report& r);

}  // namespace vexlor::testing
