// The long tap storm of `make soak`:
//   tap_storm_soak [EVENTS [SEED]]     (default 1000000 events, seed 1)
// prints its figures and the events per second, and fails when a rule of
// the state broke.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "shell/tap_storm.h"

int main(int argc, char** argv) {
    const std::uint64_t events = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const auto start = std::chrono::steady_clock::now();
    const vexlor::testing::storm_report r = vexlor::testing::run_tap_storm(events, seed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << vexlor::testing::describe(r) << '\n'
              << "seed " << seed << ", " << seconds << " s, " << static_cast<double>(r.events) / seconds
              << " events/s\n";
    return r.failure.empty() && r.events == events ? 0 : 1;
}
