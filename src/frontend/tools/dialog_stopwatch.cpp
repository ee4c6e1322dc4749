/*
 * Shows the stopwatch window and links its events to a stopwatch_state held by the dialog
 * procedure. Timer ticks and the two watch buttons read the system tick count and pass it to a
 * stopwatch function, whose result decides whether the elapsed box or the lap list changes. The
 * timer runs from the opening of the window until Exit or Cancel, whatever the state of the watch.
 */
#include "frontend/tools/dialog_stopwatch.h"

#include <array>
#include <string>

#include "core/calculator.h"
#include "tools/stopwatch/stopwatch.h"

namespace vexlor {

namespace {

inline constexpr std::array<dialog_control, 8> controls{{
    {control_kind::STATIC_TEXT, 4001, "Elapsed Time:", 4, 4, 142, 10, STYLE_CENTRED},
    {control_kind::EDIT, STOPWATCH_ELAPSED_ID, "", 35, 16, 80, 14, STYLE_READ_ONLY},
    {control_kind::LIST_VIEW, STOPWATCH_LAPS_ID, "", 4, 34, 142, 78, STYLE_FULL_ROW_SELECT | STYLE_MOVABLE_COLUMNS},
    {control_kind::BUTTON, STOPWATCH_START_LAP_ID, "Start/Lap", 4, 116, 44, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, STOPWATCH_STOP_RESET_ID, "Stop/Reset", 53, 116, 44, 14, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "Exit", 102, 116, 44, 14, STYLE_NONE},
    {control_kind::STATIC_TEXT, 4002, "Note: Power must remain on", 4, 134, 142, 10, STYLE_CENTRED},
    {control_kind::STATIC_TEXT, 4003, "for correct timing.", 4, 144, 142, 10, STYLE_CENTRED},
}};

inline constexpr dialog_template layout{STOPWATCH_DIALOG, "Stopwatch", 150, 156, controls};

inline constexpr std::array<list_column, 2> columns{{{"Lap", 30}, {"Time", 90}}};

class stopwatch_procedure final : public dialog_procedure {
public:
    explicit stopwatch_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        dialog.set_columns(STOPWATCH_LAPS_ID, columns);
        dialog.start_timer(STOPWATCH_TIMER, STOPWATCH_TIMER_MS);
        stopwatch_reset(watch_, now());
    }

    void on_timer(dialog_context& dialog, int timer_id) override {
        if (timer_id != STOPWATCH_TIMER) {
            return;
        }
        // Without a value the box is left alone, so the time last shown stays visible.
        if (const std::optional<std::uint32_t> elapsed = stopwatch_tick(watch_, now())) {
            dialog.set_text(STOPWATCH_ELAPSED_ID, format_elapsed(*elapsed).view());
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        switch (id) {
            case STOPWATCH_START_LAP_ID:
                if (const std::optional<std::uint32_t> lap = stopwatch_start_lap(watch_, now())) {
                    // Read after stopwatch_start_lap has returned, so the row shows the count
                    // which that call left in the state.
                    const std::string number = std::to_string(watch_.lap_count);
                    const short_text time = format_elapsed(*lap);
                    // The cells are views into number and time, so both must live until add_row
                    // has returned.
                    const std::array<std::string_view, 2> cells{number, time.view()};
                    dialog.add_row(STOPWATCH_LAPS_ID, cells);
                }
                break;
            case STOPWATCH_STOP_RESET_ID:
                // The laps are cleared only when the call returns true; otherwise the list stays
                // as it is.
                if (stopwatch_stop_reset(watch_, now())) {
                    dialog.clear_items(STOPWATCH_LAPS_ID);
                }
                break;
            case DIALOG_OK:
            case DIALOG_CANCEL:
                // Both ways out stop the timer before the dialog ends, so it does not outlast the
                // window.
                dialog.stop_timer(STOPWATCH_TIMER);
                dialog.end_dialog(id);
                break;
            default:
                break;
        }
    }

private:
    std::uint32_t now() { return calc_.system().tick_count(); }

    calculator& calc_;
    stopwatch_state watch_;
};

}  // namespace

const dialog_template& stopwatch_template() { return layout; }

void run_stopwatch_dialog(calculator& calc) {
    stopwatch_procedure procedure(calc);
    calc.system().run_dialog(layout, procedure);
}

}  // namespace vexlor
