/*
 * Builds a modal Qt dialog from a dialog template and passes what the user does to a
 * dialog_procedure. The constructor creates the widgets, initialise() lets the procedure fill
 * them, and run() then waits until end_dialog() sets the result. Commands and changes are
 * forwarded only between initialise() and end_dialog(), guarded by initialised_ and ended_. Areas
 * the procedure paints are drawn at zoom 1 and enlarged, so it does not have to deal with the
 * zoom.
 */
#include "platform/qt/qt_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "common/charset.h"
#include "graphics/surface.h"
#include "platform/qt/qt_platform.h"

namespace vexlor {

namespace {

inline constexpr int FONT_PIXELS = 11;         // the dialog font at zoom 1
inline constexpr int CLOSED_COMBO_UNITS = 13;  // a closed combo box: one text line

// An area the procedure paints; shown scaled by the zoom.
class owner_area final : public QWidget {
public:
    // The face sizes are in pixels at zoom 1, while the widget itself is larger by the zoom.
    owner_area(qt_dialog& dialog, int id, int face_width, int face_height, QWidget* parent)
        : QWidget(parent), dialog_(dialog), id_(id), face_width_(face_width), face_height_(face_height) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        (void)event;
        const QImage image = dialog_.paint_area(id_, face_width_, face_height_);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), image);
    }

private:
    qt_dialog& dialog_;
    int id_;
    int face_width_;
    int face_height_;
};

// Converts both ends and subtracts, so that neighbouring controls meet without gaps or overlaps
// when the conversion rounds. If it were 3/2 rounded down, a length of 1 starting at 1 would give
// 3 - 1 = 2, where converting the length alone gives 1.
int span_pixels(int (*convert)(int), int start, int length) { return convert(start + length) - convert(start); }

int pixels_x(int units) { return dialog_pixels_x(units); }
int pixels_y(int units) { return dialog_pixels_y(units); }

}  // namespace

std::string from_qstring(const QString& text) {
    return from_utf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

// The zoom is applied after the conversion to pixels, so the layout at zoom 3 is exactly three
// times the one at zoom 1. A combo box's template height includes its opened list, so only the
// closed part counts here: 60 units become 13, while 10 stay 10.
QRect qt_dialog::control_rect(const dialog_control& c, int zoom) {
    int height_units = c.height;
    if (c.kind == control_kind::COMBO_BOX || c.kind == control_kind::DROP_DOWN_LIST) {
        height_units = std::min(c.height, CLOSED_COMBO_UNITS);
    }
    return {pixels_x(c.x) * zoom, pixels_y(c.y) * zoom, span_pixels(pixels_x, c.x, c.width) * zoom,
            span_pixels(pixels_y, c.y, height_units) * zoom};
}

// Keeps to the same limits as the constructor's zoom_: zoom 2 gives 22 pixels, zoom 0 gives 11.
int dialog_font_pixels(int zoom) { return FONT_PIXELS * std::clamp(zoom, 1, 8); }

QSize qt_dialog::client_size(const dialog_template& t, int zoom) {
    return {pixels_x(t.width) * zoom, pixels_y(t.height) * zoom};
}

qt_dialog::qt_dialog(const dialog_template& layout, dialog_procedure& procedure, int zoom, QWidget* parent)
    : QDialog(parent), layout_(layout), procedure_(procedure), zoom_(std::clamp(zoom, 1, 8)) {
    setModal(true);
    setWindowTitle(to_qstring(layout.caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont f = font();
    f.setPixelSize(dialog_font_pixels(zoom_));
    setFont(f);
    setFixedSize(client_size(layout, zoom_));
    build();
}

qt_dialog::~qt_dialog() = default;

// Works in two passes: the first records every control and its radio group, the second creates the
// widgets, whose handlers refer to controls by id or index. The entries point into
// layout_.controls, so that list must not change while the dialog lives.
void qt_dialog::build() {
    controls_.reserve(layout_.controls.size());
    int group = -1;
    for (const dialog_control& c : layout_.controls) {
        control entry;
        entry.layout = &c;
        if (c.kind == control_kind::RADIO_BUTTON) {
            // A group is named by the index of its first radio button. Buttons at 2, 3 and 4 with
            // the start style only on 2 all get group 2, and a start at 5 opens group 5. The first
            // radio button opens a group even without the style.
            if (group < 0 || (c.style & STYLE_GROUP_START) != 0) {
                group = static_cast<int>(controls_.size());
            }
            entry.group = group;
        }
        controls_.push_back(entry);
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const dialog_control& c = *controls_[i].layout;
        QWidget* w = make_widget(c, static_cast<int>(i));
        w->setObjectName(QStringLiteral("control_%1").arg(c.id));
        w->setGeometry(control_rect(c, zoom_));
        w->setEnabled((c.style & STYLE_DISABLED) == 0);
        if (c.kind == control_kind::GROUP_BOX) {
            // Sent to the back so that it does not cover the controls it surrounds or take their
            // clicks.
            w->lower();
        }
        controls_[i].widget = w;
    }
}

// Creates the Qt widget for one control, owned by the dialog as its parent, and connects its
// signals. Activations go to user_command() and changed contents to user_change(). The handlers
// capture the id, or the index for radio buttons, and not a reference to the control.
QWidget* qt_dialog::make_widget(const dialog_control& c, int index) {
    const QString text = to_qstring(c.text);
    const int id = c.id;
    switch (c.kind) {
        case control_kind::BUTTON: {
            auto* b = new QPushButton(text, this);
            // Otherwise a push button in a QDialog becomes the default as soon as it has the
            // focus, and Enter would no longer go to the template's default button.
            b->setAutoDefault(false);
            b->setDefault((c.style & STYLE_DEFAULT) != 0);
            connect(b, &QPushButton::clicked, this, [this, id] { user_command(id); });
            return b;
        }
        case control_kind::CHECK_BOX: {
            auto* b = new QCheckBox(text, this);
            connect(b, &QCheckBox::clicked, this, [this, id] { user_command(id); });
            return b;
        }
        case control_kind::RADIO_BUTTON: {
            auto* b = new QRadioButton(text, this);
            b->setAutoExclusive(false);  // the groups are the template's, kept below
            connect(b, &QRadioButton::clicked, this, [this, index] { radio_clicked(index); });
            return b;
        }
        case control_kind::EDIT: {
            if ((c.style & STYLE_MULTI_LINE) != 0) {
                auto* e = new QPlainTextEdit(text, this);
                e->setReadOnly((c.style & STYLE_READ_ONLY) != 0);
                // Unlike textEdited on the single-line field, this signal also fires when code
                // changes the text. The same holds for the list, tree and slider signals below.
                connect(e, &QPlainTextEdit::textChanged, this, [this, id] { user_change(id); });
                return e;
            }
            auto* e = new QLineEdit(text, this);
            e->setReadOnly((c.style & STYLE_READ_ONLY) != 0);
            if ((c.style & STYLE_NUMBER) != 0) {
                // The pattern also matches an empty text, so the field can be cleared. The
                // validator is owned by the field.
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
            }
            connect(e, &QLineEdit::textEdited, this, [this, id] { user_change(id); });
            return e;
        }
        case control_kind::COMBO_BOX:
        case control_kind::DROP_DOWN_LIST: {
            auto* b = new QComboBox(this);
            const bool editable = c.kind == control_kind::COMBO_BOX;
            b->setEditable(editable);
            // Computed from zoom 1 pixels, so the number of rows does not depend on the zoom. The
            // max covers a template height no larger than the closed box, which would give zero or
            // less.
            b->setMaxVisibleItems(std::max(1, (pixels_y(c.height) - pixels_y(CLOSED_COMBO_UNITS)) / 13));
            // Sent only for a choice by the user, and also when the same entry is picked again.
            connect(b, &QComboBox::activated, this, [this, id] { user_change(id); });
            if (editable) {
                b->setEditText(text);
                connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, id] { user_change(id); });
            }
            return b;
        }
        case control_kind::LIST_BOX: {
            auto* l = new QListWidget(this);
            connect(l, &QListWidget::currentRowChanged, this, [this, id] { user_change(id); });
            connect(l, &QListWidget::itemDoubleClicked, this, [this, id] { user_command(id); });
            return l;
        }
        case control_kind::LIST_VIEW:
        case control_kind::TREE_VIEW: {
            auto* t = new QTreeWidget(this);
            const bool list_view = c.kind == control_kind::LIST_VIEW;
            // One widget class serves both kinds: a list view shows the header and no expanding
            // marks, a tree view the reverse.
            t->setRootIsDecorated(!list_view);
            t->setHeaderHidden(!list_view);
            t->setColumnCount(1);
            t->setSelectionMode(QAbstractItemView::SingleSelection);
            t->setAllColumnsShowFocus((c.style & STYLE_FULL_ROW_SELECT) != 0);
            t->header()->setSectionsMovable((c.style & STYLE_MOVABLE_COLUMNS) != 0);
            t->header()->setStretchLastSection(false);
            connect(t, &QTreeWidget::currentItemChanged, this, [this, id] { user_change(id); });
            connect(t, &QTreeWidget::itemDoubleClicked, this, [this, id] { user_command(id); });
            return t;
        }
        case control_kind::TRACK_BAR: {
            auto* s = new QSlider(Qt::Horizontal, this);
            s->setRange(0, 100);
            connect(s, &QSlider::valueChanged, this, [this, id] { user_change(id); });
            return s;
        }
        case control_kind::STATIC_TEXT: {
            auto* l = new QLabel(text, this);
            // Without this, QLabel would guess the format and could read a text with tags as
            // markup.
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(((c.style & STYLE_CENTRED) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
            return l;
        }
        case control_kind::GROUP_BOX:
            return new QGroupBox(text, this);
        case control_kind::OWNER_DRAWN:
            return new owner_area(*this, id, span_pixels(pixels_x, c.x, c.width), span_pixels(pixels_y, c.y, c.height),
                                  this);
    }
    // A kind not handled above still gets a blank widget, since build() uses the result without a
    // null check.
    return new QWidget(this);
}

// Searches in template order, so the first control wins when an id occurs twice.
const qt_dialog::control* qt_dialog::find(int id) const {
    for (const control& c : controls_) {
        if (c.layout->id == id) {
            return &c;
        }
    }
    return nullptr;
}

qt_dialog::control* qt_dialog::find(int id) {
    for (control& c : controls_) {
        if (c.layout->id == id) {
            return &c;
        }
    }
    return nullptr;
}

QWidget* qt_dialog::control_widget(int id) const {
    const control* c = find(id);
    return c != nullptr ? c->widget : nullptr;
}

// --- running ---

void qt_dialog::initialise() {
    if (initialised_) {
        return;
    }
    // Set before on_init(), so that change signals raised while the procedure fills the controls
    // already pass the guard in user_change().
    initialised_ = true;
    procedure_.on_init(*this);
}

int qt_dialog::run() {
    initialise();
    // on_init() may have ended the dialog already. Entering exec() then would show a dialog that
    // end_dialog() no longer closes, as it acts only once.
    if (ended_) {
        return result_;
    }
    raise();
    activateWindow();
    exec();
    return result_;
}

void qt_dialog::user_command(int id) {
    if (!ended_ && initialised_) {
        procedure_.on_command(*this, id);
    }
}

void qt_dialog::user_change(int id) {
    if (!ended_ && initialised_) {
        procedure_.on_change(*this, id);
    }
}

// Auto-exclusion is off, so Qt would untick a ticked button on a second click. The state is set
// before the command is sent, so the procedure sees the new choice.
void qt_dialog::radio_clicked(int index) {
    const control& c = controls_[static_cast<std::size_t>(index)];
    set_checked(c.layout->id, true);  // a click never unticks a radio button
    user_command(c.layout->id);
}

// Qt calls this for Escape and for the window's close button. Both become an ordinary cancel
// command, and the dialog stays open unless the procedure ends it.
void qt_dialog::reject() { user_command(DIALOG_CANCEL); }

// The first call fixes the result and later ones are ignored. ended_ is set before done(), so
// signals raised while the dialog closes no longer reach the procedure.
void qt_dialog::end_dialog(int result) {
    if (ended_) {
        return;
    }
    ended_ = true;
    result_ = result;
    for (auto& [timer_id, timer] : timers_) {
        timer->stop();
    }
    done(result);
}

// --- painting ---

QImage qt_dialog::paint_area(int id, int w, int h) {
    surface area = make_surface(w, h, WHITE);
    // Before on_init() and after the end the area simply stays white.
    if (!ended_ && initialised_) {
        procedure_.on_paint(*this, id, area);
    }
    // At least one pixel each way, since a QImage of zero size is null and could not be drawn on.
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!area.absent()) {
        for (int y = 0; y < area.height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < area.width; ++x) {
                const colour c = area.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.width) +
                                             static_cast<std::size_t>(x)];
                row[x] = qRgb(red_of(c), green_of(c), blue_of(c));
            }
        }
    }
    return image;
}

void qt_dialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!layout_.paints_client) {
        return;
    }
    // Id 0 stands for the dialog's own client area, here as in repaint(). The child widgets are
    // drawn over it.
    const QImage image = paint_area(0, pixels_x(layout_.width), pixels_y(layout_.height));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), image);
}

void qt_dialog::repaint(int id) {
    if (id == 0) {
        update();
    } else if (QWidget* w = control_widget(id)) {
        w->update();
    }
}

// --- timers ---

void qt_dialog::start_timer(int timer_id, int interval_ms) {
    if (interval_ms <= 0 || ended_) {
        return;
    }
    // The first use of an id creates its timer and the connection. Later starts reuse both and
    // only restart the countdown with the new interval, so on_timer() is not called twice per
    // tick.
    std::unique_ptr<QTimer>& timer = timers_[timer_id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        connect(timer.get(), &QTimer::timeout, this, [this, timer_id] {
            if (!ended_) {
                procedure_.on_timer(*this, timer_id);
            }
        });
    }
    timer->start(interval_ms);
}

void qt_dialog::stop_timer(int timer_id) {
    if (const auto it = timers_.find(timer_id); it != timers_.end()) {
        // Stopped but kept in the map: the procedure may call this from on_timer(), and destroying
        // the QTimer while it is still emitting its signal would be unsafe. start_timer() can
        // start it again.
        it->second->stop();
    }
}

// --- texts, checks, enabling ---

}  // namespace vexlor
