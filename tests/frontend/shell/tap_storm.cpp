/*
 * Drives a whole calculator shell on the scripted platform with random events and checks after
 * each one that its state still obeys a few rules. The seeded generator picks the kind of event
 * and its details, and the shell receives them through its stylus and key calls, except face
 * switches, which go straight to set_face. The platform records boxes and dialogs; the loop turns
 * them into counts and empties the records before they grow large. A budget object shared with the
 * platform's cancel callback is renewed before each event. The run ends at the first broken rule
 * or after the requested number of events, and describe turns the report into one line.
 */
#include "shell/tap_storm.h"

#include <random>
#include <sstream>

#include "core/calculator.h"
#include "expression/entry/entry_line.h"
#include "expression/entry/result_line_text.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/keypad/button_tables.h"
#include "frontend/keypad/find_button.h"
#include "frontend/shell/calculator_shell.h"
#include "graphics/resources.h"
#include "graphics/surface.h"
#include "listmatrix/list/list_record.h"
#include "pictures/picture_set.h"
#include "platform/scripted/scripted_platform.h"
#include "support/test_support.h"

namespace vexlor::testing {

namespace {

// Cancel requests asked for during one event before the budget cancels its
// computation: each request is looked for about every 5000 operations of
// the scripted clock, so an event runs at most some 100 000 operations.
constexpr int CANCEL_BUDGET = 20;
// Composing the face costs far more than most events; the storm paints now
// and then, as a window that repaints at its own pace.
constexpr std::uint64_t PAINT_EVERY = 37;

// The cancel budget of one event. The platform reaches it through an untyped context pointer.
struct storm_state {
    int looks = 0;
    bool canceled = false;
};

// With a budget of 20, the first 19 looks return false; the 20th and later ones return true until
// the loop resets the state. canceled stays set, so the loop can count the event afterwards.
bool budget_spent(void* context) {
    auto* s = static_cast<storm_state*>(context);
    if (++s->looks < CANCEL_BUDGET) {
        return false;
    }
    s->canceled = true;
    return true;
}

// Searched for as a part of a box's text, but compared with the whole result line.
constexpr std::string_view UNEXPECTED = "Unexpected Error";

// The rule the calculator's state breaks now, or nothing.
std::string broken_rule(const calculator& calc) {
    const entry_line& line = calc.entry.line;
    if (line.count < 0 || line.count > ENTRY_KEY_LIMIT) {
        return "entry line of " + std::to_string(line.count) + " keys";
    }
    // A cursor equal to the count is valid: it stands after the last key.
    if (line.cursor < 0 || line.cursor > line.count) {
        return "cursor at " + std::to_string(line.cursor) + " in a line of " + std::to_string(line.count);
    }
    // Undefined lists are skipped, so their row counts do not matter; a defined list must have at
    // least one row.
    for (std::size_t i = 0; i < calc.listmatrix.lists.list_vars.size(); ++i) {
        const list_var& l = calc.listmatrix.lists.list_vars[i];
        if (l.defined && (l.rows() < 1 || l.rows() > LIST_MAX_ROWS)) {
            return "list " + std::to_string(i) + " of " + std::to_string(l.rows()) + " rows";
        }
    }
    if (static_cast<int>(calc.settings.face) >= FACE_COUNT) {
        return "face " + std::to_string(static_cast<int>(calc.settings.face));
    }
    return {};
}

}  // namespace

storm_report run_tap_storm(std::uint64_t events, std::uint64_t seed) {
    storm_report report;
    temp_folder folder;
    scripted_platform sys(folder.path() / "user", folder.path() / "app");
    sys.set_tick_step(1);  // busy waits end without sleeping
    storm_state budget;
    // The callback gets a pointer to this one budget object, so the loop must reset it in place.
    sys.cancel_source = budget_spent;
    sys.cancel_source_context = &budget;
    resource_registry pictures;
    register_picture_set(pictures);
    // Declared after the platform, the budget and the pictures, so it is destroyed before the
    // things it uses.
    calculator_shell shell(sys, pictures);
    shell.start();
    calculator& calc = shell.calc();

    std::mt19937_64 random(seed);
    // Gives 0 to n - 1, so n must not be zero. The plain remainder makes the same draw give the
    // same number with any standard library, which the standard distributions do not promise.
    const auto below = [&](std::uint64_t n) { return static_cast<int>(random() % n); };
    std::size_t boxes_seen = 0;
    std::size_t dialogs_seen = 0;
    for (std::uint64_t e = 0; e < events; ++e) {
        budget = {};
        const int kind = below(100);
        // Out of 100 draws, 0-64 tap a button, 65-79 tap anywhere, 80-95 press a key, 96-97 switch
        // the face and 98-99 paste.
        if (kind < 65) {
            // A tap on a button of the table in use.
            const std::optional<button_table_id> id = current_button_table(calc);
            const button_table table = table_of(id.value_or(CALC_TABLE));
            if (!table.rows.empty()) {
                const button_rect& r = table.rows[static_cast<std::size_t>(below(table.rows.size()))];
                // Rows are relative to the table's offset: x0 = 10 and x1 = 30 with dx = 5 give x
                // = 25.
                const face_point p{table.dx + (r.x0 + r.x1) / 2, table.dy + (r.y0 + r.y1) / 2};
                shell.stylus_down(p);
                // Painting between down and up is the chance to compose a held button; the paint
                // at the end of the loop comes after the release.
                if (e % PAINT_EVERY == 1) {
                    (void)shell.compose_face();  // the pressed look
                }
                shell.stylus_up(p);
                ++report.button_taps;
            }
        } else if (kind < 80) {
            // Anywhere, a little off the face too, perhaps released elsewhere.
            const face_point down{below(FACE_WIDTH + 20) - 10, below(FACE_HEIGHT + 20) - 10};
            // One tap in four is released at a fresh point on the face; the others are released
            // where they went down.
            const face_point up = below(4) == 0 ? face_point{below(FACE_WIDTH), below(FACE_HEIGHT)} : down;
            shell.stylus_down(down);
            shell.stylus_move(up, true);
            shell.stylus_up(up);
            ++report.stray_taps;
        } else if (kind < 96) {
            key_press k;
            if (below(3) == 0) {
                // Starts at 1, so the enum's zero value is not drawn, and ends at F12 inclusive.
                k.key = static_cast<named_key>(1 + below(static_cast<int>(named_key::F12)));
            } else {
                // A third of the characters come from 1-255, the rest from printable ASCII,
                // 32-126.
                k.character = static_cast<unsigned char>(below(3) == 0 ? 1 + below(255) : 32 + below(95));
            }
            k.shift = below(4) == 0;
            // Control with v is kept for the paste branch, which fills the clipboard first and
            // counts the event as a paste.
            k.control = below(8) == 0 && k.character != 'v';
            k.alt = below(16) == 0;
            k.auto_repeat = below(16) == 0;
            shell.key_pressed(k);
            ++report.keys;
        } else if (kind < 98) {
            // A face chosen as the mode menu chooses it (faces not built yet
            // stay as they are).
            (void)set_face(calc, static_cast<calc_face>(below(FACE_COUNT)), false);
            ++report.face_switches;
        } else {
            // A paste of a random text: mostly key texts, sometimes bytes.
            static constexpr std::string_view pieces[] = {"1", "2.5",  "+", "-", "*", "/", "(", ")", "sin(", "(pi)",
                                                          "x", " > A", "{", "}", ",", "[", "]", "E", "^(2)", "Ans"};
            std::string text;
            const int n = below(30);
            for (int i = 0; i < n; ++i) {
                if (below(10) == 0) {
                    // Can be a zero byte too, which std::string holds like any other character.
                    text += static_cast<char>(below(256));
                } else {
                    text += pieces[static_cast<std::size_t>(below(std::size(pieces)))];
                }
            }
            sys.clipboard = text;
            key_press k;
            k.character = 'v';
            k.control = true;
            shell.key_pressed(k);
            ++report.pastes;
        }
        if (e % PAINT_EVERY == 0) {
            (void)shell.compose_face();
        }
        // Counted before the rules are checked, so a failure at event 4 reports 5 events.
        ++report.events;
        report.canceled += budget.canceled ? 1 : 0;
        // The remainder keeps the shift below 64, the width of the mask.
        report.faces_seen |= 1ULL << static_cast<unsigned>(calc.settings.face % 64);
        for (; boxes_seen < sys.boxes.size(); ++boxes_seen) {
            ++report.boxes;
            if (sys.boxes[boxes_seen].text.find(UNEXPECTED) != std::string::npos) {
                ++report.unexpected_errors;
            }
        }
        // Looked at after each event, so an error that stays on the result line is counted again
        // until it goes.
        if (result_text(calc) == UNEXPECTED) {
            ++report.unexpected_errors;
        }
        report.dialogs += sys.dialogs.size() - dialogs_seen;
        dialogs_seen = sys.dialogs.size();
        // The records of what happened would grow without end.
        if (sys.boxes.size() > 1000) {
            // The mark must return to 0 with the record, or the counting loop would pass over new
            // boxes.
            sys.boxes.clear();
            boxes_seen = 0;
        }
        if (sys.dialogs.size() > 1000) {
            // Here a stale mark would make the unsigned difference above wrap to a huge count.
            sys.dialogs.clear();
            dialogs_seen = 0;
        }
        sys.titles.clear();
        sys.sounds.clear();
        sys.texts_rendered.clear();
        sys.busy_changes.clear();
        sys.help_opened.clear();
        if (const std::string rule = broken_rule(calc); !rule.empty()) {
            report.failure = "event " + std::to_string(e) + " (seed " + std::to_string(seed) + "): " + rule;
            return report;
        }
    }
    shell.shutdown();
    return report;
}

std::string describe(const storm_report& r) {
    std::ostringstream out;
    int faces = 0;
    // Clears the lowest set bit each round, so binary 1011 takes three rounds and gives 3 faces.
    for (std::uint64_t bits = r.faces_seen; bits != 0; bits &= bits - 1) {
        ++faces;
    }
    out << r.events << " events: " << r.button_taps << " button taps, " << r.stray_taps << " stray taps, " << r.keys
        << " keys, " << r.pastes << " pastes, " << r.face_switches << " face switches; " << r.boxes << " boxes, "
        << r.dialogs << " dialogs, " << r.canceled << " canceled, " << r.unexpected_errors << " unexpected errors, "
        << faces << " faces seen";
    if (!r.failure.empty()) {
        out << "; FAILED at " << r.failure;
    }
    return out.str();
}

}  // namespace vexlor::testing
