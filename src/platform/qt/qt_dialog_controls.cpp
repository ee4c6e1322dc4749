// The controls of a dialog as its procedure sees them: texts, check marks,
// items of lists, combos and trees, selections and track-bar positions.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>
#include <algorithm>

#include "common/charset.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_platform.h"

namespace vexlor {

namespace {

// Tells which kinds hold items. clear_items asks it first, so the id of a label, button or edit
// field leaves that control untouched.
bool is_list(control_kind k) {
    return k == control_kind::LIST_BOX || k == control_kind::COMBO_BOX || k == control_kind::DROP_DOWN_LIST ||
           k == control_kind::LIST_VIEW || k == control_kind::TREE_VIEW;
}

}  // namespace

// The widget's Qt class picks the setter, not the template kind. Push buttons, check boxes and
// radio buttons share the first branch because they all derive from QAbstractButton. An unknown id
// is ignored, and so is a combo that is not editable, since it can only show one of its items.
void qt_dialog::set_text(int id, std::string_view text) {
    const control* c = find(id);
    if (c == nullptr) {
        return;
    }
    const QSignalBlocker quiet(c->widget);
    const QString t = to_qstring(text);
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) {
        b->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(c->widget)) {
        l->setText(t);
    } else if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
        e->setText(t);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(c->widget)) {
        p->setPlainText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(c->widget)) {
        g->setTitle(t);
    } else if (auto* box = qobject_cast<QComboBox*>(c->widget); box != nullptr && box->isEditable()) {
        // The line edit inside an editable combo is a QObject of its own with its own signals, so
        // blocking the combo alone would not silence it.
        const QSignalBlocker quiet_line(box->lineEdit());
        box->setEditText(t);
    }
}

// Follows the order of set_text, but reads every combo: for one that is not editable, the result
// is the text of the chosen item, or empty when none is chosen. An unknown id gives an empty
// string too, so the caller cannot tell it from a blank control.
std::string qt_dialog::text(int id) const {
    const control* c = find(id);
    if (c == nullptr) {
        return {};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) {
        return from_qstring(b->text());
    }
    if (auto* l = qobject_cast<QLabel*>(c->widget)) {
        return from_qstring(l->text());
    }
    if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
        return from_qstring(e->text());
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(c->widget)) {
        return from_qstring(p->toPlainText());
    }
    if (auto* g = qobject_cast<QGroupBox*>(c->widget)) {
        return from_qstring(g->title());
    }
    if (auto* box = qobject_cast<QComboBox*>(c->widget)) {
        return from_qstring(box->currentText());
    }
    return {};
}

void qt_dialog::set_checked(int id, bool on) {
    const control* c = find(id);
    if (c == nullptr) {
        return;
    }
    // Checking a radio button first unchecks its whole group, itself included, then checks the one
    // asked for below. With radio buttons 2, 3 and 4 in group 2, checking 4 clears all three and
    // then sets 4. Unchecking a button skips this loop.
    if (c->layout->kind == control_kind::RADIO_BUTTON && on) {
        for (const control& other : controls_) {
            // Group numbers are compared across all controls of the dialog; the kind test keeps
            // the cast below to widgets that really are buttons.
            if (other.group == c->group && other.layout->kind == control_kind::RADIO_BUTTON) {
                const QSignalBlocker quiet(other.widget);
                static_cast<QAbstractButton*>(other.widget)->setChecked(false);
            }
        }
    }
    if (c->layout->kind == control_kind::RADIO_BUTTON || c->layout->kind == control_kind::CHECK_BOX) {
        const QSignalBlocker quiet(c->widget);
        static_cast<QAbstractButton*>(c->widget)->setChecked(on);
    }
}

bool qt_dialog::checked(int id) const {
    const control* c = find(id);
    // The kind must be tested before the static_cast below, which does no check of its own.
    // Anything but a radio button or check box reads as unchecked.
    if (c == nullptr || (c->layout->kind != control_kind::RADIO_BUTTON && c->layout->kind != control_kind::CHECK_BOX)) {
        return false;
    }
    return static_cast<QAbstractButton*>(c->widget)->isChecked();
}

void qt_dialog::set_enabled(int id, bool on) {
    if (QWidget* w = control_widget(id)) {
        w->setEnabled(on);
    }
}

bool qt_dialog::enabled(int id) const {
    const QWidget* w = control_widget(id);
    // Qt also reports a widget as disabled while one of its parents is, so this can be false after
    // set_enabled(id, true).
    return w != nullptr && w->isEnabled();
}

// --- lists ---

void qt_dialog::clear_items(int id) {
    control* c = find(id);
    if (c == nullptr || !is_list(c->layout->kind)) {
        return;
    }
    const QSignalBlocker quiet(c->widget);
    if (auto* l = qobject_cast<QListWidget*>(c->widget)) {
        l->clear();
    } else if (auto* box = qobject_cast<QComboBox*>(c->widget)) {
        // Clearing a combo also empties its edit field, so text the user typed is saved first and
        // put back once the choices are gone.
        const QString kept = box->currentText();
        box->clear();
        if (box->isEditable()) {
            box->setEditText(kept);
        }
    } else if (auto* t = qobject_cast<QTreeWidget*>(c->widget)) {
        // Clearing the tree deletes its items, so the pointers in entries must go in the same
        // step; otherwise later calls would follow dangling pointers. For a list view entries is
        // already empty.
        t->clear();
        c->entries.clear();
    }
}

// Returns the new item's index counted from 0, or -1 when the control is unknown or takes no
// items. List views and trees are passed on to add_row and add_tree_item.
int qt_dialog::add_item(int id, std::string_view text) {
    const control* c = find(id);
    if (c == nullptr) {
        return -1;
    }
    const QSignalBlocker quiet(c->widget);
    if (auto* l = qobject_cast<QListWidget*>(c->widget)) {
        l->addItem(to_qstring(text));
        return l->count() - 1;
    }
    if (auto* box = qobject_cast<QComboBox*>(c->widget)) {
        // The first item added to an empty combo becomes current and would overwrite the edit
        // field, hence the saved text.
        const QString kept = box->currentText();
        box->addItem(to_qstring(text));
        if (box->isEditable()) {
            box->setEditText(kept);  // adding a choice does not choose it
        } else if (box->count() == 1) {
            // Qt selects the first item put into an empty combo. This takes that back, so nothing
            // is chosen until select_item or the user does it. Later items do not move the
            // selection, so only a count of 1 needs it.
            box->setCurrentIndex(-1);
        }
        return box->count() - 1;
    }
    if (c->layout->kind == control_kind::LIST_VIEW) {
        // The text becomes a row of one cell; the other columns stay blank.
        return add_row(id, {&text, 1});
    }
    if (c->layout->kind == control_kind::TREE_VIEW) {
        return add_tree_item(id, -1, text);
    }
    return -1;
}

void qt_dialog::set_columns(int id, std::span<const list_column> columns) {
    const control* c = find(id);
    if (c == nullptr || c->layout->kind != control_kind::LIST_VIEW) {
        return;
    }
    auto* t = static_cast<QTreeWidget*>(c->widget);
    QStringList titles;
    for (const list_column& col : columns) {
        titles.push_back(to_qstring(col.title));
    }
    // At least one column remains even for an empty span. add_row cuts its cells to this count, so
    // the columns have to be set before the rows are added.
    t->setColumnCount(std::max<int>(1, static_cast<int>(columns.size())));
    t->setHeaderLabels(titles);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Widths are given for zoom 1: a width of 40 becomes 120 window pixels at zoom 3.
        t->setColumnWidth(static_cast<int>(i), columns[i].width * zoom_);
    }
}

int qt_dialog::add_row(int id, std::span<const std::string_view> cells) {
    const control* c = find(id);
    if (c == nullptr || c->layout->kind != control_kind::LIST_VIEW) {
        return -1;
    }
    auto* t = static_cast<QTreeWidget*>(c->widget);
    const QSignalBlocker quiet(t);
    auto* item = new QTreeWidgetItem();
    const std::size_t columns = static_cast<std::size_t>(t->columnCount());
    // Surplus cells are dropped and absent ones stay blank: with three columns, five cells fill
    // three and two cells leave the last one empty.
    for (std::size_t i = 0; i < std::min(columns, cells.size()); ++i) {
        item->setText(static_cast<int>(i), to_qstring(cells[i]));
    }
    // The tree takes ownership of the item here and deletes it when cleared or destroyed.
    t->addTopLevelItem(item);
    return t->topLevelItemCount() - 1;
}

// Returns the entry's number in order of adding across the whole tree, not its place among its
// siblings; parent is such a number as well. Adding a root, a child of 0 and another root gives 0,
// 1 and 2. A parent that is negative or not yet added puts the entry at the top level.
int qt_dialog::add_tree_item(int id, int parent, std::string_view text) {
    control* c = find(id);
    if (c == nullptr || c->layout->kind != control_kind::TREE_VIEW) {
        return -1;
    }
    auto* t = static_cast<QTreeWidget*>(c->widget);
    const QSignalBlocker quiet(t);
    auto* item = new QTreeWidgetItem(QStringList{to_qstring(text)});
    if (parent >= 0 && static_cast<std::size_t>(parent) < c->entries.size()) {
        c->entries[static_cast<std::size_t>(parent)]->addChild(item);
    } else {
        t->addTopLevelItem(item);
    }
    // Entries are only appended, so a number handed out stays valid until clear_items.
    c->entries.push_back(item);
    return static_cast<int>(c->entries.size()) - 1;
}

int qt_dialog::item_count(int id) const {
    const control* c = find(id);
    if (c == nullptr) {
        return 0;
    }
    if (auto* l = qobject_cast<QListWidget*>(c->widget)) {
        return l->count();
    }
    if (auto* box = qobject_cast<QComboBox*>(c->widget)) {
        return box->count();
    }
    if (c->layout->kind == control_kind::LIST_VIEW) {
        return static_cast<QTreeWidget*>(c->widget)->topLevelItemCount();
    }
    if (c->layout->kind == control_kind::TREE_VIEW) {
        // Counts the entries at every depth, to match the numbers add_tree_item returns.
        return static_cast<int>(c->entries.size());
    }
    return 0;
}

std::string qt_dialog::item_text(int id, int index, int column) const {
    const control* c = find(id);
    if (c == nullptr || index < 0 || column < 0) {
        return {};
    }
    if (auto* l = qobject_cast<QListWidget*>(c->widget)) {
        return column == 0 && index < l->count() ? from_qstring(l->item(index)->text()) : std::string{};
    }
    if (auto* box = qobject_cast<QComboBox*>(c->widget)) {
        return column == 0 && index < box->count() ? from_qstring(box->itemText(index)) : std::string{};
    }
    if (c->layout->kind == control_kind::LIST_VIEW) {
        const QTreeWidgetItem* item = static_cast<QTreeWidget*>(c->widget)->topLevelItem(index);
        // topLevelItem gives nullptr past the last row, which serves as the upper bound check
        // here.
        return item != nullptr ? from_qstring(item->text(column)) : std::string{};
    }
    if (c->layout->kind == control_kind::TREE_VIEW && static_cast<std::size_t>(index) < c->entries.size()) {
        return column == 0 ? from_qstring(c->entries[static_cast<std::size_t>(index)]->text(0)) : std::string{};
    }
    return {};
}

// An index outside the items removes the selection instead of being ignored, so -1 is the way to
// choose nothing.
void qt_dialog::select_item(int id, int index) {
    const control* c = find(id);
    if (c == nullptr) {
        return;
    }
    const QSignalBlocker quiet(c->widget);
    if (auto* l = qobject_cast<QListWidget*>(c->widget)) {
        const bool inside = index >= 0 && index < l->count();
        l->setCurrentRow(inside ? index : -1);
        if (inside) {
            l->scrollToItem(l->item(index));
        } else {
            l->clearSelection();
        }
    } else if (auto* box = qobject_cast<QComboBox*>(c->widget)) {
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    } else if (auto* t = qobject_cast<QTreeWidget*>(c->widget)) {
        QTreeWidgetItem* item = nullptr;
        if (c->layout->kind == control_kind::LIST_VIEW) {
            item = t->topLevelItem(index);
        } else if (index >= 0 && static_cast<std::size_t>(index) < c->entries.size()) {
            // A tree index is a number from add_tree_item, so it can reach nested entries; a list
            // view index is a row.
            item = c->entries[static_cast<std::size_t>(index)];
        }
        // With a null item this leaves no current item, and clearSelection below then drops any
        // remaining highlight.
        t->setCurrentItem(item);
        if (item != nullptr) {
            t->scrollToItem(item);
        } else {
            t->clearSelection();
        }
    }
}

// Reports the current item, in the same numbering select_item takes, or -1 when there is none.
int qt_dialog::selected_item(int id) const {
    const control* c = find(id);
    if (c == nullptr) {
        return -1;
    }
    if (auto* l = qobject_cast<QListWidget*>(c->widget)) {
        return l->currentRow();
    }
    if (auto* box = qobject_cast<QComboBox*>(c->widget)) {
        return box->currentIndex();
    }
    if (auto* t = qobject_cast<QTreeWidget*>(c->widget)) {
        QTreeWidgetItem* item = t->currentItem();
        if (item == nullptr) {
            return -1;
        }
        if (c->layout->kind == control_kind::LIST_VIEW) {
            return t->indexOfTopLevelItem(item);
        }
        // Searches entries from the start to turn the item back into its number from
        // add_tree_item.
        const auto it = std::find(c->entries.begin(), c->entries.end(), item);
        return it != c->entries.end() ? static_cast<int>(it - c->entries.begin()) : -1;
    }
    return -1;
}

// --- track bars ---

void qt_dialog::set_range(int id, int low, int high) {
    // qobject_cast passes a null pointer through, so this one test covers both an unknown id and a
    // control that is not a slider.
    if (auto* s = qobject_cast<QSlider*>(control_widget(id))) {
        const QSignalBlocker quiet(s);
        // Bounds may come in either order: 10 and 0 give the range 0 to 10. Qt moves the current
        // value into the new range.
        s->setRange(std::min(low, high), std::max(low, high));
    }
}

void qt_dialog::set_position(int id, int position) {
    if (auto* s = qobject_cast<QSlider*>(control_widget(id))) {
        const QSignalBlocker quiet(s);
        // The slider clamps the value to its range, so set_range has to come before a position
        // that lies outside the old range.
        s->setValue(position);
    }
}

int qt_dialog::position(int id) const {
    const auto* s = qobject_cast<QSlider*>(control_widget(id));
    // The 0 for a control that is not a slider looks the same as a real position of 0.
    return s != nullptr ? s->value() : 0;
}

}  // namespace vexlor
