#pragma once
// Random expressions as key sequences, for comparing the evaluator's tiers:
// mostly real arithmetic, comparisons, logic and the scalar functions the
// fast tier runs, mixed with what it leaves to the full path (i, lists,
// calculus calls, stores that are not last). `pick(n)` gives a choice in
// 0 ... n-1 (a random generator in the tests, the input bytes when fuzzing).

#include <array>
#include <vector>

#include "expression/tables/key_codes.h"

namespace vexlor::testing {

namespace generator_keys {
inline constexpr std::array<key_code, 10> DIGITS{38, 33, 34, 35, 28, 29, 30, 23, 24, 25};
inline constexpr key_code POINT = 39, EXPONENT = 40, OPEN = 3, CLOSE = 4, COMMA = 20, NEG = 17;
inline constexpr key_code ANS = 41, PI = 117, E = 217, I = 120, OPEN_BRACE = 203, CLOSE_BRACE = 204;
inline constexpr key_code RECALL = 800, STORE = 900;
// a, b, x, y and the single letters A and B.
inline constexpr std::array<int, 6> VARIABLES{10, 11, 36, 37, 59, 60};
// Functions of one argument (each key opens its bracket).
inline constexpr std::array<key_code, 30> FUNCTIONS1{5,   6,   7,   11,  12,  14,  15,  19,  105, 106,
                                                     107, 108, 111, 112, 124, 167, 168, 174, 176, 177,
                                                     205, 206, 207, 305, 169, 170, 172, 486, 487, 488};
// Functions of two arguments.
inline constexpr std::array<key_code, 9> FUNCTIONS2{114, 400, 401, 403, 404, 405, 406, 407, 430};
// Binary operators: + - * / ^, x-th root, nPr, nCr, comparisons, AND, XOR, OR.
inline constexpr std::array<key_code, 17> BINARY{36,  37,  31,  32,  13,  113, 125, 175, 388,
                                                 389, 390, 391, 392, 393, 395, 396, 397};
// Postfix operators: squared, cube, factorial, invert, percent.
inline constexpr std::array<key_code, 5> POSTFIX{9, 115, 18, 8, 123};
// Calculus calls over x: Summ, fnInt, fnDeriv.
inline constexpr key_code SUMM = 479, FN_INT = 468, FN_DERIV = 477;
}  // namespace generator_keys

template <typename Pick>
class expression_generator {
public:
    explicit expression_generator(Pick& pick) : pick_(pick) {}

    std::vector<key_code> generate() {
        keys_.clear();
        calculus_ = 0;
        expression(0);
        if (pick_(6) == 0) {
            keys_.push_back(static_cast<key_code>(generator_keys::STORE + variable()));
        }
        return keys_;
    }

private:
    int variable() {
        return generator_keys::VARIABLES[static_cast<std::size_t>(
            pick_(static_cast<int>(generator_keys::VARIABLES.size())))];
    }

    template <std::size_t N>
    key_code one_of(const std::array<key_code, N>& keys) {
        return keys[static_cast<std::size_t>(pick_(static_cast<int>(N)))];
    }

    void number() {
        using namespace generator_keys;
        const int digits = 1 + pick_(3);
        for (int d = 0; d < digits; ++d) {
            keys_.push_back(one_of(DIGITS));
        }
        if (pick_(4) == 0) {
            keys_.push_back(POINT);
            keys_.push_back(one_of(DIGITS));
        }
        if (pick_(10) == 0) {
            keys_.push_back(EXPONENT);
            if (pick_(2) == 0) {
                keys_.push_back(NEG);
            }
            keys_.push_back(DIGITS[static_cast<std::size_t>(1 + pick_(3))]);
            keys_.push_back(one_of(DIGITS));
        }
    }

    void term(int depth) {
        using namespace generator_keys;
        const int choice = depth > 3 ? pick_(4) : pick_(20);
        switch (choice) {
            case 0:
                number();
                break;
            case 1:
            case 2:
            case 3:
                keys_.push_back(static_cast<key_code>(RECALL + variable()));
                break;
            case 4:
                keys_.push_back(one_of(std::array<key_code, 3>{ANS, PI, E}));
                break;
            case 5:
                keys_.push_back(NEG);
                term(depth + 1);
                break;
            case 6:
            case 7:
                keys_.push_back(OPEN);
                expression(depth + 1);
                keys_.push_back(CLOSE);
                break;
            case 8:
            case 9:
            case 10:
                keys_.push_back(one_of(FUNCTIONS1));
                expression(depth + 1);
                keys_.push_back(CLOSE);
                break;
            case 11:
            case 12:
                keys_.push_back(one_of(FUNCTIONS2));
                expression(depth + 1);
                keys_.push_back(COMMA);
                expression(depth + 1);
                keys_.push_back(CLOSE);
                break;
            case 13:
                term(depth + 1);
                keys_.push_back(one_of(POSTFIX));
                break;
            case 14:
                keys_.push_back(I);  // complex from here on
                break;
            case 15:
                keys_.push_back(OPEN_BRACE);  // a list: element by element
                term(depth + 1);
                keys_.push_back(COMMA);
                term(depth + 1);
                keys_.push_back(CLOSE_BRACE);
                break;
            case 16:
                calculus(depth);
                break;
            default:
                number();
                break;
        }
    }

    // Summ(f, x, 1, 3), fnInt(f, x, 0, 1) or fnDeriv(f, x, 1), one level deep.
    void calculus(int depth) {
        using namespace generator_keys;
        if (calculus_ > 0) {
            number();
            return;
        }
        ++calculus_;
        const int which = pick_(3);
        keys_.push_back(which == 0 ? SUMM : which == 1 ? FN_INT : FN_DERIV);
        expression(depth + 1);
        keys_.push_back(COMMA);
        keys_.push_back(static_cast<key_code>(RECALL + 59));
        keys_.push_back(COMMA);
        keys_.push_back(which == 1 ? DIGITS[0] : DIGITS[1]);
        if (which != 2) {
            keys_.push_back(COMMA);
            keys_.push_back(which == 0 ? DIGITS[3] : DIGITS[1]);
        }
        keys_.push_back(CLOSE);
        --calculus_;
    }

    void expression(int depth) {
        term(depth);
        const int more = depth > 2 ? pick_(2) : pick_(4);
        for (int k = 0; k < more; ++k) {
            if (pick_(8) != 0) {
                keys_.push_back(one_of(generator_keys::BINARY));
            }  // else implicit multiplication
            term(depth + 1);
        }
    }

    Pick& pick_;
    std::vector<key_code> keys_;
    int calculus_ = 0;
};

}  // namespace vexlor::testing
