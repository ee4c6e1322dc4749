// The drawing file's reader on arbitrary bytes: the canvas image (a GIF of
// twice the canvas width holding two bytes a pixel) as the state file's "G:"
// image and the drawing file hold it. A loaded canvas keeps its size, and
// what it holds writes an image that loads back to the same pixels.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "core/calculator.h"
#include "core/drawing_canvas.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    const auto f = vexlor::fuzz::started_calculator();
    calculator& calc = f->calc;
    if (!load_canvas_image(calc, {data, size})) {
        return 0;
    }
    const surface& image = calc.drawing.image;
    if (image.width != CANVAS_WIDTH || image.height != CANVAS_HEIGHT ||
        image.pixels.size() != static_cast<std::size_t>(CANVAS_WIDTH) * CANVAS_HEIGHT) {
        std::abort();
    }
    const surface loaded = image;
    const std::string written = canvas_image(calc);
    if (!load_canvas_image(calc, std::span(reinterpret_cast<const std::uint8_t*>(written.data()), written.size())) ||
        calc.drawing.image.pixels != loaded.pixels) {
        std::abort();
    }
    return 0;
}
