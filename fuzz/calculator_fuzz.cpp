// The whole calculator as the desktop program drives it: the input is a
// sequence of events for the calculator shell on the scripted platform
// (taps on the buttons of the face showing, taps anywhere and drags, desktop
// keys with modifiers, face switches, pastes, paints) and the answers to
// every dialog and question the events open. After each event the state
// must be whole; a broken rule aborts with the rule on standard error.
//
// Event bytes (each event reads what it needs; past the end all bytes are 0):
//   0-139 a button of the table in use (next byte: which), 140-169 a tap at
//   any point (4 bytes: down, up), 170-214 a desktop key (3 bytes),
//   215-224 a face (next byte), 225-234 a paste (a length byte, then pieces),
//   235-249 the wheel, 250-255 a paint (composing the face costs more than
//   most events, so it comes now and then). Before each event one byte answers
//   the next Yes/No question. A dialog that opens takes its actions from the
//   input as it opens: a count, then for each a kind, a control and a value.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "core/calculator.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/keypad/button_tables.h"
#include "frontend/keypad/find_button.h"
#include "frontend/shell/calculator_shell.h"
#include "fuzz/fuzz_support.h"
#include "graphics/resources.h"
#include "listmatrix/editor/editor_window.h"
#include "listmatrix/list/list_record.h"
#include "listmatrix/matrix/matrix_record.h"
#include "pictures/picture_set.h"
#include "platform/scripted/scripted_platform.h"
#include "stats/stats_data.h"

namespace {

using namespace vexlor;
using vexlor::fuzz::input_reader;

// Events of one input: enough to reach deep into the faces, few enough that
// an input stays well inside the time limit.
constexpr int EVENT_LIMIT = 300;
// Cancel requests asked for in one event before its computation is
// canceled (the scripted clock moves 1 ms a reading).
constexpr int CANCEL_BUDGET = 20;
constexpr int DIALOG_ACTION_LIMIT = 6;
// Paints of one input: composing a face decodes its pictures, which under
// the sanitizers takes some 50 ms.
constexpr int PAINT_LIMIT = 3;

constexpr std::string_view PIECES[] = {"1",  "2.5",  "+",  "-", "*",    "/",   "(", ")",    "sin(", "(pi)", "x",
                                       "A",  "{",    "}",  ",", "[",    "]",   "E", "^(2)", "Ans",  "0",    "-1",
                                       "99", "1E99", "\t", "",  "1000", "abc", ".", "\r\n", "i",    "=",    " "};

struct fuzz_run {
    input_reader* in = nullptr;
    int looks = 0;
    int paints = 0;
};

bool budget_spent(void* context) {
    auto* run = static_cast<fuzz_run*>(context);
    return ++run->looks >= CANCEL_BUDGET;
}

std::string piece_text(input_reader& in, int count) {
    std::string text;
    for (int i = 0; i < count && !in.done(); ++i) {
        const std::uint8_t b = in.byte();
        if (b < 32) {
            text += static_cast<char>(in.byte());  // any byte, control bytes too
        } else {
            text += PIECES[b % std::size(PIECES)];
        }
    }
    return text;
}

// The user's actions in a dialog that just opened, read from the input.
bool answer_dialog(void* context, const dialog_template& layout, dialog_script& script) {
    input_reader& in = *static_cast<fuzz_run*>(context)->in;
    if (in.done()) {
        return false;  // cancelled, as an unscripted dialog
    }
    const int count = in.byte() % (DIALOG_ACTION_LIMIT + 1);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t kind = in.byte();
        const std::uint8_t which = in.byte();
        const int id = layout.controls.empty() || which >= 250 ? (which % 2 == 0 ? DIALOG_OK : DIALOG_CANCEL)
                                                               : layout.controls[which % layout.controls.size()].id;
        const int value = static_cast<std::int8_t>(in.byte());
        switch (kind % 7) {
            case 0:
                script.type(id, piece_text(in, in.byte() % 8));
                break;
            case 1:
                script.click(id);
                break;
            case 2:
                script.check(id, value % 2 != 0);
                break;
            case 3:
                script.select(id, value);
                break;
            case 4:
                script.activate(id, value);
                break;
            case 5:
                script.slide(id, value);
                break;
            default:
                script.tick(id, 1 + (value & 3));
                break;
        }
    }
    // Most dialogs end with OK or Cancel; the rest are cancelled when the
    // actions run out.
    const std::uint8_t end = in.byte();
    if (end % 3 == 0) {
        script.ok();
    } else if (end % 3 == 1) {
        script.cancel();
    }
    return true;
}

[[noreturn]] void broken(const char* rule, long a, long b) {
    std::fprintf(stderr, "broken rule: %s (%ld, %ld)\n", rule, a, b);
    std::abort();
}

void check_whole(const calculator& calc) {
    const entry_line& line = calc.entry.line;
    if (line.count < 0 || line.count > ENTRY_KEY_LIMIT) {
        broken("entry line length", line.count, ENTRY_KEY_LIMIT);
    }
    if (line.cursor < 0 || line.cursor > line.count) {
        broken("cursor outside the entry line", line.cursor, line.count);
    }
    if (calc.entry.history.count < 0 || calc.entry.history.count > HISTORY_LIMIT) {
        broken("history length", calc.entry.history.count, HISTORY_LIMIT);
    }
    const list_store& lists = calc.listmatrix.lists;
    for (std::size_t i = 0; i < lists.list_vars.size(); ++i) {
        const list_var& l = lists.list_vars[i];
        if (l.last_row < 0 || l.rows() > LIST_MAX_ROWS) {
            broken("list rows", static_cast<long>(i), l.rows());
        }
    }
    for (const list_editor_position& p : lists.editor) {
        if (p.cursor_row < 0 || p.cursor_row >= LIST_MAX_ROWS || p.top_row < 0 || p.top_row >= LIST_MAX_ROWS) {
            broken("list editor position", p.top_row, p.cursor_row);
        }
    }
    if (lists.editor_current < 0 || lists.editor_current >= static_cast<int>(lists.editor.size())) {
        broken("list editor variable", lists.editor_current, 0);
    }
    const matrix_store& matrices = calc.listmatrix.matrices;
    for (std::size_t i = 0; i < matrices.matrix_vars.size(); ++i) {
        const matrix_var& m = matrices.matrix_vars[i];
        if (m.last_row < 0 || m.last_col < 0 || m.rows() > MATRIX_MAX_SIZE || m.cols() > MATRIX_MAX_SIZE) {
            broken("matrix size", m.rows(), m.cols());
        }
    }
    for (const matrix_editor_position& p : matrices.editor) {
        if (p.cursor_row < 0 || p.cursor_row >= MATRIX_MAX_SIZE || p.cursor_col < 0 ||
            p.cursor_col >= MATRIX_MAX_SIZE || p.top_row < 0 || p.top_row > MATRIX_EDITOR_MAX_TOP || p.left_col < 0 ||
            p.left_col > MATRIX_EDITOR_MAX_LEFT) {
            broken("matrix editor position", p.cursor_row, p.cursor_col);
        }
    }
    if (matrices.editor_current < 0 || matrices.editor_current >= static_cast<int>(matrices.editor.size())) {
        broken("matrix editor variable", matrices.editor_current, 0);
    }
    if (calc.stats.n < 0 || calc.stats.n > STATS_MAX_POINTS) {
        broken("statistics points", calc.stats.n, STATS_MAX_POINTS);
    }
    if (static_cast<int>(calc.settings.face) < 0 || static_cast<int>(calc.settings.face) >= FACE_COUNT) {
        broken("face", static_cast<int>(calc.settings.face), FACE_COUNT);
    }
}

const resource_registry& pictures() {
    static const resource_registry set = [] {
        resource_registry r;
        register_picture_set(r);
        return r;
    }();
    return set;
}

void run_event(calculator_shell& shell, scripted_platform& sys, fuzz_run& run) {
    input_reader& in = *run.in;
    calculator& calc = shell.calc();
    const std::uint8_t kind = in.byte();
    if (kind < 140) {
        const button_table table = table_of(current_button_table(calc).value_or(CALC_TABLE));
        if (!table.rows.empty()) {
            const button_rect& r = table.rows[in.byte() % table.rows.size()];
            const face_point p{table.dx + (r.x0 + r.x1) / 2, table.dy + (r.y0 + r.y1) / 2};
            shell.stylus_down(p);
            shell.stylus_up(p);
        }
    } else if (kind < 170) {
        // Points a little off the face too (240 by 320).
        const int x = in.byte() - 8;
        const int low = in.byte();
        const int y = low + in.byte() % 2 * 80 - 8;
        const face_point down{x, y};
        const int up_x = in.byte() - 8;
        const face_point up{up_x, down.y + static_cast<std::int8_t>(in.byte())};
        shell.stylus_down(down);
        shell.stylus_move(up, kind % 2 == 0);
        shell.stylus_up(up);
    } else if (kind < 215) {
        key_press k;
        const std::uint8_t what = in.byte();
        const std::uint8_t modifiers = in.byte();
        if (modifiers & 0x80U) {
            k.key = static_cast<named_key>(1 + what % static_cast<int>(named_key::F12));
        } else {
            k.character = what;
        }
        k.shift = (modifiers & 1U) != 0;
        k.control = (modifiers & 2U) != 0;
        k.alt = (modifiers & 4U) != 0;
        k.auto_repeat = (modifiers & 8U) != 0;
        shell.key_pressed(k);
    } else if (kind < 225) {
        (void)set_face(calc, static_cast<calc_face>(in.byte() % FACE_COUNT), (kind & 1U) != 0);
    } else if (kind < 235) {
        sys.clipboard = piece_text(in, in.byte() % 40);
        key_press k;
        k.character = 'v';
        k.control = true;
        shell.key_pressed(k);
    } else if (kind < 250) {
        const int x = in.byte();
        const int y = in.byte() + 20;
        shell.wheel({x, y}, static_cast<std::int8_t>(in.byte()) / 16);
    } else if (++run.paints <= PAINT_LIMIT) {
        (void)shell.compose_face();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What a dialog saved (the constants file) must not reach the next input.
    std::error_code ec;
    std::filesystem::remove_all(vexlor::fuzz::fuzz_folder() / "user", ec);
    input_reader in({data, size});
    fuzz_run run{&in};
    scripted_platform sys{vexlor::fuzz::fuzz_folder() / "user", vexlor::fuzz::fuzz_folder() / "app"};
    sys.set_tick_step(1);  // busy waits end without sleeping
    sys.cancel_source = budget_spent;
    sys.cancel_source_context = &run;
    sys.dialog_source = answer_dialog;
    sys.dialog_source_context = &run;
    auto shell = std::make_unique<calculator_shell>(sys, pictures());
    shell->start();
    check_whole(shell->calc());
    for (int e = 0; e < EVENT_LIMIT && !in.done(); ++e) {
        run.looks = 0;
        sys.queue_answer(in.byte() % 2 != 0);
        run_event(*shell, sys, run);
        check_whole(shell->calc());
        // The records of what happened would only grow.
        sys.boxes.clear();
        sys.dialogs.clear();
        sys.titles.clear();
        sys.texts_rendered.clear();
        sys.program_texts.clear();
    }
    shell->shutdown();
    return 0;
}
