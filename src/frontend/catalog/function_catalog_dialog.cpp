// "Select Function" (196): the function catalog.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "frontend/catalog/catalog_dialogs.h"
#include "frontend/catalog/catalog_tables.h"
#include "platform/platform.h"
#include "program/custom/custom_call.h"
#include "program/format/program_files.h"
#include "program/format/program_text.h"

namespace vexlor {

namespace {

// The labels 4101 to 4103 are not addressed by the procedure below; the lists, the description
// field and the buttons are reached through their named ids.
inline constexpr std::array<dialog_control, 8> controls{{
    {control_kind::STATIC_TEXT, 4101, "Function Type:", 4, 4, 144, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, FUNCTION_TYPE_ID, "", 4, 14, 144, 120, STYLE_NONE},
    {control_kind::STATIC_TEXT, 4102, "Function:", 4, 30, 144, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, FUNCTION_LIST_ID, "", 4, 40, 144, 120, STYLE_NONE},
    {control_kind::STATIC_TEXT, 4103, "Function Description:", 4, 56, 144, 10, STYLE_NONE},
    {control_kind::EDIT, FUNCTION_DESCRIPTION_ID, "", 4, 66, 144, 62, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 134, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 82, 134, 50, 14, STYLE_NONE},
}};

inline constexpr dialog_template layout{FUNCTION_CATALOG_DIALOG, "Select Function", 152, 152, controls};

// The name of a custom function in its catalog text "name(val1, val2)".
std::string custom_name_of(std::string_view signature) {
    // The name ends before the last parenthesis that opens; "area(val1, val2)" gives "area", and a
    // text without one is taken whole.
    const std::size_t open = signature.rfind('(');
    return std::string(open == std::string_view::npos ? signature : signature.substr(0, open));
}

// Keeps the two lists and the description in step while the dialog runs. A change of category
// refills the function list, and a change of function renews the description. The choice stays
// CATALOG_CANCELLED until OK finds a usable row. The object holds a reference to the calculator,
// which must outlive it.
class function_catalog_procedure final : public dialog_procedure {
public:
    function_catalog_procedure(calculator& calc, int category) : calc_(calc), category_(category) {}

    void on_init(dialog_context& dialog) override {
        for (int c = 0; c < FUNCTION_CATEGORY_COUNT; ++c) {
            dialog.add_item(FUNCTION_TYPE_ID, function_category_name(c));
        }
        dialog.select_item(FUNCTION_TYPE_ID, category_);
        // Only this first fill may select the function chosen last; it needs category_ to be the
        // row selected just above.
        fill(dialog, true);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == FUNCTION_TYPE_ID) {
            const int c = dialog.selected_item(FUNCTION_TYPE_ID);
            // A missing selection or the category already shown leaves the list alone, so the
            // selected function is not lost. After a real change category_ is set first, because
            // fill reads it.
            if (c >= 0 && c != category_) {
                category_ = c;
                fill(dialog, false);
            }
        } else if (id == FUNCTION_LIST_ID) {
            show_description(dialog);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            // The row has to be read while the dialog still exists. The dialog ends with OK even
            // when choose finds nothing usable; the key then still says cancelled.
            choose(dialog);
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] const function_catalog_choice& choice() const { return choice_; }

private:
    // Lists the signatures of the current category, with the function
    // chosen last selected when it is there (and `remembered` allows it).
    void fill(dialog_context& dialog, bool remembered) {
        dialog.clear_items(FUNCTION_LIST_ID);
        // Row numbers index keys_, so it is emptied together with the list. For the custom
        // category it stays empty and customs_ takes its place.
        keys_.clear();
        int select = 0;
        const catalog_state& last = calc_.catalog;
        if (category_ == CUSTOM_FUNCTION) {
            customs_ = custom_function_listing(calc_);
            for (std::size_t i = 0; i < customs_.size(); ++i) {
                dialog.add_item(FUNCTION_LIST_ID, customs_[i]);
                // Custom functions are matched by their whole catalog text, so one whose listed
                // arguments have changed is no longer found and row 0 stays selected.
                if (remembered && customs_[i] == last.custom_signature.view()) {
                    select = static_cast<int>(i);
                }
            }
        } else {
            for (const function_entry& e : function_entries()) {
                if (e.category != category_) {
                    continue;
                }
                // A non-empty custom signature means that a custom function was chosen last, so
                // the older function_key must not select a row.
                if (remembered && e.key == last.function_key && last.custom_signature.empty()) {
                    // The size before push_back is the row this entry is about to get: with three
                    // keys stored, it becomes row 3.
                    select = static_cast<int>(keys_.size());
                }
                dialog.add_item(FUNCTION_LIST_ID, e.signature);
                keys_.push_back(e.key);
            }
        }
        dialog.select_item(FUNCTION_LIST_ID, select);
        show_description(dialog);
    }

    void show_description(dialog_context& dialog) {
        const int row = dialog.selected_item(FUNCTION_LIST_ID);
        if (row < 0) {
            dialog.set_text(FUNCTION_DESCRIPTION_ID, "");
            return;
        }
        if (category_ == CUSTOM_FUNCTION) {
            const std::string& text = customs_[static_cast<std::size_t>(row)];
            // The listing can hold this notice in place of a function, so it must be caught before
            // its text is taken for a name.
            if (text == NO_CUSTOM_FUNCTIONS) {
                dialog.set_text(FUNCTION_DESCRIPTION_ID, NO_CUSTOM_FUNCTIONS_NOTE);
                return;
            }
            std::array<int, CUSTOM_ARGUMENT_LIMIT> kinds{};
            std::string description;
            read_custom_function_header(calc_, custom_name_of(text), kinds, &description);
            dialog.set_text(FUNCTION_DESCRIPTION_ID,
                            description.empty() ? std::string(NO_DESCRIPTION) : description_for_display(description));
            return;
        }
        const help_text* help = find_function_help(keys_[static_cast<std::size_t>(row)]);
        dialog.set_text(FUNCTION_DESCRIPTION_ID, help != nullptr ? describe(*help) : std::string(NO_DESCRIPTION));
    }

    void choose(dialog_context& dialog) {
        const int row = dialog.selected_item(FUNCTION_LIST_ID);
        if (row < 0) {
            return;
        }
        // Copied as a string, since the text serves as the lookup key below and, for a custom
        // function, is stored as the remembered signature.
        const std::string text = dialog.item_text(FUNCTION_LIST_ID, row);
        catalog_state& last = calc_.catalog;
        if (category_ == CUSTOM_FUNCTION) {
            if (text == NO_CUSTOM_FUNCTIONS) {
                return;
            }
            std::array<int, CUSTOM_ARGUMENT_LIMIT> kinds{};
            choice_.custom_name = custom_name_of(text);
            const int count = read_custom_function_header(calc_, choice_.custom_name, kinds, nullptr);
            // A negative count means that the header gave no usable function. The name is cleared
            // again, so the choice is still the cancelled one and the remembered state is
            // untouched.
            if (count < 0) {
                choice_.custom_name.clear();
                return;
            }
            // The count decides the call key: 2 gives KEY_FUNC1, 0 gives KEY_FUNC2.
            choice_.key = count > 0 ? KEY_FUNC1 : KEY_FUNC2;
            last.custom_signature.assign(calc_.system(), text);
            last.function_category = CUSTOM_FUNCTION;
            return;
        }
        // The first entry of that signature gives the key code.
        for (const function_entry& e : function_entries()) {
            // A signature standing in two categories, such as Seq with key 481, has the same key
            // in both, so the first match is enough. The category remembered is the one shown, not
            // that of the matching entry.
            if (e.signature == text) {
                choice_.key = e.key;
                last.function_key = e.key;
                last.function_category = category_;
                // Must be emptied, or the next opening would still treat the custom function as
                // the last choice.
                last.custom_signature.clear();
                return;
            }
        }
    }

    calculator& calc_;
    int category_;
    // Filled for the fixed categories only, in the order of the rows.
    std::vector<key_code> keys_;  // the key code of each listed entry
    std::vector<std::string> customs_;
    function_catalog_choice choice_;
};

}  // namespace

const dialog_template& function_catalog_template() { return layout; }

function_catalog_choice run_function_catalog(calculator& calc, int start_category) {
    const catalog_state& last = calc.catalog;
    int category = start_category;
    // The remembered category wins over start_category, which counts only while nothing valid is
    // remembered. With 5 remembered, a start of 7 opens category 5.
    if (last.function_category >= 0 && last.function_category < FUNCTION_CATEGORY_COUNT) {
        category = last.function_category;
    }
    // Covers a start_category outside 0 to 12, so that the first fill has a valid category.
    if (category < 0 || category >= FUNCTION_CATEGORY_COUNT) {
        category = GENERAL_MATH_FUNCTION;
    }
    function_catalog_procedure procedure(calc, category);
    if (calc.system().run_dialog(layout, procedure) != DIALOG_OK) {
        return {};
    }
    // The choice is copied into the return value before the local procedure is destroyed.
    return procedure.choice();
}

}  // namespace vexlor
