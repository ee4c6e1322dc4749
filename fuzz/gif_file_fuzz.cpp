// The GIF decoder reading a canvas image from an open file: the first bytes
// sit in the line reader's buffer, the rest comes in blocks. The first four
// bytes of the input choose the target's size, the position, the flags, how
// many bytes are buffered and how short the file's blocks come; the rest is
// the file from the picture on.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "fuzz/fuzz_support.h"
#include "graphics/gif_decoder.h"
#include "graphics/gif_input.h"
#include "graphics/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    input_reader in({data, size});
    const int width = 1 + in.byte() % 240;
    const std::uint8_t place = in.byte();
    const std::uint8_t flags = in.byte();
    const std::uint8_t split = in.byte();
    const int height = 1 + (place % 16) * 20;
    const int x = static_cast<int>((place >> 4) % 8) * 40 - 60;
    const int y = static_cast<int>((flags >> 4) % 8) * 50 - 60;
    const std::span<const std::uint8_t> file = in.rest();
    const std::size_t buffered = std::min<std::size_t>(split % 64, file.size());
    // A read may hand over fewer bytes than asked for, as a real file can.
    const std::size_t block_limit = 1 + (split >> 6) * 67;
    std::size_t position = buffered;
    gif_file_source source;
    source.buffered = file.first(buffered);
    source.read_block = [&](std::span<std::uint8_t> block) {
        const std::size_t n = std::min({block.size(), block_limit, file.size() - position});
        if (n > 0) {
            std::memcpy(block.data(), file.data() + position, n);
        }
        position += n;
        return n;
    };
    scripted_platform sys{fuzz_folder() / "user", fuzz_folder() / "app"};
    surface target = make_surface(width, height);
    draw_gif_from_file(sys, target, source, x, y, (flags & 1) != 0, (flags & 2) != 0);
    return 0;
}
