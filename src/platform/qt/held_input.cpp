/*
 * Queues input for the shell in order of arrival, and after take_press() has removed a press,
 * swallow() drops what that press still sends.
 */
#include "platform/qt/held_input.h"

#include <algorithm>

namespace vexlor {

bool held_input::swallow(const held_event& e) {
    if (!swallowing_) {
        return false;
    }
    switch (e.kind) {
        case held_kind::MOVE:
            return true;
        case held_kind::RELEASE:
            swallowing_ = false;
            return true;
        case held_kind::PRESS:
            swallowing_ = false;
            return false;  // the release was lost
        case held_kind::KEY:
        case held_kind::WHEEL:
            return false;
    }
    return false;
}

std::optional<face_point> held_input::take_press() {
    const auto press =
        std::find_if(events_.begin(), events_.end(), [](const held_event& e) { return e.kind == held_kind::PRESS; });
    if (press == events_.end()) {
        return std::nullopt;
    }
    const face_point p = press->point;
    auto it = events_.erase(press);
    bool released = false;
    // Keys stay in the queue and are stepped over. From PRESS, MOVE, KEY, RELEASE, KEY both keys
    // remain and the release has been found. From PRESS, MOVE, KEY the end is reached without one,
    // so swallowing_ is set. A further PRESS ends the search.
    while (it != events_.end() && !released && it->kind != held_kind::PRESS) {
        if (it->kind == held_kind::KEY) {
            ++it;
            continue;
        }
        released = it->kind == held_kind::RELEASE;
        it = events_.erase(it);
    }
    // A press without its release is still held down: what comes of it goes.
    if (!released && (it == events_.end())) {
        swallowing_ = true;
    }
    return p;
}

std::optional<held_event> held_input::next() {
    if (events_.empty()) {
        return std::nullopt;
    }
    held_event e = events_.front();
    events_.pop_front();
    return e;
}

}  // namespace vexlor
