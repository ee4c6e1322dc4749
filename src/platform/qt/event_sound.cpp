#include "platform/qt/event_sound.h"

#include <canberra.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace vexlor {

namespace {

// Whether the session has any way to make sound: a sound server's socket or
// a sound card. Without one the library is never woken, which also keeps the
// sound system's complaints off the terminal.
bool audio_present() {
    std::error_code ec;
    if (std::getenv("PULSE_SERVER") != nullptr || std::filesystem::is_directory("/dev/snd", ec)) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    const std::filesystem::path folder(runtime);
    return std::filesystem::exists(folder / "pulse" / "native", ec) ||
           std::filesystem::exists(folder / "pipewire-0", ec);
}

}  // namespace

event_sound::~event_sound() {
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

void event_sound::play(const std::filesystem::path& file) {
    if (unavailable_) {
        return;
    }
    if (context_ == nullptr) {
        if (!audio_present() || ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            unavailable_ = true;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Vexlor", CA_PROP_APPLICATION_ID, "vexlor",
                                static_cast<const char*>(nullptr));
    }
    // The library plays in the background; a missing device only makes the
    // call fail, which is of no concern to a key click.
    const std::string name = file.string();
    ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, name.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "volatile",
                    static_cast<const char*>(nullptr));
}

}  // namespace vexlor
