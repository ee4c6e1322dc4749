// The GIF decoder on arbitrary data in memory (the resource form). The
// first four bytes choose the target's size, where the picture goes, and the
// transparency, recolouring, skin and brightness; the rest is the GIF data.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "graphics/gif_decoder.h"
#include "graphics/resources.h"
#include "graphics/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    input_reader in({data, size});
    const int width = 1 + in.byte() % 240;
    const std::uint8_t place = in.byte();
    const std::uint8_t flags = in.byte();
    const std::uint8_t brightness = in.byte();
    const int height = 1 + (place % 16) * 20;
    // Positions reach past every edge.
    const int x = static_cast<int>((place >> 4) % 8) * 40 - 60;
    const int y = static_cast<int>((flags >> 4) % 8) * 50 - 60;
    scripted_platform sys{fuzz_folder() / "user", fuzz_folder() / "app"};
    const resource_registry resources;
    const picture_env env{sys, resources, {static_cast<int>((flags >> 2) % 4), brightness}};
    surface target = make_surface(width, height);
    draw_gif_data(env, target, in.rest(), x, y, (flags & 1) != 0, (flags & 2) != 0);
    return 0;
}
