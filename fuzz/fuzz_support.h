#pragma once
// What the fuzz targets share: a calculator in its first-start state on the
// scripted platform (a fresh one per input, so that a finding reproduces from
// its input alone) and a reader that takes the input apart byte by byte.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "core/calculator.h"
#include "platform/scripted/scripted_platform.h"

namespace vexlor::fuzz {

// The data folder of this fuzzing process, made at its first use in the
// temporary folder and removed with everything in it when the process ends
// normally.
const std::filesystem::path& fuzz_folder();

struct fuzz_calculator {
    scripted_platform sys{fuzz_folder() / "user", fuzz_folder() / "app"};
    calculator calc{sys};
};

// A calculator after start_engine. Its tables are large (close to 1 MB), so
// every input's calculator is built afresh in the same memory instead of a
// new allocation each time: one at a time, released with the handle.
struct calculator_release {
    void operator()(fuzz_calculator* f) const { f->~fuzz_calculator(); }
};
using calculator_handle = std::unique_ptr<fuzz_calculator, calculator_release>;
calculator_handle started_calculator();

// A second calculator beside the one of started_calculator (for a target
// that runs two in step), in memory of its own, after the same steps of
// start_engine; call started_calculator first.
calculator_handle second_calculator();

// Long computations are legitimate (fnMin inside fnMin ...), so every input
// gets a budget: the scripted clock moves 1 ms per reading, the evaluator
// then looks for a cancel about every 500 operations, and a pending tap
// counts as the cancel button once 200 looks have been made, about 100 000
// operations in all. Call keep_taps_pending before each evaluation.
void limit_long_computations(fuzz_calculator& f);
void keep_taps_pending(fuzz_calculator& f);

// Reads an input front to back; past its end every read gives 0.
class input_reader {
public:
    explicit input_reader(std::span<const std::uint8_t> data) : data_(data) {}
    [[nodiscard]] bool done() const { return position_ >= data_.size(); }
    [[nodiscard]] std::size_t left() const { return data_.size() - position_; }
    std::uint8_t byte() { return done() ? 0 : data_[position_++]; }
    // Two bytes, the low one first.
    std::uint16_t word() {
        const auto low = byte();
        return static_cast<std::uint16_t>(low | (byte() << 8));
    }
    // The rest of the input.
    std::span<const std::uint8_t> rest() {
        const auto r = data_.subspan(position_);
        position_ = data_.size();
        return r;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

}  // namespace vexlor::fuzz
