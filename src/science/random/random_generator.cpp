/*
 * Produces uniform doubles from two multiplicative generators mixed through a shuffle table, and
 * seeds them from a number or the clock. A draw advances both generators, lets the previous output
 * choose a table slot, and refills that slot. Seeding only stores a value of 0 or less in seed1;
 * the next draw then rebuilds the second seed, the table and the last output from it, so nothing
 * of the old sequence remains.
 */
#include "science/random/random_generator.h"

#include <cstdint>

#include "core/calculator.h"
#include "core/errors.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

constexpr std::int64_t MODULUS_1 = 2147483563;
constexpr std::int64_t MULTIPLIER_1 = 40014;
constexpr std::int64_t MODULUS_2 = 2147483399;
constexpr std::int64_t MULTIPLIER_2 = 40692;
constexpr std::int32_t OUTPUT_RANGE = 2147483562;  // MODULUS_1 - 1
// The added 1 keeps the slot index at 31 or less: 32 * 67108862 = 2147483584 lies above the
// largest output.
constexpr std::int32_t TABLE_DIVISOR = 67108862;   // 1 + OUTPUT_RANGE / 32
constexpr int WARM_UP = RANDOM_TABLE_SIZE + 8;
constexpr double SCALE = 4.656613057391769e-10;  // 1 / MODULUS_1
constexpr double LARGEST = 0.99999988;           // 1 - 1.2e-7
constexpr double SEED_LIMIT = 268435455.0;

// s * a mod m for 0 < s < m; the product fits 64 bits, so no splitting trick
// is needed to stay exact.
std::int32_t advance(std::int32_t s, std::int64_t a, std::int64_t m) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(s) * a % m);
}

void initialise(random_state& g) {
    const std::int64_t start = -static_cast<std::int64_t>(g.seed1);
    // A seed of 0 becomes 1, since a multiplicative generator would stay at 0 for good.
    g.seed1 = static_cast<std::int32_t>(start < 1 ? 1 : start);
    g.seed2 = g.seed1;
    // The first 8 values are thrown away; the next 32 fill the table from slot 31 down to 0.
    for (int j = WARM_UP - 1; j >= 0; --j) {
        g.seed1 = advance(g.seed1, MULTIPLIER_1, MODULUS_1);
        if (j < RANDOM_TABLE_SIZE) {
            g.table[static_cast<std::size_t>(j)] = g.seed1;
        }
    }
    g.last_output = g.table[0];
}

}  // namespace

double random_uniform(random_state& g) {
    if (g.seed1 <= 0) {
        initialise(g);
    }
    g.seed1 = advance(g.seed1, MULTIPLIER_1, MODULUS_1);
    g.seed2 = advance(g.seed2, MULTIPLIER_2, MODULUS_2);
    const auto j = static_cast<std::size_t>(g.last_output / TABLE_DIVISOR);
    g.last_output = g.table[j] - g.seed2;
    g.table[j] = g.seed1;
    // The difference can be 0 or negative; one addition brings it back into 1 ... OUTPUT_RANGE.
    if (g.last_output < 1) {
        g.last_output += OUTPUT_RANGE;
    }
    const double u = SCALE * static_cast<double>(g.last_output);
    return u > LARGEST ? LARGEST : u;
}

double random_number(calculator& calc) { return random_uniform(calc.random); }

int random_seed_from(calculator& calc, double s) {
    if (s == 0.0) {
        const std::uint32_t ticks = calc.system().tick_count();
        const auto seconds = static_cast<std::uint32_t>(calc.system().now().second);
        const std::uint32_t bits = (ticks << 12U) | (seconds & 0xFFFU);
        return static_cast<std::int32_t>(bits);  // bit 19 of the ticks lands in the sign
    }
    // Needs s > 0, or the loop would not end; zero has left above and randSeed refuses negatives.
    // For s = 0.5 the product goes 5, 50, ... and stops at 50000000, as 500000000 passes the
    // limit.
    double product = s * 10.0;
    while (product * 10.0 < SEED_LIMIT) {
        product *= 10.0;
    }
    return static_cast<int>(product);
}

double randSeed(calculator& calc, double s) {
    if (!(s >= 0.0 && s < 1.0)) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    random_state& g = calc.random;
    const int q = random_seed_from(calc, s);
    if (q >= 0) {
        g.seed1 = -q;
    }
    random_uniform(g);
    const double result = random_uniform(g);
    // Seeding again and spending one draw puts the generator just before the draw that gave the
    // result.
    if (q >= 0) {
        g.seed1 = -q;
    }
    random_uniform(g);
    return result;
}

void seed_random_at_start(calculator& calc) { randSeed(calc, 0.0); }

}  // namespace vexlor
