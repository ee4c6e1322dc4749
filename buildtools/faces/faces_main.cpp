// vexlor-faces OUTPUT_FOLDER
// Composes every face in every skin on a scripted platform and writes each
// as a PNG file named <face>_skin<k>[_<variant>].png. Every box shown while
// composing (a missing picture, above all) is printed, and makes the run
// fail.

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/shell/calculator_shell.h"
#include "graphics/png_writer.h"
#include "pictures/picture_set.h"
#include "platform/scripted/scripted_platform.h"

namespace {

using namespace vexlor;

struct face_name {
    calc_face face;
    std::string_view name;
};
// FACE_COUNT fixes the number of rows: a row too many does not compile, while a missing one would
// leave a default row with no name.
constexpr std::array<face_name, FACE_COUNT> FACES{{
    {BASE_MODE, "base"},
    {COMP_MODE, "comp"},
    {STATS_MODE, "stats"},
    {PROG_MODE, "prog"},
    {PERIODIC_MODE, "periodic"},
    {PLOT_MODE, "plot"},
    {MATRIX_MODE, "matrix"},
    {LIST_MODE, "list"},
}};

struct variant {
    std::string_view suffix;
    int brightness = 128;
    bool comma = false;
    bool alpha = false;
};
// Each later row changes one setting of the first, so a difference between two pictures of a face
// has a single cause.
constexpr std::array<variant, 5> VARIANTS{{
    {"", 128, false, false},
    {"_dark", 0, false, false},
    {"_bright", 255, false, false},
    {"_comma", 128, true, false},
    {"_alpha", 128, false, true},
}};

bool write_file(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps Windows from turning line feed bytes inside the PNG data into two bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vexlor-faces OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    // A failure here is not reported at once; it shows when the first picture cannot be written.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "vexlor-faces";
    resource_registry pictures;
    register_picture_set(pictures);
    // The platform gets its user and application folders under the scratch folder, which is
    // removed after the last picture.
    scripted_platform sys(scratch / "user", scratch / "app");
    calculator_shell shell(sys, pictures);
    shell.start();
    // A reference to the shell's own calculator: the settings written through it below are the
    // ones in force when the shell composes.
    calculator& calc = shell.calc();
    int written = 0;
    bool failed = false;
    for (const face_name& f : FACES) {
        for (int skin = 0; skin < 3; ++skin) {
            for (const variant& v : VARIANTS) {
                // One calculator serves all the pictures, so every setting a variant may change is
                // assigned again on each pass. Clearing alpha.active closes the keyboard that the
                // _alpha variant of the skin before has opened.
                calc.settings.face = f.face;
                calc.display.settings.skin = skin;
                calc.display.settings.brightness = v.brightness;
                calc.settings.mark = v.comma ? COMMA_POINT : DECIMAL_POINT;
                calc.keypad.alpha.active = false;
                if (v.alpha) {
                    start_alpha_entry(calc, ALPHA_NEW_PROGRAM);
                }
                // Cleared after the settings and right before composing, so that only boxes shown
                // for this picture count against it.
                sys.boxes.clear();
                const surface& face = shell.compose_face();
                const std::string file =
                    std::string(f.name) + "_skin" + std::to_string(skin) + std::string(v.suffix) + ".png";
                // A box does not stop the run: the picture is still written and the loop goes on,
                // so one run lists the boxes of all faces. A file that cannot be written ends it
                // at once.
                for (const recorded_box& b : sys.boxes) {
                    std::cerr << file << ": box \"" << b.caption << "\": " << b.text << '\n';
                    failed = true;
                }
                if (!write_file(folder / file, encode_png(face))) {
                    std::cerr << "cannot write " << (folder / file).string() << '\n';
                    return 1;
                }
                ++written;
            }
        }
    }
    std::cout << written << " faces written to " << folder.string() << '\n';
    std::filesystem::remove_all(scratch, ec);
    return failed ? 1 : 0;
}
