#pragma once
// Short sounds played through the desktop's event-sound library, without
// waiting for them to end. Without a sound device (or a sound server) every
// play quietly does nothing.

#include <filesystem>

struct ca_context;

namespace vexlor {

class event_sound {
public:
    event_sound() = default;
    event_sound(const event_sound&) = delete;
    event_sound& operator=(const event_sound&) = delete;
    ~event_sound();

    // Starts playing the sound file; returns at once.
    void play(const std::filesystem::path& file);

private:
    ca_context* context_ = nullptr;
    bool unavailable_ = false;  // the library could not be set up: stay silent
};

}  // namespace vexlor
