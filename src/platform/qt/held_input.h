#pragma once
// The stylus and key input that reaches the window while a shell call is
// still running. A long computation runs inside a shell call and looks at
// the input only through the cancel poll, so what the user does meanwhile is
// held here, in order, instead of reaching the shell re-entrantly:
// - the cancel poll takes the oldest held press (take_press); the moves and
//   the release of that press are dropped, whether they are held already or
//   still to come;
// - everything else (keys, presses nobody took, the release of the press
//   that started the computation) is handed to the shell in order once the
//   call has returned.

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/app_shell.h"
#include "platform/platform.h"

namespace vexlor {

enum class held_kind : std::uint8_t { PRESS, MOVE, RELEASE, KEY, WHEEL };

struct held_event {
    held_kind kind = held_kind::PRESS;
    face_point point;        // PRESS, MOVE, RELEASE
    bool left_only = false;  // MOVE: only the left button is held
    key_press key;           // KEY
    int wheel_steps = 0;     // WHEEL (at `point`): notches away from the user positive
};

class held_input {
public:
    // True when `e` belongs to a press the cancel poll took, so that it must
    // be dropped; a release ends that press. Every arriving event is offered
    // here first.
    bool swallow(const held_event& e);
    // Queues an event to be handed over later.
    void hold(const held_event& e) { events_.push_back(e); }
    // The oldest held press, removed with its held moves and release; when
    // its release is not held yet, the moves and the release still to come
    // are swallowed. Nothing when no press is held.
    std::optional<face_point> take_press();
    // The oldest held event, removed; nothing when none is held.
    std::optional<held_event> next();
    [[nodiscard]] bool empty() const { return events_.empty(); }
    [[nodiscard]] std::size_t size() const { return events_.size(); }

private:
    std::deque<held_event> events_;
    bool swallowing_ = false;  // the release of a taken press is still to come
};

}  // namespace vexlor
