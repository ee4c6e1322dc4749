// The text syntax reader of the batch front end on arbitrary text. The first
// byte chooses the context (Base-n face, decimal comma, unit names); the
// rest is the line. A line that reads must write back to a text that reads
// again to the same text (unless a convenience spelling such as "pi" was
// read), and its keys are then executed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "expression/run/execute.h"
#include "frontend/text_syntax/text_syntax.h"
#include "fuzz/fuzz_support.h"
#include "persist/engine_start.h"

namespace vexlor::fuzz {
namespace {

// One vocabulary per context, built once: building it is far dearer than
// reading a line.
const text_vocabulary& vocabulary_for(std::uint8_t choice) {
    static const std::unique_ptr<fuzz_calculator> owner = [] {
        auto f = std::make_unique<fuzz_calculator>();
        start_engine(f->calc);
        return f;
    }();
    static const std::array<text_vocabulary, 8> all = [] {
        std::array<text_vocabulary, 8> v;
        for (std::size_t i = 0; i < v.size(); ++i) {
            text_syntax_context c;
            c.base_n = (i & 1) != 0;
            c.mark = (i & 2) != 0 ? COMMA_POINT : DECIMAL_POINT;
            c.units = (i & 4) != 0 ? &owner->calc.units : nullptr;
            v[i] = build_text_vocabulary(c);
        }
        return v;
    }();
    return all[choice % all.size()];
}

[[noreturn]] void fail(const char* what, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "%s\n  text:  \"%s\"\n  again: \"%s\"\n", what, a.c_str(), b.c_str());
    std::abort();
}

}  // namespace
}  // namespace vexlor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    if (size == 0) {
        return 0;
    }
    const text_vocabulary& vocabulary = vocabulary_for(data[0]);
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    const text_reading r = read_text(vocabulary, line);
    if (!r.ok) {
        (void)input_error_text(r);
        return 0;
    }
    const std::string written = write_text(r.keys, vocabulary.context);
    const text_reading again = read_text(vocabulary, written);
    if (!again.ok) {
        fail("the written form of a line read does not read", written, input_error_text(again));
    }
    if (!again.convenience && write_text(again.keys, vocabulary.context) != written) {
        fail("the written form of a line read reads as other keys", written,
             write_text(again.keys, vocabulary.context));
    }
    const auto f = started_calculator();
    limit_long_computations(*f);
    f->calc.settings.face = vocabulary.context.base_n ? BASE_MODE : COMP_MODE;
    f->calc.settings.mark = vocabulary.context.mark;
    keep_taps_pending(*f);
    execute_key_sequence(f->calc, r.keys);
    return 0;
}
