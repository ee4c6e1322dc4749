/*
 * Keeps a stack of frames holding the old values of what each program level overwrites, so that
 * closing a level undoes its changes. Scalars are saved through the memory's write watch, which
 * has to follow the top frame; lists and matrices are saved by explicit calls made before the
 * write. Closing a frame only lowers frame_count, and its element stays in the vector for the next
 * push. A value outlives its level when its saved marks are cleared or its saved copies
 * overwritten.
 */
#include "program/run/variable_frames.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/calculator.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

// Null when no frame is open. The pointer is good only until a push enlarges the vector, which can
// move its elements.
variable_frame* top_frame(calculator& calc) {
    run_state& run = calc.program.run;
    return run.frame_count > 0 ? &run.frames[static_cast<std::size_t>(run.frame_count - 1)] : nullptr;
}

// The memory's write watch saves into the top frame.
void watch_top_frame(calculator& calc) {
    variable_frame* f = top_frame(calc);
    calc.memory.watch = f != nullptr ? memory_watch{f->scalars.data(), &f->scalar_saved} : memory_watch{};
}

}  // namespace

void push_variable_frame(calculator& calc) {
    run_state& run = calc.program.run;
    if (run.frames.size() <= static_cast<std::size_t>(run.frame_count)) {
        run.frames.resize(static_cast<std::size_t>(run.frame_count) + 1);
    }
    variable_frame& f = run.frames[static_cast<std::size_t>(run.frame_count++)];
    // A reused element still holds copies from an earlier level; clearing the marks is enough,
    // since a copy is read only where its mark is set.
    f.scalar_saved.fill(0);
    f.matrix_saved.fill(false);
    f.list_saved.fill(false);
    // Has to follow the resize, which can move the frames and leave the watch pointing at old
    // storage.
    watch_top_frame(calc);
}

void pop_variable_frame(calculator& calc) {
    run_state& run = calc.program.run;
    if (run.frame_count <= 0) {
        return;
    }
    variable_frame& f = run.frames[static_cast<std::size_t>(--run.frame_count)];
    // Putting back is no change of the level below: it had these values.
    for (std::size_t w = 0; w < f.scalar_saved.size(); ++w) {
        // Visits just the set bits, lowest first: with 0b101 in word 1, i is 64 and then 66.
        for (std::uint64_t bits = f.scalar_saved[w]; bits != 0; bits &= bits - 1) {
            const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            calc.memory.values[i] = f.scalars[i];
        }
    }
    watch_top_frame(calc);
    for (int i = 0; i < FRAME_LIST_COUNT; ++i) {
        // A set mark implies an allocated copy, because saving allocates before it marks.
        if (f.list_saved[static_cast<std::size_t>(i)]) {
            copy_list(calc.listmatrix.lists.list_vars[static_cast<std::size_t>(i)],
                      *f.lists[static_cast<std::size_t>(i)]);
        }
    }
    for (int i = 0; i < FRAME_MATRIX_COUNT; ++i) {
        if (f.matrix_saved[static_cast<std::size_t>(i)]) {
            copy_matrix(calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(i)],
                        *f.matrices[static_cast<std::size_t>(i)]);
        }
    }
}

void pop_all_variable_frames(calculator& calc) {
    // Order matters where two levels saved the same variable: if the outer frame holds 1 and the
    // inner 2, memory gets 2 and then 1, the value from before both.
    while (calc.program.run.frame_count > 0) {
        pop_variable_frame(calc);
    }
}

void save_list_before_write(calculator& calc, int index) {
    variable_frame* f = top_frame(calc);
    // A second save in the same level would replace the old value with one the level itself wrote.
    if (f == nullptr || index < 0 || index >= FRAME_LIST_COUNT || f->list_saved[static_cast<std::size_t>(index)]) {
        return;
    }
    auto& copy = f->lists[static_cast<std::size_t>(index)];
    if (!copy) {
        copy = std::make_unique<list_var>();
    }
    copy_list(*copy, calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)]);
    f->list_saved[static_cast<std::size_t>(index)] = true;
}

void save_matrix_before_write(calculator& calc, int index) {
    variable_frame* f = top_frame(calc);
    if (f == nullptr || index < 0 || index >= FRAME_MATRIX_COUNT || f->matrix_saved[static_cast<std::size_t>(index)]) {
        return;
    }
    auto& copy = f->matrices[static_cast<std::size_t>(index)];
    if (!copy) {
        copy = std::make_unique<matrix_var>();
    }
    copy_matrix(*copy, calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(index)]);
    f->matrix_saved[static_cast<std::size_t>(index)] = true;
}

void make_list_global(calculator& calc, int index) {
    run_state& run = calc.program.run;
    if (index < 0 || index >= FRAME_LIST_COUNT) {
        return;
    }
    // Without the mark a pop skips this list; the copy stays allocated for reuse.
    for (int i = 0; i < run.frame_count; ++i) {
        run.frames[static_cast<std::size_t>(i)].list_saved[static_cast<std::size_t>(index)] = false;
    }
}

void make_matrix_global(calculator& calc, int index) {
    run_state& run = calc.program.run;
    if (index < 0 || index >= FRAME_MATRIX_COUNT) {
        return;
    }
    for (int i = 0; i < run.frame_count; ++i) {
        run.frames[static_cast<std::size_t>(i)].matrix_saved[static_cast<std::size_t>(index)] = false;
    }
}

void publish_variable(calculator& calc, int index) {
    run_state& run = calc.program.run;
    if (index < 0 || index >= MEMORY_SLOT_COUNT) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    const calc_value v = calc.memory.values[at];
    const std::uint64_t bit = std::uint64_t{1} << (at % 64);
    for (int i = 0; i < run.frame_count; ++i) {
        variable_frame& f = run.frames[static_cast<std::size_t>(i)];
        // The mark stays set, so each of these frames puts back v when it closes. Index 70 is bit
        // 6 of word 1.
        if ((f.scalar_saved[at / 64] & bit) != 0) {
            f.scalars[at] = v;
        }
    }
}

}  // namespace vexlor
