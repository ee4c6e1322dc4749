/*
 * Lets the user pick a property and two of its units, then inserts the conversion between them
 * into the entry. Choosing a property refills both unit lists through fill_units, which also
 * records in units_ which table slot each list position stands for. On OK the positions are kept
 * for the next opening, while the slots go to insert_conversion. The procedure's results are read
 * only after run_dialog has returned DIALOG_OK.
 */
#include "frontend/tools/dialog_conversion.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/calculator.h"
#include "expression/entry/entry_insert.h"

namespace vexlor {

namespace {

inline constexpr std::array<dialog_control, 8> controls{{
    {control_kind::STATIC_TEXT, 4001, "Property:", 4, 6, 40, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, CONVERSION_PROPERTY_ID, "", 46, 4, 100, 120, STYLE_NONE},
    {control_kind::STATIC_TEXT, 4002, "From:", 4, 24, 40, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, CONVERSION_FROM_ID, "", 46, 22, 100, 120, STYLE_NONE},
    {control_kind::STATIC_TEXT, 4003, "To:", 4, 42, 40, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, CONVERSION_TO_ID, "", 46, 40, 100, 120, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 62, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 80, 62, 50, 14, STYLE_NONE},
}};

inline constexpr dialog_template layout{SELECT_CONVERSION_DIALOG, "Select Conversion", 150, 82, controls};

class conversion_procedure final : public dialog_procedure {
public:
    explicit conversion_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        const unit_tables& t = calc_.units;
        for (int p = 0; p < t.property_count; ++p) {
            dialog.add_item(CONVERSION_PROPERTY_ID, t.properties[static_cast<std::size_t>(p)].view());
        }
        const conversion_choice& last = calc_.tools.conversion;
        // The remembered unit positions mean something only within their own property, so if that
        // is out of range they are dropped with it.
        const bool remembered = last.property >= 0 && last.property < t.property_count;
        property_ = remembered ? last.property : 0;
        // property_ has to be set before fill_units, which lists the units of that property.
        dialog.select_item(CONVERSION_PROPERTY_ID, property_);
        fill_units(dialog, remembered ? last.from : 0, remembered ? last.to : 0);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == CONVERSION_PROPERTY_ID) {
            const int p = dialog.selected_item(CONVERSION_PROPERTY_ID);
            // Choosing the same property again keeps the two selected units; only a real change
            // refills the lists and starts both at the first unit.
            if (p >= 0 && p != property_) {
                property_ = p;
                fill_units(dialog, 0, 0);
            }
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            const int from = dialog.selected_item(CONVERSION_FROM_ID);
            const int to = dialog.selected_item(CONVERSION_TO_ID);
            // Also holds when the property has no units, as unit_count_ is then 0: OK does nothing
            // and the dialog stays open.
            if (from < 0 || to < 0 || from >= unit_count_ || to >= unit_count_) {
                return;
            }
            // Keeps list positions, the form fill_units takes back at the next opening. The table
            // slots are looked up separately below.
            choice_ = {property_, from, to};
            from_unit_ = units_[static_cast<std::size_t>(from)];
            to_unit_ = units_[static_cast<std::size_t>(to)];
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] conversion_choice choice() const { return choice_; }
    [[nodiscard]] int from_unit() const { return from_unit_; }
    [[nodiscard]] int to_unit() const { return to_unit_; }

private:
    // The units of the chosen property, as "%s (%s)", with `from` and `to`
    // selected (the first ones when out of range).
    void fill_units(dialog_context& dialog, int from, int to) {
        dialog.clear_items(CONVERSION_FROM_ID);
        dialog.clear_items(CONVERSION_TO_ID);
        unit_count_ = 0;
        const unit_tables& t = calc_.units;
        for (int u = 0; u < UNIT_SLOTS; ++u) {
            const unit_entry& unit = t.units[static_cast<std::size_t>(u)];
            if (unit.property != property_) {
                continue;
            }
            std::string text(unit.short_name.view());
            text += " (";
            text += unit.long_name.view();
            text += ")";
            dialog.add_item(CONVERSION_FROM_ID, text);
            dialog.add_item(CONVERSION_TO_ID, text);
            // If slots 7, 9 and 12 belong to the property, units_ starts with 7, 9, 12, and
            // position 1 in either list means slot 9. Both lists get the same items in the same
            // order, so one mapping serves both. It cannot overflow, having room for every slot.
            units_[static_cast<std::size_t>(unit_count_++)] = u;
        }
        // Selecting comes after the loop, since the range check needs the final unit_count_.
        dialog.select_item(CONVERSION_FROM_ID, from >= 0 && from < unit_count_ ? from : 0);
        dialog.select_item(CONVERSION_TO_ID, to >= 0 && to < unit_count_ ? to : 0);
    }

    calculator& calc_;
    int property_ = 0;
    std::array<int, UNIT_SLOTS> units_{};  // the global index of each listed unit
    int unit_count_ = 0;
    conversion_choice choice_;
    int from_unit_ = -1;
    int to_unit_ = -1;
};

}  // namespace

const dialog_template& select_conversion_template() { return layout; }

bool run_select_conversion_dialog(calculator& calc) {
    conversion_procedure procedure(calc);
    if (calc.system().run_dialog(layout, procedure) != DIALOG_OK) {
        // Cancelling also forgets the earlier choice, unlike the constant dialog, which keeps its
        // last one.
        calc.tools.conversion = conversion_choice{};
        return false;
    }
    calc.tools.conversion = procedure.choice();
    // The choice is remembered before the insertion, so it stays even if insert_conversion returns
    // false.
    return insert_conversion(calc, procedure.from_unit(), procedure.to_unit());
}

}  // namespace vexlor
