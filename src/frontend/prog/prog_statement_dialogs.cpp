/*
 * Asks for a statement's details in dialogs and keeps the answers in calc.prog_editor, from which
 * the next opening is filled. Constant templates describe the windows; a procedure object fills
 * the controls, reads them on OK and holds the result until the function that ran the dialog
 * copies it out. choice_procedure serves the dialogs with a single list, while the conditional and
 * the description have procedures of their own. Cancel copies nothing, so the earlier choices
 * stand. The description goes straight into the current program instead of the editor state.
 */
#include "frontend/prog/prog_statement_dialogs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/memory.h"
#include "expression/tables/names.h"
#include "platform/platform.h"
#include "program/format/program_files.h"
#include "program/format/program_text.h"

namespace vexlor {

namespace {

constexpr int LABEL_COUNT = 26;
constexpr int LABEL_VARIABLE_BASE = 10;  // label n is named as variable n + 10 ("A" ...)
constexpr int FUNCTION_COUNT = 9;

// --- Templates ---

constexpr dialog_control ok_button{control_kind::BUTTON, DIALOG_OK, "OK", 20, 140, 50, 14, STYLE_DEFAULT};
constexpr dialog_control cancel_button{control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 80, 140, 50, 14, STYLE_NONE};
// Ends at y = 108 and so leaves room for the check boxes at 112.
constexpr dialog_control choice_list{control_kind::LIST_BOX, CHOICE_LIST_ID, "", 4, 4, 142, 104, STYLE_NONE};
// For dialogs without check boxes: it reaches down to 134, just above the buttons at 140.
constexpr dialog_control long_list{control_kind::LIST_BOX, CHOICE_LIST_ID, "", 4, 4, 142, 130, STYLE_NONE};
constexpr dialog_control prompt_box{
    control_kind::CHECK_BOX, CUSTOM_PROMPT_ID, "Custom Prompt?", 6, 112, 90, 11, STYLE_NONE};
constexpr dialog_control pause_box{control_kind::CHECK_BOX, PAUSE_ID, "Pause?", 6, 112, 60, 11, STYLE_NONE};
// Shares its line with pause_box, which ends at x = 66.
constexpr dialog_control label_box{control_kind::CHECK_BOX, TEXT_LABEL_ID, "Text Label?", 70, 112, 70, 11, STYLE_NONE};

constexpr std::array<dialog_control, 3> plain_controls{long_list, ok_button, cancel_button};
constexpr std::array<dialog_control, 4> prompt_controls{choice_list, prompt_box, ok_button, cancel_button};
constexpr std::array<dialog_control, 5> output_controls{choice_list, pause_box, label_box, ok_button, cancel_button};

constexpr dialog_template label_layout{SELECT_LABEL_DIALOG, "Select Label", 150, 160, plain_controls};
// The loop and file output dialogs have the same title and controls; the dialog id alone tells
// them apart.
constexpr dialog_template loop_layout{SELECT_LOOP_VARIABLE_DIALOG, "Select Variable", 150, 160, plain_controls};
constexpr dialog_template input_layout{SELECT_INPUT_VARIABLE_DIALOG, "Select Variable", 150, 160, prompt_controls};
constexpr dialog_template output_layout{SELECT_OUTPUT_VARIABLE_DIALOG, "Select Variable", 150, 160, output_controls};
constexpr dialog_template file_output_layout{SELECT_FILE_OUTPUT_VARIABLE_DIALOG, "Select Variable", 150, 160,
                                             plain_controls};
constexpr dialog_template call_layout{SELECT_PROGRAM_TO_CALL_DIALOG, "Select Program to Call", 150, 160,
                                      plain_controls};
constexpr dialog_template function_layout{SELECT_FUNCTION_DIALOG, "Select Function", 150, 160, plain_controls};
constexpr dialog_template input_function_layout{SELECT_INPUT_FUNCTION_DIALOG, "Select Function", 150, 160,
                                                prompt_controls};
constexpr dialog_template menu_layout{SELECT_MENU_FUNCTION_DIALOG, "Select Menu Function", 150, 160, plain_controls};

// Three captions, each with its list 11 units below and the pairs 32 apart: 6 and 17, 38 and 49,
// 70 and 81.
constexpr std::array<dialog_control, 9> conditional_controls{{
    {control_kind::STATIC_TEXT, 1011, "Memory Variable 1:", 6, 6, 80, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, CONDITION_FIRST_ID, "", 6, 17, 138, 90, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1012, "Conditional:", 6, 38, 80, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, CONDITION_OPERATOR_ID, "", 6, 49, 138, 90, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1013, "Memory Variable 2:", 6, 70, 80, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, CONDITION_SECOND_ID, "", 6, 81, 138, 60, STYLE_NONE},
    ok_button,
    cancel_button,
    {control_kind::STATIC_TEXT, 1014, "", 6, 120, 138, 10, STYLE_NONE},
}};
constexpr dialog_template conditional_layout{SELECT_CONDITIONAL_DIALOG, "Select Conditional", 150, 160,
                                             conditional_controls};

constexpr std::array<dialog_control, 3> description_controls{{
    {control_kind::EDIT, DESCRIPTION_EDIT_ID, "", 4, 4, 142, 128, STYLE_MULTI_LINE},
    ok_button,
    cancel_button,
}};
constexpr dialog_template description_layout{PROGRAM_DESCRIPTION_DIALOG, "Program Description", 150, 160,
                                             description_controls};
// The edit keeps the id it has in the editable dialog, so description_procedure can fill either
// one. With the read-only style there is nothing to cancel, and OK is the single button.
constexpr std::array<dialog_control, 2> shown_description_controls{{
    {control_kind::EDIT, DESCRIPTION_EDIT_ID, "", 4, 4, 142, 128, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {control_kind::BUTTON, DIALOG_OK, "OK", 50, 140, 50, 14, STYLE_DEFAULT},
}};
constexpr dialog_template shown_description_layout{PROGRAM_DESCRIPTION_DIALOG, "Program Description", 150, 160,
                                                   shown_description_controls};

// The row of an entry is the number stored as the statement's comparison: "< (less than)" is 2.
// Moving an entry would change what that number means, and adding one also needs a higher upper
// bound in conditional_procedure::on_init.
constexpr std::array<std::string_view, 6> OPERATOR_ENTRIES{
    "= (equal to)",
    "<> (not equal to)",
    "< (less than)",
    "> (greater than)",
    ">= (greater than or equal to)",
    "<= (less than or equal to)",
};
// menu_key in prog_face_keys.cpp switches on these row numbers, so the order is fixed by its
// cases.
constexpr std::array<std::string_view, 4> MENU_ENTRIES{"Menu Clear", "Menu Title", "Menu Item", "Menu Display"};

// --- One list to choose from, with check boxes ---

struct check_choice {
    // The id of a check box with its state: the state to open with at first, the user's after OK.
    int id = 0;
    bool on = false;
};

// Runs one list with any number of check boxes, none included. row() starts as the row to open on
// and may be -1 after an OK with nothing selected, so it counts as a choice only together with the
// dialog's DIALOG_OK result, as run_choice tests it.
class choice_procedure final : public dialog_procedure {
public:
    choice_procedure(std::vector<std::string> entries, int row, std::vector<check_choice> checks)
        : entries_(std::move(entries)), row_(row), checks_(std::move(checks)) {}

    void on_init(dialog_context& dialog) override {
        for (const std::string& e : entries_) {
            dialog.add_item(CHOICE_LIST_ID, e);
        }
        // The remembered row can lie past the end of this list: the last row of a variable list
        // with "Ans" is one too many for a list without it. There must be at least one entry,
        // because std::clamp needs an upper bound that is not below the lower one.
        dialog.select_item(CHOICE_LIST_ID, std::clamp(row_, 0, static_cast<int>(entries_.size()) - 1));
        for (const check_choice& c : checks_) {
            dialog.set_checked(c.id, c.on);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        // A command from the list itself is accepted like OK.
        if (id == DIALOG_OK || id == CHOICE_LIST_ID) {
            row_ = dialog.selected_item(CHOICE_LIST_ID);
            if (row_ < 0) {
                return;  // nothing chosen: the dialog stays
            }
            // The boxes are read while the dialog is still open and before it is ended, since the
            // caller asks this object for them afterwards.
            for (check_choice& c : checks_) {
                c.on = dialog.checked(c.id);
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int row() const { return row_; }
    [[nodiscard]] bool checked(int id) const {
        for (const check_choice& c : checks_) {
            if (c.id == id) {
                return c.on;
            }
        }
        // An id without a box in this dialog reads as unticked, so callers ask just for the boxes
        // they put in.
        return false;
    }

private:
    std::vector<std::string> entries_;
    int row_;
    std::vector<check_choice> checks_;
};

// "Ans" takes row 0 and moves the variables down by one: variable v is row v + 1 with it and row v
// without it. As the row itself is stored as the operand, that number can be read only together
// with the kind of statement.
std::vector<std::string> variable_entries(bool with_ans) {
    std::vector<std::string> out;
    if (with_ans) {
        out.emplace_back("Ans");
    }
    for (int v = 0; v < NAMED_VARIABLE_COUNT; ++v) {
        out.emplace_back(memory_name(v));
    }
    return out;
}

// Works on its own copies of the last choices; run_conditional_dialog copies them back after OK,
// so Cancel leaves the stored ones untouched.
class conditional_procedure final : public dialog_procedure {
public:
    explicit conditional_procedure(const prog_editor_state& last)
        : a_(last.operand_a), op_(last.compare), b_(last.operand_b) {}

    void on_init(dialog_context& dialog) override {
        for (const std::string& e : variable_entries(true)) {
            dialog.add_item(CONDITION_FIRST_ID, e);
        }
        for (const std::string_view e : OPERATOR_ENTRIES) {
            dialog.add_item(CONDITION_OPERATOR_ID, e);
        }
        // "ZERO" stands in front of the second list, so the same variable has different numbers in
        // the two operands: variable 0 is row 1 in the first list and row 2 in the second.
        dialog.add_item(CONDITION_SECOND_ID, "ZERO");
        for (const std::string& e : variable_entries(true)) {
            dialog.add_item(CONDITION_SECOND_ID, e);
        }
        // The upper bounds are the last rows: the first list has NAMED_VARIABLE_COUNT + 1 entries
        // with "Ans", the second one more for "ZERO", and there are six operators.
        dialog.select_item(CONDITION_FIRST_ID, std::clamp(a_, 0, NAMED_VARIABLE_COUNT));
        dialog.select_item(CONDITION_OPERATOR_ID, std::clamp(op_, 0, 5));
        dialog.select_item(CONDITION_SECOND_ID, std::clamp(b_, 0, NAMED_VARIABLE_COUNT + 1));
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            a_ = dialog.selected_item(CONDITION_FIRST_ID);
            op_ = dialog.selected_item(CONDITION_OPERATOR_ID);
            b_ = dialog.selected_item(CONDITION_SECOND_ID);
            // With a list left unselected the dialog stays open. The members may then hold -1,
            // which does no harm because they are read back just after DIALOG_OK.
            if (a_ < 0 || op_ < 0 || b_ < 0) {
                return;
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    int a_;
    int op_;
    int b_;
};

// Line breaks as the description keeps them: CR LF, whatever the edit gave.
std::string with_crlf_breaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            // A CR LF pair is one break, so its LF is skipped; otherwise the pair would come out
            // as two breaks. A lone CR or a lone LF becomes a full pair and makes the text one
            // character longer.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// Serves both the editable and the read-only description. text() gives the opening text until an
// accepted OK replaces it.
class description_procedure final : public dialog_procedure {
public:
    description_procedure(calculator& calc, std::string text) : calc_(calc), text_(std::move(text)) {}

    void on_init(dialog_context& dialog) override { dialog.set_text(DESCRIPTION_EDIT_ID, text_); }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            // The breaks are converted before the length is measured, because each counts as two
            // characters in the result. With a limit of 1000, a text of 990 characters that
            // includes 11 lone LF breaks grows to 1001 and is refused.
            std::string t = with_crlf_breaks(dialog.text(DESCRIPTION_EDIT_ID));
            if (static_cast<int>(t.size()) > DESCRIPTION_LIMIT) {
                // Nothing is cut: the user shortens the text.
                calc_.system().message_box("Limit", "A program description holds at most 1000 characters",
                                           box_icon::WARNING);
                return;
            }
            text_ = std::move(t);
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    calculator& calc_;
    std::string text_;
};

// True means that row() is a valid choice, so callers may use it as an index without a further
// check.
bool run_choice(calculator& calc, const dialog_template& layout, choice_procedure& procedure) {
    return calc.system().run_dialog(layout, procedure) == DIALOG_OK && procedure.row() >= 0;
}

}  // namespace

const dialog_template& conditional_template() { return conditional_layout; }
const dialog_template& description_template() { return description_layout; }

bool run_conditional_dialog(calculator& calc) {
    prog_editor_state& last = calc.prog_editor;
    conditional_procedure procedure(last);
    if (calc.system().run_dialog(conditional_layout, procedure) != DIALOG_OK) {
        return false;
    }
    // The lists are short, so the rows fit the 16-bit fields. The three values are stored
    // together, after OK.
    last.operand_a = static_cast<std::int16_t>(procedure.a_);
    last.compare = static_cast<std::int16_t>(procedure.op_);
    last.operand_b = static_cast<std::int16_t>(procedure.b_);
    return true;
}

bool run_statement_variable_dialog(calculator& calc, variable_choice kind) {
    prog_editor_state& last = calc.prog_editor;
    // "Ans" is offered where a value is put out, not where a loop or an input names its variable.
    const bool with_ans = kind == variable_choice::OUTPUT || kind == variable_choice::FILE_OUTPUT;
    std::vector<check_choice> checks;
    const dialog_template* layout = &loop_layout;
    switch (kind) {
        case variable_choice::LOOP:
            break;
        case variable_choice::INPUT:
            layout = &input_layout;
            checks.push_back({CUSTOM_PROMPT_ID, last.custom_prompt});
            break;
        case variable_choice::OUTPUT:
            layout = &output_layout;
            checks.push_back({PAUSE_ID, last.pause});
            checks.push_back({TEXT_LABEL_ID, last.text_label});
            break;
        case variable_choice::FILE_OUTPUT:
            layout = &file_output_layout;
            break;
    }
    // The four kinds share one remembered row, so a list opens where the previous one was left,
    // whichever kind that was.
    choice_procedure procedure(variable_entries(with_ans), last.variable_row, std::move(checks));
    if (!run_choice(calc, *layout, procedure)) {
        return false;
    }
    last.variable_row = procedure.row();
    // operand_a is what the statement takes, and the conditional dialog sets it too; the separate
    // variable_row keeps that dialog from moving the selection in these lists.
    last.operand_a = static_cast<std::int16_t>(procedure.row());
    // Just the boxes this kind showed are read back. checked() gives false for a missing box, so
    // reading them all would wipe the ticks remembered for the other kinds.
    if (kind == variable_choice::INPUT) {
        last.custom_prompt = procedure.checked(CUSTOM_PROMPT_ID);
    } else if (kind == variable_choice::OUTPUT) {
        last.pause = procedure.checked(PAUSE_ID);
        last.text_label = procedure.checked(TEXT_LABEL_ID);
    }
    return true;
}

bool run_label_dialog(calculator& calc) {
    prog_editor_state& last = calc.prog_editor;
    std::vector<std::string> entries;
    for (int l = 0; l < LABEL_COUNT; ++l) {
        // Row 0 is named by memory_name(10) and row 25 by memory_name(35); the label stored is the
        // row, without the offset.
        entries.emplace_back(memory_name(l + LABEL_VARIABLE_BASE));
    }
    choice_procedure procedure(std::move(entries), last.label, {});
    if (!run_choice(calc, label_layout, procedure)) {
        return false;
    }
    last.label = static_cast<std::int16_t>(procedure.row());
    return true;
}

bool run_program_to_call_dialog(calculator& calc) {
    prog_editor_state& last = calc.prog_editor;
    std::vector<std::string> names;
    for (const std::string& name : custom_program_names(calc)) {
        std::array<int, CUSTOM_ARGUMENT_LIMIT> kinds{};
        // A negative result marks a program without a custom function header. Programs that have
        // one are left out of the list; kinds merely receives the reader's output and is not used.
        if (read_custom_function_header(calc, name, kinds, nullptr) < 0) {
            names.push_back(name);
        }
    }
    // This return also keeps an empty list away from choice_procedure, which needs at least one
    // entry.
    if (names.empty()) {
        calc.system().message_box("Note", "Found no Custom Programs", box_icon::INFORMATION);
        return false;
    }
    // The text field is shared with prompts, labels and messages, so it may hold something that is
    // no program name; the list then opens on its first row.
    const auto at = std::find(names.begin(), names.end(), std::string(last.text.view()));
    // The names are copied into the procedure, not moved, because the chosen one is looked up in
    // this vector afterwards.
    choice_procedure procedure(names, at == names.end() ? 0 : static_cast<int>(at - names.begin()), {});
    if (!run_choice(calc, call_layout, procedure)) {
        return false;
    }
    last.text.assign(calc.system(), names[static_cast<std::size_t>(procedure.row())]);
    return true;
}

bool run_function_dialog(calculator& calc, bool with_prompt) {
    prog_editor_state& last = calc.prog_editor;
    std::vector<std::string> entries;
    // The entries count from 1 but the stored index is the row: "Function 3" gives function_index
    // 2.
    for (int f = 1; f <= FUNCTION_COUNT; ++f) {
        entries.push_back("Function " + std::to_string(f));
    }
    std::vector<check_choice> checks;
    if (with_prompt) {
        checks.push_back({CUSTOM_PROMPT_ID, last.custom_prompt});
    }
    choice_procedure procedure(std::move(entries), last.function_row, std::move(checks));
    if (!run_choice(calc, with_prompt ? input_function_layout : function_layout, procedure)) {
        return false;
    }
    last.function_row = procedure.row();
    last.function_index = static_cast<std::int16_t>(procedure.row());
    // Without the box in the dialog the remembered tick must stay as it is. It is the same one the
    // input variable dialog uses.
    if (with_prompt) {
        last.custom_prompt = procedure.checked(CUSTOM_PROMPT_ID);
    }
    return true;
}

// Returns the row in MENU_ENTRIES, or -1 after Cancel. The label and the texts a menu entry needs
// are asked for by the caller.
int run_menu_function_dialog(calculator& calc) {
    prog_editor_state& last = calc.prog_editor;
    choice_procedure procedure(std::vector<std::string>(MENU_ENTRIES.begin(), MENU_ENTRIES.end()), last.menu_row, {});
    if (!run_choice(calc, menu_layout, procedure)) {
        return -1;
    }
    last.menu_row = procedure.row();
    return procedure.row();
}

bool run_description_dialog(calculator& calc) {
    program_record& p = calc.program.current;
    // The edit works on the display form of the description; the way back below goes through
    // description_for_storage, so the two conversions belong together.
    std::string shown = description_for_display(p.description.view());
    description_procedure procedure(calc, std::move(shown));
    if (calc.system().run_dialog(description_layout, procedure) != DIALOG_OK) {
        return false;
    }
    // The text is in the program as soon as the dialog is accepted, whether or not a description
    // statement exists; the caller sees to that statement.
    p.description.assign(calc.system(), description_for_storage(procedure.text()));
    return true;
}

void show_description_dialog(calculator& calc) {
    description_procedure procedure(calc, description_for_display(calc.program.current.description.view()));
    // The dialog's result is ignored and the text is not read back, so the program stays
    // unchanged.
    calc.system().run_dialog(shown_description_layout, procedure);
}

}  // namespace vexlor
