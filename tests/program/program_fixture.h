#pragma once
// What the program tests share: a started calculator, statements built in a
// line each (expressions in the text syntax), programs saved into the
// programs folder, and runs driven to their end with scripted inputs.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/entry_execute.h"
#include "frontend/text_syntax/text_syntax.h"
#include "persist/engine_start.h"
#include "program/format/program_files.h"
#include "program/format/program_text.h"
#include "program/run/interpreter.h"
#include "support/test_support.h"

namespace vexlor::testing {

// A statement of `code` with the fields a test sets.
struct st {
    program_statement s;
    explicit st(int code) { s.code = code; }
    st& text(std::string_view t) {
        s.text.chars.fill('\0');
        for (std::size_t i = 0; i < t.size() && i < statement_text::capacity; ++i) {
            s.text.chars[i] = t[i];
        }
        return *this;
    }
    st& a(int v) {
        s.operand_a = static_cast<std::int16_t>(v);
        return *this;
    }
    st& b(int v) {
        s.operand_b = static_cast<std::int16_t>(v);
        return *this;
    }
    st& cmp(int v) {
        s.compare = static_cast<std::int16_t>(v);
        return *this;
    }
    st& label(int v) {
        s.label = static_cast<std::int16_t>(v);
        return *this;
    }
    st& fn(int v) {
        s.function_index = static_cast<std::int16_t>(v);
        return *this;
    }
    st& pause() {
        s.pause = true;
        return *this;
    }
    st& keys(std::span<const key_code> k) {
        s.key_count = static_cast<int>(k.size());
        for (std::size_t i = 0; i < k.size(); ++i) {
            s.keys[i] = k[i];
        }
        return *this;
    }
};

// Memory variable numbers the tests use.
inline constexpr int VAR_A = 10;
inline constexpr int VAR_B = 11;
inline constexpr int VAR_C = 12;
inline constexpr int VAR_N = 23;
inline constexpr int VAR_S = 28;
inline constexpr int VAR_X = 59;
inline constexpr int VAR_Y = 60;

class program_test : public ::testing::Test {
protected:
    test_calculator t;
    calculator& calc = t.calc;
    scripted_platform& sys = t.sys;

    program_test() { start_engine(calc); }

    std::vector<key_code> keys_of(std::string_view text) {
        const text_reading r = read_text(calc, text);
        EXPECT_TRUE(r.ok) << text;
        return r.keys;
    }
    // An expression statement.
    st expr(std::string_view text) {
        const std::vector<key_code> k = keys_of(text);
        return std::move(st(ST_EXPRESS).keys(k));
    }
    // Makes the statements the current (custom) program `name`.
    void set_program(std::string_view name, std::initializer_list<st> statements) {
        program_record& p = calc.program.current;
        p = program_record{};
        p.name.assign(sys, name);
        for (const st& s : statements) {
            p.statements[static_cast<std::size_t>(p.count++)] = s.s;
        }
    }
    // Writes the statements to program `name`'s file.
    void save_as(std::string_view name, std::initializer_list<st> statements) {
        set_program(name, statements);
        ASSERT_TRUE(save_program(calc));
    }
    double var(int index) const { return calc.memory.values[static_cast<std::size_t>(index)].re; }
    void set_var(int index, double v) { calc.memory.values[static_cast<std::size_t>(index)] = {v, 0.0}; }

    // Runs the current program to its end; each prompt takes the next input
    // (as text). Returns the texts shown as OUTPUT, in order.
    std::vector<std::string> run(const std::vector<std::string_view>& inputs = {}, long long limit = 1'000'000) {
        sys.program_texts.clear();
        auto next = inputs.begin();
        EXPECT_TRUE(start_user_program(calc));
        while (run_until_blocked(calc, limit)) {
            if (program_paused(calc)) {
                resume_after_pause(calc, false);
                continue;
            }
            if (!program_waiting_for_input(calc)) {
                ADD_FAILURE() << "the run did not end";
                stop_program(calc);
                break;
            }
            if (next == inputs.end()) {
                ADD_FAILURE() << "the program asks for more input";
                stop_program(calc);
                break;
            }
            clear_entry_line(calc);
            for (const key_code k : keys_of(*next++)) {
                insert_key(calc, k, true);
            }
            complete_program_input(calc);
        }
        std::vector<std::string> outputs;
        for (const auto& p : sys.program_texts) {
            if (p.where == program_display::OUTPUT) {
                outputs.push_back(p.text);
            }
        }
        return outputs;
    }
    std::string message() const { return std::string(calc.errors.message.view()); }
};

}  // namespace vexlor::testing
