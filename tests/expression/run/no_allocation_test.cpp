// Running a compiled operation list allocates nothing. This file replaces
// the global operator new and delete of the test program and counts the
// allocations made while `counting` is on.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/errors.h"
#include "core/memory.h"
#include "expression/run/evaluator.h"
#include "expression/run/execute.h"
#include "expression_keys.h"
#include "support/test_support.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t n) {
    if (counting.load()) {
        allocations.fetch_add(1);
    }
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace vexlor {
namespace {

using namespace testing::keys;

TEST(NoAllocation, RunningACompiledListAllocatesNothing) {
    auto t = std::make_unique<testing::test_calculator>();
    calculator& calc = t->calc;
    memory_store(calc, 10, {1.0, 2.0});
    const std::vector<std::vector<key_code>> expressions = {
        {K2, PLUS, K3, TIMES, K4},
        {K1, DIVIDE, OPEN, RECALL_A, MINUS, K1, CLOSE, PLUS, K2, OPEN, K3, CLOSE, STORE_X},
        {FMOD, K7, COMMA, K3, CLOSE},  // no rule yet: an error on the way out
        {K1, DIVIDE, K0},
        {RECALL_A},
        // The fast tier: lowered at the first run, run from its cache after.
        {SIN, RECALL_X, CLOSE, DIVIDE, RECALL_X},
        {RECALL_X, POWER, K2, TIMES, OPEN, RECALL_X, MINUS, K1, CLOSE, STORE_A},
        {SUMM, RECALL_X, POWER, K2, COMMA, RECALL_X, COMMA, K1, COMMA, K3, CLOSE},
    };
    for (const auto& keys : expressions) {
        operation_list list;
        testing::compile_list(calc, keys, list);
        counting = true;
        for (const bool for_plot : {false, false, true}) {
            begin_evaluation(calc);
            run_evaluation(calc, list, for_plot);
        }
        counting = false;
        EXPECT_EQ(allocations.load(), 0);
    }
    // Compiling and parsing allocate nothing either.
    const std::vector<key_code> keys = {K2, SIN, K1, PLUS, K2, CLOSE, TIMES, K3};
    counting = true;
    testing::execute(calc, keys);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace vexlor
