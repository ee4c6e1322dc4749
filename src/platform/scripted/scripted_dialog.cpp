/*
 * Runs a dialog without a screen: scripted actions stand in for the user, and the outcome is a
 * record of what the dialog showed, painted and answered. The template is copied into a model of
 * plain control states, which the procedure reads and changes through dialog_context. After
 * on_init and a full paint, the actions are performed one by one, each followed by the repaints
 * asked for, until the dialog ends or the script runs out. The context's setters only change the
 * model and never call the procedure, so a change the procedure makes itself raises no
 * notification.
 */
#include "platform/scripted/scripted_dialog.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

namespace vexlor {

// --- the script builder ---

dialog_script& dialog_script::type(int id, std::string_view text) {
    actions.push_back({dialog_action_kind::TYPE, id, 0, std::string(text), 0});
    return *this;
}

dialog_script& dialog_script::click(int id) {
    actions.push_back({dialog_action_kind::CLICK, id, 0, {}, 0});
    return *this;
}

dialog_script& dialog_script::check(int id, bool on) {
    actions.push_back({dialog_action_kind::CHECK, id, on ? 1 : 0, {}, 0});
    return *this;
}

dialog_script& dialog_script::select(int id, int index) {
    actions.push_back({dialog_action_kind::SELECT, id, index, {}, 0});
    return *this;
}

dialog_script& dialog_script::activate(int id, int index) {
    actions.push_back({dialog_action_kind::ACTIVATE, id, index, {}, 0});
    return *this;
}

dialog_script& dialog_script::slide(int id, int position) {
    actions.push_back({dialog_action_kind::SLIDE, id, position, {}, 0});
    return *this;
}

dialog_script& dialog_script::tick(int timer_id, int times) {
    // Each tick is an action of its own, so repaints happen between ticks, and once the procedure
    // stops the timer the remaining ticks count as refused. Zero or negative times adds nothing.
    for (int i = 0; i < times; ++i) {
        actions.push_back({dialog_action_kind::TIMER, timer_id, 0, {}, 0});
    }
    return *this;
}

dialog_script& dialog_script::release(int id, int x, int y) {
    // The x coordinate travels in the value field and y in the last one; perform passes them to
    // on_release in that order.
    actions.push_back({dialog_action_kind::RELEASE, id, x, {}, y});
    return *this;
}

// --- the record ---

std::string scripted_control::cell(int row, int column) const {
    // Cells outside the table read as empty text instead of failing, and so does a column beyond
    // the end of a shorter row.
    if (row < 0 || row >= row_count() || column < 0) {
        return {};
    }
    const std::vector<std::string>& cells = rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string{};
}

const scripted_control* recorded_dialog::control(int id, bool at_end) const {
    // Looks in the state at closing or in the state just after on_init. The pointer refers into
    // this record and is good only while the record lives unchanged; of controls sharing an id,
    // the first in template order is found.
    const std::vector<scripted_control>& controls = at_end ? closed : shown;
    for (const scripted_control& c : controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

namespace {

bool is_list(control_kind k) {
    return k == control_kind::LIST_BOX || k == control_kind::COMBO_BOX || k == control_kind::DROP_DOWN_LIST ||
           k == control_kind::LIST_VIEW || k == control_kind::TREE_VIEW;
}

bool has_text(control_kind k) {
    return k != control_kind::LIST_BOX && k != control_kind::DROP_DOWN_LIST && k != control_kind::LIST_VIEW &&
           k != control_kind::TREE_VIEW && k != control_kind::TRACK_BAR && k != control_kind::OWNER_DRAWN;
}

bool is_checkable(control_kind k) { return k == control_kind::CHECK_BOX || k == control_kind::RADIO_BUTTON; }

std::vector<scripted_control> model_of(const dialog_template& layout) {
    std::vector<scripted_control> model;
    model.reserve(layout.controls.size());
    int group = -1;
    for (const dialog_control& t : layout.controls) {
        scripted_control c;
        c.kind = t.kind;
        c.id = t.id;
        c.style = t.style;
        c.text = has_text(t.kind) ? std::string(t.text) : std::string{};
        c.enabled = (t.style & STYLE_DISABLED) == 0;
        if (t.kind == control_kind::RADIO_BUTTON) {
            // A group is named by the model index of its first radio button. With a starting radio
            // at 0, a plain one at 1, a push button at 2 and a starting radio at 3, the radios get
            // groups 0, 0 and 3. The very first radio opens a group even without the style bit.
            if (group < 0 || (t.style & STYLE_GROUP_START) != 0) {
                group = static_cast<int>(model.size());
            }
            c.group = group;
        }
        model.push_back(std::move(c));
    }
    return model;
}

// The dialog_context of a scripted dialog: the model and the procedure's
// requests (repaints, timers, the end).
class scripted_dialog final : public dialog_context {
public:
    scripted_dialog(const dialog_template& layout, dialog_procedure& procedure)
        : layout_(layout), procedure_(procedure), model_(model_of(layout)) {}

    recorded_dialog run(const dialog_script* script);

    // --- dialog_context ---
    void set_text(int id, std::string_view text) override {
        // A drop-down list takes no text here; its text comes from the chosen row, in select_item.
        if (scripted_control* c = find(id); c != nullptr && has_text(c->kind)) {
            c->text = std::string(text);
        }
    }
    [[nodiscard]] std::string text(int id) const override {
        const scripted_control* c = find(id);
        return c != nullptr ? c->text : std::string{};
    }
    void set_checked(int id, bool on) override {
        scripted_control* c = find(id);
        if (c == nullptr || !is_checkable(c->kind)) {
            return;
        }
        // Checking a radio button first clears its whole group, so at most one stays checked.
        // Clearing one touches no other, which can leave the group with none.
        if (on && c->kind == control_kind::RADIO_BUTTON) {
            for (scripted_control& other : model_) {
                if (other.kind == control_kind::RADIO_BUTTON && other.group == c->group) {
                    other.checked = false;
                }
            }
        }
        c->checked = on;
    }
    [[nodiscard]] bool checked(int id) const override {
        const scripted_control* c = find(id);
        return c != nullptr && c->checked;
    }
    void set_enabled(int id, bool on) override {
        if (scripted_control* c = find(id)) {
            c->enabled = on;
        }
    }
    [[nodiscard]] bool enabled(int id) const override {
        const scripted_control* c = find(id);
        return c != nullptr && c->enabled;
    }
    void clear_items(int id) override {
        if (scripted_control* c = find_list(id)) {
            // Rows and parents are parallel lists with one entry per item, so they must be emptied
            // together; the selection would otherwise point at a row that is gone.
            c->rows.clear();
            c->parents.clear();
            c->selection = -1;
        }
    }
    int add_item(int id, std::string_view text) override { return add_entry(id, -1, {&text, 1}); }
    void set_columns(int id, std::span<const list_column> columns) override {
        scripted_control* c = find(id);
        if (c == nullptr || c->kind != control_kind::LIST_VIEW) {
            return;
        }
        c->column_titles.clear();
        c->column_widths.clear();
        for (const list_column& col : columns) {
            c->column_titles.emplace_back(col.title);
            c->column_widths.push_back(col.width);
        }
    }
    int add_row(int id, std::span<const std::string_view> cells) override {
        const scripted_control* c = find(id);
        if (c == nullptr || c->kind != control_kind::LIST_VIEW) {
            return -1;
        }
        return add_entry(id, -1, cells);
    }
    int add_tree_item(int id, int parent, std::string_view text) override {
        const scripted_control* c = find(id);
        if (c == nullptr || c->kind != control_kind::TREE_VIEW) {
            return -1;
        }
        return add_entry(id, parent, {&text, 1});
    }
    [[nodiscard]] int item_count(int id) const override {
        const scripted_control* c = find(id);
        return c != nullptr && is_list(c->kind) ? c->row_count() : 0;
    }
    [[nodiscard]] std::string item_text(int id, int index, int column) const override {
        const scripted_control* c = find(id);
        return c != nullptr ? c->cell(index, column) : std::string{};
    }
    void select_item(int id, int index) override {
        scripted_control* c = find_list(id);
        if (c == nullptr) {
            return;
        }
        // An index out of range clears the selection. The text of a combo box or drop-down list is
        // then left as it was, since only a valid choice copies its row into it.
        c->selection = index >= 0 && index < c->row_count() ? index : -1;
        if (c->selection >= 0 && (c->kind == control_kind::COMBO_BOX || c->kind == control_kind::DROP_DOWN_LIST)) {
            c->text = c->cell(c->selection);
        }
    }
    [[nodiscard]] int selected_item(int id) const override {
        const scripted_control* c = find(id);
        return c != nullptr && is_list(c->kind) ? c->selection : -1;
    }
    void set_range(int id, int low, int high) override {
        scripted_control* c = find(id);
        if (c == nullptr || c->kind != control_kind::TRACK_BAR) {
            return;
        }
        // Bounds given in reverse are put in order, because std::clamp needs low <= high. The
        // position is pulled into the new range at once: with 10 and 0 the range is 0 to 10, and a
        // position of 15 becomes 10.
        c->low = std::min(low, high);
        c->high = std::max(low, high);
        c->position = std::clamp(c->position, c->low, c->high);
    }
    void set_position(int id, int position) override {
        scripted_control* c = find(id);
        if (c != nullptr && c->kind == control_kind::TRACK_BAR) {
            c->position = std::clamp(position, c->low, c->high);
        }
    }
    [[nodiscard]] int position(int id) const override {
        const scripted_control* c = find(id);
        return c != nullptr && c->kind == control_kind::TRACK_BAR ? c->position : 0;
    }
    void repaint(int id) override { repaints_.insert(id); }
    void start_timer(int timer_id, int interval_ms) override {
        // No time passes here: the interval only decides whether the timer counts as running, and
        // ticks come from the script. Zero or less starts nothing, but does not stop a timer
        // already running.
        if (interval_ms > 0) {
            timers_.insert(timer_id);
        }
    }
    void stop_timer(int timer_id) override { timers_.erase(timer_id); }
    void end_dialog(int result) override {
        // The first result stands; later calls change nothing. This only sets a flag, so the
        // procedure's current callback still runs to its end.
        if (!ended_) {
            ended_ = true;
            result_ = result;
        }
    }

private:
    scripted_control* find(int id) {
        for (scripted_control& c : model_) {
            if (c.id == id) {
                return &c;
            }
        }
        return nullptr;
    }
    [[nodiscard]] const scripted_control* find(int id) const {
        for (const scripted_control& c : model_) {
            if (c.id == id) {
                return &c;
            }
        }
        return nullptr;
    }
    scripted_control* find_list(int id) {
        scripted_control* c = find(id);
        return c != nullptr && is_list(c->kind) ? c : nullptr;
    }

    int add_entry(int id, int parent, std::span<const std::string_view> cells) {
        scripted_control* c = find_list(id);
        if (c == nullptr) {
            return -1;
        }
        std::vector<std::string> row;
        // A list view row is fitted to the columns set so far, so set_columns must come before the
        // rows. With three columns and two cells the third is empty; with no columns only the
        // first cell is kept. Other kinds hold one cell.
        const std::size_t columns =
            c->kind == control_kind::LIST_VIEW ? std::max<std::size_t>(c->column_titles.size(), 1) : 1;
        for (std::size_t i = 0; i < columns; ++i) {
            row.emplace_back(i < cells.size() ? cells[i] : std::string_view{});
        }
        c->rows.push_back(std::move(row));
        // The new row is already counted, so row_count() - 1 is its own index and a parent must be
        // an earlier row. Anything else, itself included, makes it a top-level item.
        c->parents.push_back(parent >= 0 && parent < c->row_count() - 1 ? parent : -1);
        return c->row_count() - 1;
    }

    // Carries out one action as the user would; false when the dialog does
    // not allow it.
    bool perform(const dialog_action& a);
    void paint_requested(recorded_dialog& record, bool everything);

    const dialog_template& layout_;
    dialog_procedure& procedure_;
    // Never grows or shrinks after construction, so the control pointers that find returns stay
    // good while the procedure's callbacks run.
    std::vector<scripted_control> model_;
    std::set<int> repaints_;
    std::set<int> timers_;
    bool ended_ = false;
    int result_ = DIALOG_CANCEL;
};

bool scripted_dialog::perform(const dialog_action& a) {
    // Timers are handled before the lookup because their id names a timer, not a control, and
    // might equal the id of some control.
    if (a.kind == dialog_action_kind::TIMER) {
        if (!timers_.contains(a.id)) {
            return false;
        }
        procedure_.on_timer(*this, a.id);
        return true;
    }
    scripted_control* c = find(a.id);
    if (c == nullptr || !c->enabled) {
        return false;
    }
    switch (a.kind) {
        case dialog_action_kind::TYPE:
            if (c->kind != control_kind::EDIT && c->kind != control_kind::COMBO_BOX) {
                return false;
            }
            if ((c->style & STYLE_READ_ONLY) != 0) {
                return false;
            }
            // Typing replaces the whole text. It is stored before on_change, so the procedure
            // reads the new text when it is called.
            c->text = a.text;
            procedure_.on_change(*this, a.id);
            return true;
        case dialog_action_kind::CHECK:
            if (c->kind != control_kind::CHECK_BOX) {
                return false;
            }
            // A box already in the wanted state needs no click: the action succeeds without
            // calling the procedure. Otherwise it falls into the click case, whose toggle gives
            // the wanted state.
            if (c->checked == (a.value != 0)) {
                return true;
            }
            [[fallthrough]];
        case dialog_action_kind::CLICK:
            if (c->kind == control_kind::CHECK_BOX) {
                c->checked = !c->checked;
            } else if (c->kind == control_kind::RADIO_BUTTON) {
                set_checked(a.id, true);
            } else if (c->kind != control_kind::BUTTON) {
                return false;
            }
            procedure_.on_command(*this, a.id);
            return true;
        case dialog_action_kind::SELECT:
        case dialog_action_kind::ACTIVATE: {
            if (!is_list(c->kind) || a.value < 0 || a.value >= c->row_count()) {
                return false;
            }
            // Must be taken before select_item overwrites the selection. Choosing the selected row
            // again succeeds without on_change.
            const bool changed = c->selection != a.value;
            select_item(a.id, a.value);
            if (changed) {
                procedure_.on_change(*this, a.id);
            }
            // Activation sends on_command even when the row was already selected, but not when
            // on_change has just ended the dialog.
            if (a.kind == dialog_action_kind::ACTIVATE && !ended_) {
                procedure_.on_command(*this, a.id);
            }
            return true;
        }
        case dialog_action_kind::SLIDE:
            if (c->kind != control_kind::TRACK_BAR) {
                return false;
            }
            c->position = std::clamp(a.value, c->low, c->high);
            procedure_.on_change(*this, a.id);
            return true;
        case dialog_action_kind::RELEASE:
            if (c->kind != control_kind::OWNER_DRAWN) {
                return false;
            }
            procedure_.on_release(*this, a.id, a.value, a.y);
            return true;
        // Timers have returned above; the case is listed so that the switch names this kind too.
        case dialog_action_kind::TIMER:
            break;
    }
    return false;
}

// Paints what the procedure asked for (everything after opening), each area
// into a fresh white surface of its size in face pixels.
void scripted_dialog::paint_requested(recorded_dialog& record, bool everything) {
    auto paint = [&](int id, int width_units, int height_units, int x_units, int y_units) {
        // The size is the distance between the two converted edges, not the converted width, so
        // neighbouring areas that share an edge also share it in pixels, whatever the rounding.
        const int w = dialog_pixels_x(x_units + width_units) - dialog_pixels_x(x_units);
        const int h = dialog_pixels_y(y_units + height_units) - dialog_pixels_y(y_units);
        surface area;
        // An area with no extent, or a side over MAX_SURFACE_SIDE, gets no pixels, yet the
        // procedure is still called and the painting still recorded and counted.
        if (w > 0 && h > 0 && w <= MAX_SURFACE_SIDE && h <= MAX_SURFACE_SIDE) {
            area.width = w;
            area.height = h;
            area.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), WHITE);
        }
        procedure_.on_paint(*this, id, area);
        // Only the latest painting of each id is kept, while paint_count goes on counting them
        // all.
        record.paintings.insert_or_assign(id, std::move(area));
        ++record.paint_count;
    };
    if (layout_.paints_client && (everything || repaints_.contains(0))) {
        paint(0, layout_.width, layout_.height, 0, 0);
    }
    for (const dialog_control& t : layout_.controls) {
        if (t.kind == control_kind::OWNER_DRAWN && (everything || repaints_.contains(t.id))) {
            paint(t.id, t.width, t.height, t.x, t.y);
        }
    }
    // Requests last for one pass. Ids that are neither the client area (0) nor an owner-drawn
    // control are dropped here without a painting.
    repaints_.clear();
}

recorded_dialog scripted_dialog::run(const dialog_script* script) {
    recorded_dialog record;
    record.number = layout_.number;
    record.caption = std::string(layout_.caption);
    procedure_.on_init(*this);
    // Taken after on_init, so it holds the texts, rows and checks the procedure filled in, but
    // nothing the script did.
    record.shown = model_;
    if (!ended_) {
        // Paints everything once, which also uses up the repaints requested during on_init. A
        // dialog ended by on_init is not painted, and its script is not played.
        paint_requested(record, true);
    }
    if (script != nullptr) {
        for (const dialog_action& a : script->actions) {
            if (ended_) {
                break;
            }
            if (!perform(a)) {
                // A refused action does not stop the script; the next one is still tried. Actions
                // left over after the dialog has ended are not counted as refused.
                ++record.refused_actions;
            }
            if (!ended_) {
                paint_requested(record, false);
            }
        }
    }
    // Noted before the forced cancel below, so it tells whether the dialog ended by itself during
    // on_init, painting or the script.
    record.answered = ended_;
    if (!ended_) {
        // Closes a dialog left open, or one run with a null script, as a cancel command would,
        // letting the procedure do its cancel work. The end_dialog call then matters only if the
        // procedure did not end it: had it answered 7, the result stays 7.
        procedure_.on_command(*this, DIALOG_CANCEL);
        end_dialog(DIALOG_CANCEL);
    }
    record.result = result_;
    record.closed = model_;
    return record;
}

}  // namespace

recorded_dialog run_scripted_dialog(const dialog_template& layout, dialog_procedure& procedure,
                                    const dialog_script* script) {
    // The dialog keeps references to the layout and the procedure, which need to live only for
    // this call; the returned record owns its copies of the caption, the controls and the
    // paintings.
    scripted_dialog dialog(layout, procedure);
    return dialog.run(script);
}

}  // namespace vexlor
