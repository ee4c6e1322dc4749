#pragma once
// The shift keys and their rules. Blue and orange are one-shot and
// exclusive: turning one on turns the other off (orange exists in the COMP
// face only), and the next key that does anything turns both off. Hyp (COMP
// only) stays on until a trig key uses it or it is toggled off. Each change
// asks for the shift keys to be drawn again without a full repaint.

namespace vexlor {

struct calculator;

// The blue shift key: toggles blue; in COMP turning it on turns orange off.
void toggle_blue_shift(calculator& calc);
// The orange shift key (COMP): toggles orange; turning it on turns blue off.
void toggle_orange_shift(calculator& calc);
// The Hyp key (COMP).
void toggle_hyp_shift(calculator& calc);

// After a key that did something: blue and orange go off. Returns whether
// either was on. Unless `full_repaint` is coming anyway, the shift keys are
// drawn again.
bool clear_shifts_after_key(calculator& calc, bool full_repaint);

// A trig key has used the Hyp shift: it goes off. Returns whether it was on.
bool use_hyp_shift(calculator& calc);

}  // namespace vexlor
