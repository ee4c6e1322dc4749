// Ctrl+C and Ctrl+V in the desktop shell: the result line copied as plain
// text, and clipboard text typed into the entry line through the text syntax.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/result_line_text.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "frontend/shell/shell_clipboard.h"
#include "frontend/text_syntax/plain_result_text.h"
#include "frontend/text_syntax/text_syntax.h"
#include "persist/engine_start.h"
#include "scenario_shell.h"

namespace vexlor::testing {
namespace {

key_press ctrl(unsigned char c) {
    key_press k;
    k.character = c;
    k.control = true;
    return k;
}

const key_press CTRL_C = ctrl('c');
const key_press CTRL_V = ctrl('v');

// Types `text` into the entry line through the clipboard and executes it.
void paste_and_execute(shell_scenario& s, const std::string& text) {
    s.sys().clipboard = text;
    s.key(CTRL_V);
    s.key(named_key::ENTER);
}

TEST(clipboard, ctrl_c_copies_the_result_line_as_the_batch_front_end_prints_it) {
    struct copy_case {
        std::string entry;  // pasted, then executed
        std::string copied;
    };
    const std::vector<copy_case> cases = {
        {"2+3", "5"},
        {"1E20*1E20", "1E40"},  // the exponent glyph
        {"1.5E-5*2", "3E-5"},
        {"2+3(i)", "2+3i"},                   // the imaginary glyph
        {"{1,2.5,3}", "{1 2.5 3}"},           // a list: its elements, not the note
        {"{1,2}+(i)", "{1+i 2+i}"},           // complex elements
        {"Iden(2)*0.5", "[[0.5 0][0 0.5]]"},  // a matrix: its rows
    };
    for (const copy_case& c : cases) {
        shell_scenario s;
        paste_and_execute(s, c.entry);
        s.key(CTRL_C);
        EXPECT_EQ(s.sys().clipboard, c.copied) << c.entry;
        EXPECT_EQ(s.sys().clipboard_writes, 1) << c.entry;
        EXPECT_TRUE(s.no_boxes()) << c.entry;
    }
}

TEST(clipboard, ctrl_c_copies_an_error_message_and_the_shown_text_whatever_its_scroll) {
    shell_scenario s;
    paste_and_execute(s, "1/0");
    ASSERT_TRUE(result_shows_error(s.calc()));
    s.key(CTRL_C);
    EXPECT_EQ(s.sys().clipboard, std::string(result_text(s.calc())));
    EXPECT_FALSE(s.sys().clipboard.empty());

    // A result wider than the line, scrolled on: the whole text is copied.
    paste_and_execute(s, "-1/3E-50-2(i)/3E-50");
    s.key(named_key::PAGE_DOWN);
    ASSERT_GT(result_scroll(s.calc()), 0);
    s.key(CTRL_C);
    EXPECT_EQ(s.sys().clipboard, display_utf8(result_text(s.calc())));
    EXPECT_EQ(s.sys().clipboard, "-3.3333333333E49-6.6666666667E49i");
}

TEST(clipboard, an_empty_result_line_leaves_the_clipboard_alone) {
    shell_scenario s;
    s.sys().clipboard = "kept";
    s.key(CTRL_C);  // nothing computed yet
    paste_and_execute(s, "{1,2}");
    s.key(named_key::ESCAPE);  // AC empties the line, the list answer is gone
    s.key(CTRL_C);
    // Editing after a result empties the line as well.
    paste_and_execute(s, "7");
    s.key(named_key::LEFT);
    ASSERT_TRUE(result_text(s.calc()).empty());
    s.key(CTRL_C);
    EXPECT_EQ(s.sys().clipboard, "7");  // as the test's last paste left it
    EXPECT_EQ(s.sys().clipboard_writes, 0);
}

TEST(clipboard, only_ctrl_c_and_ctrl_v_are_clipboard_keys) {
    struct key_case {
        key_press key;
        clipboard_command command;
    };
    key_press shifted = ctrl('C');
    shifted.shift = true;
    key_press with_alt = CTRL_C;
    with_alt.alt = true;
    key_press named = CTRL_C;
    named.key = named_key::INSERT;
    key_press plain_c;
    plain_c.character = 'c';
    const std::vector<key_case> cases = {
        {CTRL_C, clipboard_command::COPY},     {shifted, clipboard_command::COPY},
        {ctrl(3), clipboard_command::COPY},    {CTRL_V, clipboard_command::PASTE},
        {ctrl('V'), clipboard_command::PASTE}, {ctrl(22), clipboard_command::PASTE},
        {with_alt, clipboard_command::NONE},   {named, clipboard_command::NONE},
        {plain_c, clipboard_command::NONE},    {ctrl('x'), clipboard_command::NONE},
    };
    for (const key_case& c : cases) {
        EXPECT_EQ(clipboard_key(c.key), c.command) << int{c.key.character};
    }
}

TEST(clipboard, ctrl_v_types_the_text_as_keys_with_the_automatic_answer) {
    shell_scenario s;
    s.sys().clipboard = "12*3";
    s.key(CTRL_V);
    EXPECT_TRUE(s.entry_keys_are({33, 34, 31, 35}));
    s.key(named_key::ENTER);
    EXPECT_TRUE(s.result_is("36"));
    // A leading operator right after a result gets Ans in front, as typed.
    s.sys().clipboard = "+1";
    s.key(CTRL_V);
    EXPECT_TRUE(s.entry_keys_are({KEY_ANS, KEY_PLUS, KEY_DIGIT_1}));
    s.key(named_key::ENTER);
    EXPECT_TRUE(s.result_is("37"));
    // Pasted at the cursor, not at the end; UTF-8 names are read.
    s.key(named_key::ESCAPE);
    s.type("2");
    s.key(named_key::LEFT);
    s.sys().clipboard = "π×";
    s.key(CTRL_V);
    EXPECT_TRUE(s.entry_keys_are({KEY_PI, 31, KEY_DIGIT_2}));
    EXPECT_TRUE(s.no_boxes());
}

TEST(clipboard, ctrl_v_takes_only_the_first_line) {
    for (const std::string text : {"7*2\n9", "7*2\r\n9+", "7*2\rgarbage $"}) {
        shell_scenario s;
        s.sys().clipboard = text;
        s.key(CTRL_V);
        EXPECT_TRUE(s.entry_keys_are({KEY_DIGIT_7, 31, KEY_DIGIT_2}));
        EXPECT_TRUE(s.no_boxes());
    }
    // An empty first line, or an empty clipboard, inserts nothing quietly.
    for (const std::string text : {"", "\n7", "\r\n"}) {
        shell_scenario s;
        s.sys().clipboard = text;
        s.key(CTRL_V);
        EXPECT_TRUE(s.entry_keys_are({}));
        EXPECT_TRUE(s.no_boxes());
    }
}

TEST(clipboard, an_unreadable_paste_says_why_and_inserts_nothing) {
    struct bad_case {
        std::string text;
        std::string message;
    };
    const std::vector<bad_case> cases = {
        {"2+$", "Input Error: \"$\" at column 3"},
        // What the calculator's characters lack is shown as '?'.
        {"1+€5", "Input Error: \"?5\" at column 3"},
        {std::string(TEXT_SYNTAX_LIMIT + 1, '1'), ""},  // too long: any message, nothing typed
        // Control bytes are shown, not copied; a long text is quoted by an
        // excerpt; a text longer than an entry line holds is not read at all
        // (ten megabytes once took the box many seconds to lay out).
        {"2+\x1b[2J\x07", "Input Error: \"\\x1B[2J\\x07\" at column 3"},
        {"$" + std::string(5000, 'x'), "Input Error: \"$" + std::string(39, 'x') + "...\" at column 1"},
        {std::string(10'000'000, '1'), std::string(PASTE_TOO_LONG_TEXT)},
        {std::string(PASTE_LIMIT + 1, ' ') + "\n1", std::string(PASTE_TOO_LONG_TEXT)},
    };
    for (const bad_case& c : cases) {
        shell_scenario s;
        s.type("4");
        s.sys().clipboard = c.text;
        s.key(CTRL_V);
        EXPECT_TRUE(s.entry_keys_are({KEY_DIGIT_4})) << c.text.substr(0, 10);
        ASSERT_EQ(s.sys().boxes.size(), 1U);
        EXPECT_EQ(s.sys().boxes[0].caption, "Paste");
        EXPECT_EQ(s.sys().boxes[0].text.substr(0, 13), "Input Error: ");
        if (!c.message.empty()) {
            EXPECT_EQ(s.sys().boxes[0].text, c.message);
        }
    }
}

TEST(clipboard, a_paste_past_the_full_line_stops_at_the_refused_key) {
    shell_scenario s;
    s.sys().clipboard = std::string(98, '1');
    s.key(CTRL_V);
    ASSERT_EQ(s.calc().entry.line.count, 98);
    ASSERT_TRUE(s.no_boxes());
    s.sys().clipboard = "+23";
    s.key(CTRL_V);
    EXPECT_EQ(s.calc().entry.line.count, 100);
    EXPECT_EQ(s.calc().entry.line.keys[98], KEY_PLUS);
    EXPECT_EQ(s.calc().entry.line.keys[99], KEY_DIGIT_2);
    EXPECT_TRUE(s.boxes_are({{"Limit", "Reached expression size limit"}}));
}

TEST(clipboard, the_base_n_face_reads_hexadecimal_digits) {
    shell_scenario s(BASE_MODE);
    s.sys().clipboard = "FFh+1";
    s.key(CTRL_V);
    EXPECT_TRUE(s.entry_keys_are({KEY_HEX_F, KEY_HEX_F, KEY_SUFFIX_H, KEY_PLUS, KEY_DIGIT_1}));
    s.key(named_key::ENTER);
    s.key(CTRL_C);
    EXPECT_EQ(s.sys().clipboard, "256d");
}

TEST(clipboard, faces_without_the_lines_and_the_alpha_keyboard_ignore_both_keys) {
    shell_scenario s;
    paste_and_execute(s, "5");
    s.calc().keypad.alpha.active = true;
    s.sys().clipboard = "9";
    s.key(CTRL_C);
    s.key(CTRL_V);
    EXPECT_EQ(s.sys().clipboard, "9");
    s.calc().keypad.alpha.active = false;
    s.calc().settings.face = PLOT_MODE;
    s.key(CTRL_C);
    s.key(CTRL_V);
    EXPECT_EQ(s.sys().clipboard, "9");
    EXPECT_EQ(s.sys().clipboard_writes, 0);
    EXPECT_TRUE(s.result_is("5"));
    EXPECT_TRUE(s.no_boxes());
}

TEST(clipboard, nothing_is_pasted_while_a_program_runs_without_waiting) {
    test_calculator t;
    start_engine(t.calc);
    clear_entry_line(t.calc);
    t.calc.errors.program_running = true;
    EXPECT_EQ(paste_text(t.calc, "12"), 0);
    t.calc.errors.program_waiting_for_input = true;
    EXPECT_EQ(paste_text(t.calc, "12"), 2);
}

TEST(clipboard, writing_list_elements_out_leaves_the_error_state_alone) {
    // An element whose polar form overflows reads as the error's message,
    // but copying must not leave that error pending.
    test_calculator t;
    start_engine(t.calc);
    t.calc.settings.complex = ST_COMPLEX_P;
    list_var& list = t.calc.listmatrix.lists.list_vars[LIST_ANSWER];
    list.defined = true;
    list.last_row = 1;
    list.elements[0] = {1.0, 0.0};
    list.elements[1] = {1.5e308, 1.5e308};
    t.calc.memory.last_result = result_kind::LIST;
    show_last_result(t.calc);
    ASSERT_FALSE(error_pending(t.calc));
    const std::string text = plain_result_text(t.calc);
    EXPECT_EQ(text, "{1 " + std::string(error_message(ERR_OVERFLOW)) + "}");
    EXPECT_FALSE(error_pending(t.calc));
    EXPECT_TRUE(t.calc.errors.info.view().empty());
}

}  // namespace
}  // namespace vexlor::testing
