#pragma once
// Dialogs on the scripted platform: the procedure runs against an in-memory
// model of the template's controls, the user's actions come from a script
// queued beforehand, and what the dialog showed is recorded for the test.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/surface.h"
#include "platform/dialog.h"

namespace vexlor {

// What the user does in a scripted dialog, one action at a time. Actions on
// a missing or disabled control, or with an entry outside the list, are not
// carried out (the user could not have done them) and are counted.
enum class dialog_action_kind : std::uint8_t {
    TYPE,      // replace the text of an edit or combo box; on_change
    CLICK,     // press a button, check box or radio button; on_command
    CHECK,     // CLICK a check box when its state is not `value` (1 ticked, 0 not)
    SELECT,    // select an entry of a list; on_change (none when already selected)
    ACTIVATE,  // double-click an entry: SELECT, then on_command(list id)
    SLIDE,     // move a track bar (clamped to its range); on_change
    TIMER,     // a running timer of the dialog runs out; on_timer
    RELEASE,   // the stylus is released on an owner-drawn area at (value, y); on_release
};

struct dialog_action {
    dialog_action_kind kind = dialog_action_kind::CLICK;
    int id = 0;     // the control, or the timer for TIMER
    int value = 0;  // the entry (SELECT, ACTIVATE), position (SLIDE) or x (RELEASE)
    std::string text;
    int y = 0;  // RELEASE
};

// The actions for the next dialog of template `number`, in order. The
// dialog is expected to end through them; when they run out first, the
// dialog is cancelled like an unscripted one.
struct dialog_script {
    int number = 0;
    std::vector<dialog_action> actions;

    explicit dialog_script(int template_number) : number(template_number) {}
    dialog_script& type(int id, std::string_view text);
    dialog_script& click(int id);
    // Clicks a check box only when, at that moment, its state differs from `on`.
    dialog_script& check(int id, bool on);
    dialog_script& select(int id, int index);
    dialog_script& activate(int id, int index);
    dialog_script& slide(int id, int position);
    dialog_script& tick(int timer_id, int times = 1);
    // Releases the stylus on owner-drawn area `id` at (x, y).
    dialog_script& release(int id, int x, int y);
    dialog_script& ok() { return click(DIALOG_OK); }
    dialog_script& cancel() { return click(DIALOG_CANCEL); }
};

// A control of the model, as the dialog showed it.
struct scripted_control {
    control_kind kind = control_kind::STATIC_TEXT;
    int id = 0;
    std::uint32_t style = STYLE_NONE;
    int group = -1;  // RADIO_BUTTON: the index of its group's first control
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::vector<std::string> column_titles;
    std::vector<int> column_widths;
    std::vector<std::vector<std::string>> rows;  // entries, one text per cell
    std::vector<int> parents;                    // TREE_VIEW: the parent of each entry (-1 top)
    int selection = -1;
    int low = 0;
    int high = 100;
    int position = 0;

    [[nodiscard]] int row_count() const { return static_cast<int>(rows.size()); }
    // The text of cell `column` of entry `row` ("" outside).
    [[nodiscard]] std::string cell(int row, int column = 0) const;
};

// One dialog as it ran.
struct recorded_dialog {
    int number = 0;
    std::string caption;
    int result = DIALOG_CANCEL;
    bool answered = false;                 // a script ended it (not cancelled for want of one)
    int refused_actions = 0;               // script actions the dialog did not allow
    std::vector<scripted_control> shown;   // after on_init
    std::vector<scripted_control> closed;  // when it ended
    std::map<int, surface> paintings;      // the last painting of each owner-drawn area (0 the client area)
    int paint_count = 0;

    // The control `id` when the dialog was shown (or, with `at_end`, when it
    // ended); nullptr when the template has none.
    [[nodiscard]] const scripted_control* control(int id, bool at_end = false) const;
};

// Runs one dialog from its script (nullptr: unscripted) and records it.
// Unscripted, or when the script runs out, the dialog is sent DIALOG_CANCEL
// as for Escape; a procedure that still does not end it is ended with
// DIALOG_CANCEL.
recorded_dialog run_scripted_dialog(const dialog_template& layout, dialog_procedure& procedure,
                                    const dialog_script* script);

}  // namespace vexlor
