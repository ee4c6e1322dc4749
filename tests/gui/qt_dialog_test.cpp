// Dialogs built from templates with Qt Widgets: the controls at their
// template positions, events to the procedure, and the four dialogs of the
// entry line run through the Qt platform and answered programmatically.

#include "platform/qt/qt_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "core/calculator.h"
#include "core/memory.h"
#include "frontend/dialogs/dialog_clear_items.h"
#include "frontend/dialogs/dialog_select_expression.h"
#include "frontend/dialogs/dialog_select_variable.h"
#include "frontend/keypad/keypad_state.h"
#include "graphics/primitives.h"
#include "graphics/surface.h"
#include "gui_support.h"

namespace vexlor::testing {
namespace {

// Every control of the template has its widget exactly where the template
// puts it, and the dialog is the template's size.
void expect_template_layout(const qt_dialog& d, const dialog_template& t) {
    // The zoom is read from the dialog, so the same check serves the dialogs at zoom 2 and the
    // mechanism test at zoom 3.
    EXPECT_EQ(d.windowTitle(), to_qstring(t.caption));
    EXPECT_EQ(d.size(), qt_dialog::client_size(t, d.zoom()));
    for (const dialog_control& c : t.controls) {
        const QWidget* w = d.control_widget(c.id);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->geometry(), qt_dialog::control_rect(c, d.zoom())) << c.id;
        EXPECT_EQ(w->objectName(), QStringLiteral("control_%1").arg(c.id));
    }
}

// The cast gives null both for a missing control and for a widget of another class. The failure is
// reported with EXPECT because gtest's ASSERT macros can't be used in a function that returns a
// value.
template <typename W>
W* widget(const qt_dialog& d, int id) {
    W* w = dynamic_cast<W*>(d.control_widget(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

// Acts on the next modal dialog once it is shown.
void on_next_dialog(std::function<void(qt_dialog&)> act) {
    // The dialog calls block in their own event loop, so the action has to be queued before the
    // dialog is run. The zero timer fires once that loop turns, when the dialog is the active
    // modal widget. The action must end the dialog, or the call under test doesn't return.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* d = dynamic_cast<qt_dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(*d);
    });
}

TEST(qt_dialog, dialog_units_become_face_pixels_times_the_zoom) {
    // OK of the recall dialog: 50 by 14 units at (20, 160).
    const dialog_control* ok = find_control(recall_variable_template(), DIALOG_OK);
    ASSERT_NE(ok, nullptr);
    // Across, a unit is 1.5 pixels: 20 gives 30 and 50 gives 75. Down, it is 1.625: 160 gives 260,
    // and 14 gives 22.75, cut to 22.
    EXPECT_EQ(qt_dialog::control_rect(*ok, 1), QRect(30, 260, 75, 22));
    // The cut to whole face pixels comes before the zoom: 22 times 3 is 66, where scaling 22.75
    // first would give 68. This keeps the layout the same at every zoom.
    EXPECT_EQ(qt_dialog::control_rect(*ok, 3), QRect(90, 780, 225, 66));
    EXPECT_EQ(qt_dialog::client_size(recall_variable_template(), 2), QSize(450, 578));
}

// The calculator is built on the fixture's platform, so f has to be declared before calc and
// outlives it.
struct four_dialogs : ::testing::Test {
    window_fixture f;
    calculator calc{f.sys};

    // Zoom 2 differs from the plain size, so a dialog that failed to take over the window's zoom
    // would be noticed.
    void SetUp() override { f.window.set_zoom(2); }
    // The keys are copied into a vector because std::span has no comparison operator.
    [[nodiscard]] std::vector<key_code> line() const {
        const std::span<const key_code> keys = calc.entry.line.view();
        return {keys.begin(), keys.end()};
    }
};

TEST_F(four_dialogs, select_variable_store_answers_the_chosen_key) {
    on_next_dialog([](qt_dialog& d) {
        EXPECT_EQ(d.zoom(), 2);
        expect_template_layout(d, store_variable_template());
        auto* list = widget<QTreeWidget>(d, VARIABLE_LIST_ID);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->topLevelItemCount(), 110);
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Variable"));
        list->setCurrentItem(list->topLevelItem(10));  // as a click would
        widget<QPushButton>(d, DIALOG_OK)->click();
    });
    // For STORE the choice comes back as a key code, here 3010 for row 10, and not through the
    // entry line.
    EXPECT_EQ(run_select_variable_dialog(calc, variable_dialog_purpose::STORE), 3010);
}

TEST_F(four_dialogs, select_variable_recall_by_value_inserts_the_value) {
    memory_store(calc, 10, {2.5, 0.0});
    on_next_dialog([](qt_dialog& d) {
        expect_template_layout(d, recall_variable_template());
        auto* list = widget<QTreeWidget>(d, VARIABLE_LIST_ID);
        auto* by_value = widget<QCheckBox>(d, BY_VALUE_ID);
        ASSERT_TRUE(list != nullptr && by_value != nullptr);
        EXPECT_EQ(list->topLevelItemCount(), 112);
        EXPECT_EQ(list->topLevelItem(10)->text(1), QStringLiteral("2.5"));
        // Row 95 is chosen first and row 10 after it, so the box is seen to go off and to come
        // back on with the selection.
        list->setCurrentItem(list->topLevelItem(95));  // [F]: no value to insert
        EXPECT_FALSE(by_value->isEnabled());
        list->setCurrentItem(list->topLevelItem(10));
        EXPECT_TRUE(by_value->isEnabled());
        by_value->click();
        widget<QPushButton>(d, DIALOG_OK)->click();
    });
    EXPECT_EQ(run_select_variable_dialog(calc, variable_dialog_purpose::RECALL), KEY_DONE);
    EXPECT_EQ(line(), (std::vector<key_code>{3, 34, 39, 29, 4}));

    // Escape is Cancel.
    on_next_dialog([](qt_dialog& d) { post_key(d, Qt::Key_Escape, QString()); });
    EXPECT_EQ(run_select_variable_dialog(calc, variable_dialog_purpose::RECALL), KEY_DONE);
    // Cancel returns KEY_DONE just as OK did, so only the unchanged line, still five keys long,
    // shows that nothing was inserted.
    EXPECT_EQ(line().size(), 5U);
}

TEST_F(four_dialogs, select_expression_replaces_the_line) {
    entry_history& h = calc.entry.history;
    // The history is filled by hand with the oldest entry first, and the list shows it reversed:
    // row 0 is entry 1, and row 1 is entry 0 with key 33.
    h.entries[0].keys[0] = 33;
    h.entries[0].count = 1;
    h.entries[1].keys[0] = 34;
    h.entries[1].count = 1;
    h.count = 2;
    on_next_dialog([](qt_dialog& d) {
        expect_template_layout(d, select_expression_template());
        auto* list = widget<QListWidget>(d, EXPRESSION_LIST_ID);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("2"));  // newest first
        list->setCurrentRow(1);
        widget<QPushButton>(d, DIALOG_OK)->click();
    });
    EXPECT_EQ(run_select_expression_dialog(calc), KEY_DONE);
    EXPECT_EQ(line(), (std::vector<key_code>{33}));
}

TEST_F(four_dialogs, select_items_to_clear_clears_the_ticked_items_and_cancel_nothing) {
    memory_store(calc, 10, {1.0, 0.0});
    calc.stats.n = 1;
    on_next_dialog([](qt_dialog& d) {
        expect_template_layout(d, clear_items_template());
        widget<QCheckBox>(d, CLEAR_ITEM_BOX_IDS[1])->click();  // stats
        widget<QPushButton>(d, DIALOG_CANCEL)->click();
    });
    run_clear_items_dialog(calc);
    // The box was ticked before Cancel, so the count of 1 shows that a tick alone clears nothing.
    EXPECT_EQ(calc.stats.n, 1);

    on_next_dialog([](qt_dialog& d) {
        EXPECT_TRUE(widget<QCheckBox>(d, CLEAR_ITEM_BOX_IDS[0])->isEnabled());
        EXPECT_FALSE(widget<QCheckBox>(d, CLEAR_ITEM_BOX_IDS[3])->isEnabled());  // no matrices
        // The click ticks the box only if it starts out unticked. Had the tick of the cancelled
        // dialog been kept, this would remove it and OK would leave the statistics alone.
        widget<QCheckBox>(d, CLEAR_ITEM_BOX_IDS[1])->click();
        widget<QPushButton>(d, DIALOG_OK)->click();
    });
    run_clear_items_dialog(calc);
    EXPECT_EQ(calc.stats.n, 0);
    // Variable 10 keeps its value because only the second box was ticked.
    EXPECT_EQ(memory_recall(calc, 10).re, 1.0);
}

// --- the mechanism, with a procedure of the test's own ---

constexpr int RADIO_A = 10;
constexpr int RADIO_B = 11;
constexpr int SLIDER_ID = 12;
constexpr int CHART_ID = 13;
constexpr int LABEL_ID = 14;
// The size has to follow the number of rows: with fewer rows than 7, std::array would fill the end
// with zeroed controls instead of failing to compile.
constexpr std::array<dialog_control, 7> controls{{
    {control_kind::RADIO_BUTTON, RADIO_A, "A", 4, 4, 30, 10, STYLE_GROUP_START},
    {control_kind::RADIO_BUTTON, RADIO_B, "B", 40, 4, 30, 10, STYLE_NONE},
    {control_kind::TRACK_BAR, SLIDER_ID, "", 4, 20, 100, 12, STYLE_NONE},
    {control_kind::OWNER_DRAWN, CHART_ID, "", 4, 40, 20, 16, STYLE_NONE},
    {control_kind::STATIC_TEXT, LABEL_ID, "label", 40, 40, 60, 8, STYLE_CENTRED},
    {control_kind::BUTTON, DIALOG_OK, "OK", 10, 70, 40, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 60, 70, 40, 14, STYLE_NONE},
}};
constexpr dialog_template layout{901, "Mechanism", 110, 90, controls};

// Records what the dialog reports and refuses the first Cancel, so that the test can tell a
// command being delivered from the dialog being ended by it.
class test_procedure final : public dialog_procedure {
public:
    std::vector<int> changes;
    std::vector<int> commands;
    int timer_runs = 0;
    bool stay_on_cancel = true;

    void on_init(dialog_context& d) override {
        // The range is set before the position because a QSlider clamps its value to the range in
        // force.
        d.set_range(SLIDER_ID, 0, 255);
        d.set_position(SLIDER_ID, 40);  // not an event
        d.set_checked(RADIO_A, true);
        d.start_timer(1, 5);
    }
    void on_command(dialog_context& d, int id) override {
        // The id is noted before the decision, so a refused Cancel appears in the list as well.
        commands.push_back(id);
        if (id == DIALOG_CANCEL && stay_on_cancel) {
            stay_on_cancel = false;
            return;
        }
        // The base class does the ending. The radio buttons' ids pass through here too and leave
        // the dialog open.
        dialog_procedure::on_command(d, id);
    }
    void on_change(dialog_context& d, int id) override {
        changes.push_back(id);
        // Uses the dialog from inside its own callback. The new label text causes no further
        // change event, so one slider move leaves one entry in the list.
        d.set_text(LABEL_ID, std::to_string(d.position(SLIDER_ID)));
    }
    void on_paint(dialog_context& d, int id, surface& area) override {
        (void)d;
        if (id == CHART_ID) {
            // The area is measured in face pixels, before the zoom: 30 wide here, so columns 0 to
            // 14 turn red.
            fill_rect(area, rgb(255, 0, 0), rgb(255, 0, 0), 0, 0, area.width / 2 - 1, area.height - 1);
        }
    }
    void on_timer(dialog_context& d, int timer_id) override {
        ++timer_runs;
        // Stopped on its first run, the timer must not fire again although the dialog stays open
        // for longer than its 5 ms interval.
        d.stop_timer(timer_id);
    }
};

TEST(qt_dialog, user_actions_reach_the_procedure_and_its_own_changes_do_not) {
    test_procedure p;
    qt_dialog d(layout, p, 3);
    // The widgets are built and on_init has run when this returns, so the test can look at them
    // and click them without entering the modal loop.
    d.initialise();
    expect_template_layout(d, layout);
    EXPECT_TRUE(p.changes.empty());
    auto* slider = widget<QSlider>(d, SLIDER_ID);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 40);

    // Changing the QSlider directly emits the same signal as a drag, and so has to reach
    // on_change. The position set through the dialog in on_init did not.
    slider->setValue(77);  // as a drag would
    EXPECT_EQ(p.changes, (std::vector<int>{SLIDER_ID}));
    EXPECT_EQ(widget<QLabel>(d, LABEL_ID)->text(), QStringLiteral("77"));

    // A radio button takes the tick from its group and stays ticked when
    // clicked again.
    widget<QRadioButton>(d, RADIO_B)->click();
    widget<QRadioButton>(d, RADIO_B)->click();
    EXPECT_TRUE(d.checked(RADIO_B));
    EXPECT_FALSE(d.checked(RADIO_A));
    // The second click on B changes no tick but is still reported as a command.
    EXPECT_EQ(p.commands, (std::vector<int>{RADIO_B, RADIO_B}));

    // The owner-drawn area, 30 by 26 face pixels, painted by the procedure
    // and scaled three times: its left half red.
    QWidget* chart = d.control_widget(CHART_ID);
    ASSERT_NE(chart, nullptr);
    const QImage shot = chart->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(90, 78));
    // Column 10 of the picture is face column 3, in the red half; column 80 is face column 26,
    // which the procedure leaves white.
    EXPECT_EQ(shot.pixelColor(10, 40), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(80, 40), QColor(255, 255, 255));

    // The first Escape is ignored by the procedure, the second ends it.
    QTimer::singleShot(20, &d, [&d] {
        // Both keys are posted together, so the second reaches the procedure only if the dialog is
        // still open after the first. They come 20 ms in, which leaves the 5 ms timer time to run.
        post_key(d, Qt::Key_Escape, QString());
        post_key(d, Qt::Key_Escape, QString());
    });
    // run() answers with the id of the command that ended the dialog.
    EXPECT_EQ(d.run(), DIALOG_CANCEL);
    EXPECT_EQ(p.commands, (std::vector<int>{RADIO_B, RADIO_B, DIALOG_CANCEL, DIALOG_CANCEL}));
    EXPECT_EQ(p.timer_runs, 1);
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace vexlor::testing
