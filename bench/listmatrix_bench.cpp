// The list and matrix routines on the largest data the limits allow: lists
// of 999 rows and 30 by 30 matrices, called directly as the dispatch calls
// them (the result is left in the routine's result record).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <random>

#include "bench/bench_support.h"
#include "core/errors.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/list/list_functions.h"
#include "listmatrix/list/list_record.h"
#include "listmatrix/matrix/matrix_functions.h"
#include "listmatrix/matrix/matrix_record.h"

namespace vexlor::bench {
namespace {

constexpr int LIST_A = 0;    // {A}
constexpr int MATRIX_A = 0;  // [A]
constexpr int MATRIX_B = 1;  // [B]

// Writes real values straight into the list's record, with a fixed seed so that each run sees the
// same rows. last_row is an index, not a count: 999 rows store 998. Nothing here checks rows
// against the room in the record.
void fill_list(calculator& calc, int index, int rows) {
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    list_var& l = calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)];
    for (int i = 0; i < rows; ++i) {
        l.elements[static_cast<std::size_t>(i)] = {value(gen), 0.0};
    }
    l.last_row = rows - 1;
    l.defined = true;
}

// A well-conditioned n by n matrix: random entries with a heavy diagonal;
// `symmetric` mirrors the lower triangle.
void fill_matrix(calculator& calc, int index, int n, bool symmetric, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    matrix_var& m = calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(index)];
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Row j is complete before row i when j < i, so the mirrored entry already exists.
            // Adding n to the diagonal makes it dominant: for n = 30 it is at least 29, while the
            // other 29 entries of the row add up to at most 29 in magnitude.
            const double v = (symmetric && j < i) ? m.elements[static_cast<std::size_t>(j * MATRIX_STRIDE + i)]
                                                  : value(gen) + (i == j ? n : 0.0);
            // Rows lie MATRIX_STRIDE apart whatever n is, so a smaller matrix does not sit packed
            // together in memory.
            m.elements[static_cast<std::size_t>(i * MATRIX_STRIDE + j)] = v;
        }
    }
    m.last_row = n - 1;
    m.last_col = n - 1;
    m.defined = true;
}

// Runs the step once untimed and skips the benchmark if that leaves an error pending. The timed
// loop does not look at errors, so the step has to do the same work on every turn.
template <typename Step>
void run_checked(benchmark::State& state, calculator& calc, Step step) {
    step();
    if (error_pending(calc)) {
        state.SkipWithError(error_text(calc).c_str());
        return;
    }
    for (auto _ : state) {
        step();
        // Makes the compiler treat memory as read here, so results that a routine leaves in the
        // calculator are really written on each turn.
        benchmark::ClobberMemory();
    }
}

// The calculator is built and its list filled before the timing starts, so only the routine itself
// is measured. Any routine that takes a list index can be passed in.
void list_routine(benchmark::State& state, void (*routine)(calculator&, int), int rows) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_list(calc, LIST_A, rows);
    run_checked(state, calc, [&] { routine(calc, LIST_A); });
}

// Eight distinct values over 999 rows: most rows tie, as in rounded data.
void fill_tied_list(calculator& calc, int index, int rows) {
    std::mt19937 gen(54321);
    list_var& l = calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)];
    for (int i = 0; i < rows; ++i) {
        // The remainder runs from 0 to 7, so each value turns up in about 125 of the 999 rows.
        l.elements[static_cast<std::size_t>(i)] = {static_cast<double>(gen() % 8), 0.0};
    }
    l.last_row = rows - 1;
    l.defined = true;
}

void tied_list_routine(benchmark::State& state, void (*routine)(calculator&, int)) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_tied_list(calc, LIST_A, LIST_MAX_ROWS);
    run_checked(state, calc, [&] { routine(calc, LIST_A); });
}

// The floor a sort is measured against: std::sort of the same 999 keys.
void native_sort(benchmark::State& state) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_list(calc, LIST_A, LIST_MAX_ROWS);
    const list_var& l = calc.listmatrix.lists.list_vars[LIST_A];
    std::array<double, LIST_ROOM> keys{};
    for (auto _ : state) {
        // std::sort works in place, so the keys are copied afresh on every turn; otherwise each
        // turn after the first would sort keys already in order. The copying is part of the
        // measured time.
        for (int i = 0; i < LIST_MAX_ROWS; ++i) {
            keys[static_cast<std::size_t>(i)] = l.elements[static_cast<std::size_t>(i)].re;
        }
        // The array has LIST_ROOM places, but only the first LIST_MAX_ROWS hold keys, so the end
        // is given explicitly.
        std::sort(keys.begin(), keys.begin() + LIST_MAX_ROWS);
        benchmark::ClobberMemory();
    }
}

void list_median(benchmark::State& state) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_list(calc, LIST_A, LIST_MAX_ROWS);
    // The median comes back as a return value, so it is handed to DoNotOptimize to keep the call
    // from being dropped as unused.
    run_checked(state, calc, [&] { benchmark::DoNotOptimize(list_median(calc, LIST_A)); });
}

// The symmetric flag shapes only the input, so one routine can be timed on both kinds of matrix.
void matrix_routine(benchmark::State& state, void (*routine)(calculator&, int), bool symmetric) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_matrix(calc, MATRIX_A, MATRIX_MAX_SIZE, symmetric, 777);
    run_checked(state, calc, [&] { routine(calc, MATRIX_A); });
}

void matrix_product(benchmark::State& state) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_matrix(calc, MATRIX_A, MATRIX_MAX_SIZE, false, 777);
    // Another seed makes the second factor differ from the first.
    fill_matrix(calc, MATRIX_B, MATRIX_MAX_SIZE, false, 778);
    run_checked(state, calc, [&] { matrix_multiply(calc, MATRIX_A, MATRIX_B); });
}

void matrix_determinant(benchmark::State& state) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_matrix(calc, MATRIX_A, MATRIX_MAX_SIZE, false, 777);
    run_checked(state, calc, [&] { benchmark::DoNotOptimize(matrix_det(calc, MATRIX_A)); });
}

}  // namespace
}  // namespace vexlor::bench

int main(int argc, char** argv) {
    using namespace vexlor;
    using namespace vexlor::bench;
    // The sizes in the names below are plain text, while the data takes its size from the
    // constants, so a changed limit means changing the names as well.
    const auto us = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("list/sortA/999", list_routine, list_sort_ascending, LIST_MAX_ROWS)->Unit(us);
    benchmark::RegisterBenchmark("list/sortD/999", list_routine, list_sort_descending, LIST_MAX_ROWS)->Unit(us);
    benchmark::RegisterBenchmark("list/sortKeyInit/999", list_routine, list_sort_key_init, LIST_MAX_ROWS)->Unit(us);
    benchmark::RegisterBenchmark("list/sortA/999_tied", tied_list_routine, list_sort_ascending)->Unit(us);
    benchmark::RegisterBenchmark("list/listMedian/999", list_median)->Unit(us);
    benchmark::RegisterBenchmark("native/std_sort/999", native_sort)->Unit(us);
    // 512 is a power of two and 999 is 27 times 37, so the two DFT runs show whether the time
    // depends on the factors of the length as well as on the length.
    benchmark::RegisterBenchmark("list/DFT/512", list_routine, list_dft, 512)->Unit(us);
    benchmark::RegisterBenchmark("list/DFT/999", list_routine, list_dft, LIST_MAX_ROWS)->Unit(us);
    benchmark::RegisterBenchmark("matrix/product/30x30", matrix_product)->Unit(us);
    benchmark::RegisterBenchmark("matrix/inverse/30x30", matrix_routine, matrix_inverse, false)->Unit(us);
    benchmark::RegisterBenchmark("matrix/Det/30x30", matrix_determinant)->Unit(us);
    benchmark::RegisterBenchmark("matrix/SVD_values/30x30", matrix_routine, matrix_svl, false)->Unit(us);
    benchmark::RegisterBenchmark("matrix/SVD_U/30x30", matrix_routine, matrix_svd_u, false)->Unit(us);
    // The same eigenvalue routine is registered twice, first on a symmetric matrix and then on a
    // general one.
    benchmark::RegisterBenchmark("matrix/eigenVal_symmetric/30x30", matrix_routine, matrix_eigenvalues, true)->Unit(us);
    benchmark::RegisterBenchmark("matrix/eigenVal_general/30x30", matrix_routine, matrix_eigenvalues, false)->Unit(us);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
