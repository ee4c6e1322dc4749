#pragma once
// A modal dialog built from a dialog template (platform/dialog.h) with Qt
// Widgets, driven by its dialog procedure.
//
// Layout. Every control sits at its template position: a rectangle in
// dialog units becomes face pixels by dialog_pixels_x/y (each edge converted
// on its own), then window pixels by the window's zoom. The dialog's client
// area is its template size converted the same way, and the dialog font is
// 11 face pixels high (the 6 by 13 character cell the units stand for) times
// the zoom. Combo boxes and drop-down lists are one text line (13 units)
// high when closed; their template height is that of the dropped list.
// Owner-drawn areas (and the client area of a template that paints it) are
// painted by the procedure at face-pixel size and scaled up by the zoom with
// nearest-neighbour sampling, like the face.
//
// Events. What the user does reaches the procedure; what the procedure
// changes does not come back to it (signals are blocked while it changes a
// control). Escape and the close button are the command DIALOG_CANCEL; the
// dialog closes only when the procedure ends it. Each control widget is
// named "control_<id>" for tests and accessibility tools.

#include <QDialog>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "platform/dialog.h"

class QTimer;
class QTreeWidgetItem;

namespace vexlor {

// The pixel height of the dialog font at `zoom` (brought into 1..8): the
// dialogs and the message boxes over the window use it.
[[nodiscard]] int dialog_font_pixels(int zoom);

class qt_dialog final : public QDialog, public dialog_context {
public:
    // The procedure and the template outlive the dialog.
    qt_dialog(const dialog_template& layout, dialog_procedure& procedure, int zoom, QWidget* parent = nullptr);
    qt_dialog(const qt_dialog&) = delete;
    qt_dialog& operator=(const qt_dialog&) = delete;
    ~qt_dialog() override;

    // Calls the procedure's on_init (once; the dialog is built but not
    // shown). run() does it itself.
    void initialise();
    // initialise(), then shows the dialog modally until the procedure ends
    // it; returns the procedure's result. A procedure that ends the dialog
    // while it opens gives its result without the dialog being shown.
    int run();

    [[nodiscard]] int zoom() const { return zoom_; }
    [[nodiscard]] bool ended() const { return ended_; }
    [[nodiscard]] int end_result() const { return result_; }
    // The widget of control `id`, nullptr when the template has none.
    [[nodiscard]] QWidget* control_widget(int id) const;
    // Where control `c` of a template stands in a dialog of this zoom, in
    // window pixels of the client area.
    [[nodiscard]] static QRect control_rect(const dialog_control& c, int zoom);
    // The client area's size for a template at this zoom.
    [[nodiscard]] static QSize client_size(const dialog_template& t, int zoom);

    // --- dialog_context ---
    void set_text(int id, std::string_view text) override;
    [[nodiscard]] std::string text(int id) const override;
    void set_checked(int id, bool on) override;
    [[nodiscard]] bool checked(int id) const override;
    void set_enabled(int id, bool on) override;
    [[nodiscard]] bool enabled(int id) const override;
    void clear_items(int id) override;
    int add_item(int id, std::string_view text) override;
    void set_columns(int id, std::span<const list_column> columns) override;
    int add_row(int id, std::span<const std::string_view> cells) override;
    int add_tree_item(int id, int parent, std::string_view text) override;
    [[nodiscard]] int item_count(int id) const override;
    [[nodiscard]] std::string item_text(int id, int index, int column) const override;
    void select_item(int id, int index) override;
    [[nodiscard]] int selected_item(int id) const override;
    void set_range(int id, int low, int high) override;
    void set_position(int id, int position) override;
    [[nodiscard]] int position(int id) const override;
    void repaint(int id) override;
    void start_timer(int timer_id, int interval_ms) override;
    void stop_timer(int timer_id) override;
    void end_dialog(int result) override;

    // Paints owner-drawn area `id` (0 the client area) for `w` by `h` face
    // pixels through the procedure, as an image at 1x.
    QImage paint_area(int id, int w, int h);

    // Hands a user event to the procedure unless the dialog has ended.
    void user_command(int id);
    void user_change(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    struct control {
        const dialog_control* layout = nullptr;
        QWidget* widget = nullptr;
        int group = -1;                         // RADIO_BUTTON: index of its group's first control
        std::vector<QTreeWidgetItem*> entries;  // TREE_VIEW: the entries in the order of adding
    };

    void build();
    QWidget* make_widget(const dialog_control& c, int index);
    [[nodiscard]] const control* find(int id) const;
    control* find(int id);
    void radio_clicked(int index);

    const dialog_template& layout_;
    dialog_procedure& procedure_;
    int zoom_ = 1;
    std::vector<control> controls_;
    std::map<int, std::unique_ptr<QTimer>> timers_;
    bool initialised_ = false;
    bool ended_ = false;
    int result_ = DIALOG_CANCEL;
};

// The 8-bit calculator text of a Qt text (characters outside the set are
// dropped).
std::string from_qstring(const QString& text);

}  // namespace vexlor
