// The Size and Vars dialogs of the list and matrix editors built with Qt
// Widgets and answered programmatically.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/calculator.h"
#include "frontend/editors/dialog_editor_size.h"
#include "frontend/editors/dialog_editor_vars.h"
#include "gui_support.h"
#include "listmatrix/editor/editor_window.h"
#include "platform/qt/qt_dialog.h"

namespace vexlor::testing {
namespace {

// A missing control and one of another widget type both end as null here, since dynamic_cast
// passes null through. The failed EXPECT is not fatal and names the id, so the caller still gets
// the null back and has to stop by itself.
template <typename W>
W* widget(const qt_dialog& d, int id) {
    W* w = dynamic_cast<W*>(d.control_widget(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

// Call this before the dialog is opened. The zero timer can fire only once an event loop turns,
// and that is the loop of the modal dialog, so `act` finds it on screen. `act` has to click a
// button that closes the dialog, or the call that opened it does not return.
void on_next_dialog(std::function<void(qt_dialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* d = dynamic_cast<qt_dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(*d);
    });
}

struct editor_dialogs : ::testing::Test {
    window_fixture f;
    calculator calc{f.sys};
};

TEST_F(editor_dialogs, the_size_combo_boxes_open_on_the_size_and_set_the_chosen_one) {
    select_matrix(calc, 2);
    set_matrix_size(calc, 3, 4);
    on_next_dialog([](qt_dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Matrix Size"));
        auto* rows = widget<QComboBox>(d, MATRIX_ROWS_ID);
        auto* cols = widget<QComboBox>(d, MATRIX_COLUMNS_ID);
        ASSERT_TRUE(rows != nullptr && cols != nullptr);
        EXPECT_EQ(rows->count(), 30);
        EXPECT_EQ(rows->currentText(), QStringLiteral("3"));
        EXPECT_EQ(cols->currentText(), QStringLiteral("4"));
        // The entries count from 1, so index 29 is the last of the 30 and means 30 rows. The
        // columns are left alone and must come back as 4.
        rows->setCurrentIndex(29);
        widget<QPushButton>(d, DIALOG_OK)->click();
    });
    EXPECT_TRUE(run_matrix_size_dialog(calc));
    EXPECT_EQ(current_matrix_var(calc).rows(), 30);
    EXPECT_EQ(current_matrix_var(calc).cols(), 4);

    on_next_dialog([](qt_dialog& d) {
        auto* rows = widget<QComboBox>(d, LIST_ROWS_ID);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->count(), 999);
        EXPECT_EQ(rows->currentText(), QStringLiteral("1"));  // undefined
        // The choice is changed before Cancel so that the checks below prove it is dropped: the
        // list stays undefined.
        rows->setCurrentIndex(998);
        widget<QPushButton>(d, DIALOG_CANCEL)->click();
    });
    EXPECT_FALSE(run_list_size_dialog(calc));
    EXPECT_FALSE(current_list_var(calc).defined);
}

TEST_F(editor_dialogs, vars_lists_the_answer_then_recall_and_store_of_each_letter) {
    on_next_dialog([](qt_dialog& d) {
        auto* list = widget<QListWidget>(d, EDITOR_VARS_LIST_ID);
        ASSERT_NE(list, nullptr);
        // One row for the answer plus two for each of the ten letters A to J gives 21. This is an
        // ASSERT because the items are dereferenced next.
        ASSERT_EQ(list->count(), 21);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("RCL {List Ans}"));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("RCL {A}"));
        EXPECT_EQ(list->item(20)->text(), QStringLiteral("STO {J}"));
        list->setCurrentRow(12);
        widget<QPushButton>(d, DIALOG_OK)->click();
    });
    EXPECT_EQ(run_list_vars_dialog(calc), 3101);
}

}  // namespace
}  // namespace vexlor::testing
