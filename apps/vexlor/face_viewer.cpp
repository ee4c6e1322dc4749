/*
 * Keeps a list of tapped points and redraws the whole face from it when asked: a tap inside the
 * face is stored and a repaint requested, and composing lays down the background, then the centred
 * title, then the dots.
 */
#include "face_viewer.h"

#include "graphics/primitives.h"
#include "graphics/text.h"

namespace vexlor {

void face_viewer::start() { sys_.set_title("Vexlor"); }

void face_viewer::stylus_down(face_point p) {
    if (p.x < 0 || p.y < 0 || p.x >= FACE_WIDTH || p.y >= FACE_HEIGHT) {
        return;
    }
    if (dots_.size() == FACE_VIEWER_MAX_DOTS) {
        dots_.erase(dots_.begin());
    }
    dots_.push_back(p);
    sys_.request_repaint();
}

const surface& face_viewer::compose_face() {
    face_ = make_surface(FACE_WIDTH, FACE_HEIGHT, FACE_VIEWER_BACKGROUND);
    // The product name, centred on the face.
    const text_box box = text(sys_, face_, "Vexlor", 0, 0, true, true, TEXT_LEFT);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    text(sys_, face_, "Vexlor", (FACE_WIDTH - width) / 2, (FACE_HEIGHT - height) / 2, true, false, TEXT_LEFT);
    constexpr int half = FACE_VIEWER_DOT_SIZE / 2;
    for (const face_point p : dots_) {
        // With a dot size of 5, half is 2, so a tap at x = 10 passes the edges 8 and 13.
        fill_rect(face_, FACE_VIEWER_DOT, FACE_VIEWER_DOT, p.x - half, p.y - half, p.x + half + 1, p.y + half + 1);
    }
    return face_;
}

}  // namespace vexlor
