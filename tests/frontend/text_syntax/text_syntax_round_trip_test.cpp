// The reader reads back everything the calculator writes: for random key
// sequences over the whole vocabulary, writing them, reading the text and
// writing the keys read gives the same text.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "expression/tables/key_codes.h"
#include "expression/tables/key_text.h"
#include "expression/tables/names.h"
#include "frontend/text_syntax/text_syntax.h"
#include "persist/engine_start.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Every key that means something in an expression on its own (the name
// characters of a custom call are drawn with their call key).
std::vector<key_code> whole_vocabulary() {
    std::vector<key_code> keys;
    for (const operator_key& k : operator_keys()) {
        keys.push_back(k.code);
    }
    for (int code = 0; code < KEY_CONVERSION; ++code) {
        const auto k = static_cast<key_code>(code);
        const token_info t = decode_key_code(k);
        if (t.kind != TOK_UNKNOWN && t.kind != TOK_OPERATOR) {
            keys.push_back(k);
        }
    }
    return keys;
}

constexpr std::string_view name_characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::vector<key_code> random_sequence(std::mt19937& gen, const std::vector<key_code>& vocabulary) {
    std::uniform_int_distribution<int> length(1, 24);
    std::uniform_int_distribution<std::size_t> pick(0, vocabulary.size() - 1);
    std::uniform_int_distribution<int> unit(0, 127);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<std::size_t> name_char(0, name_characters.size() - 1);
    std::vector<key_code> keys;
    const int n = length(gen);
    for (int i = 0; i < n; ++i) {
        if (percent(gen) < 4) {
            keys.push_back(conversion_key(unit(gen), unit(gen)));
            continue;
        }
        const key_code k = vocabulary[pick(gen)];
        keys.push_back(k);
        if (k == KEY_FUNC1 || k == KEY_FUNC2) {
            const int name_length = percent(gen) % 6;
            for (int c = 0; c < name_length; ++c) {
                keys.push_back(name_char_key(static_cast<unsigned char>(name_characters[name_char(gen)])));
            }
        }
    }
    return keys;
}

// The written spellings the reader takes for something else on purpose.
bool holds_a_convenience_spelling(const std::string& text) {
    return text.find("pi") != std::string::npos || text.find("Ans") != std::string::npos ||
           text.find("->") != std::string::npos;
}

struct round_trip_case {
    const char* name;
    calc_face face;
    decimal_mark mark;
    int sequences;
};

class TextSyntaxRoundTrip : public ::testing::TestWithParam<round_trip_case> {
protected:
    void SetUp() override {
        start_engine(t.calc);
        context.base_n = GetParam().face == BASE_MODE;
        context.mark = GetParam().mark;
        context.units = &t.calc.units;
        vocabulary = build_text_vocabulary(context);
    }

    testing::test_calculator t;
    text_syntax_context context;
    text_vocabulary vocabulary;
};

TEST_P(TextSyntaxRoundTrip, RandomSequencesOverTheWholeVocabularyReadBackToTheirText) {
    const std::vector<key_code> all = whole_vocabulary();
    ASSERT_GT(all.size(), 800U);
    std::mt19937 gen(20260101U);
    int conveniences = 0;
    for (int s = 0; s < GetParam().sequences; ++s) {
        const std::vector<key_code> keys = random_sequence(gen, all);
        const std::string text = write_text(keys, context);
        const text_reading r = read_text(vocabulary, text);
        ASSERT_TRUE(r.ok) << "sequence " << s << " text \"" << text << "\": " << input_error_text(r);
        const std::string again = write_text(r.keys, context);
        if (r.convenience) {
            // Only "pi", "Ans" and "->" written by other keys read as the
            // constant, the answer and a store.
            ASSERT_TRUE(holds_a_convenience_spelling(text)) << "text \"" << text << "\" read as \"" << again << "\"";
            ++conveniences;
            continue;
        }
        ASSERT_TRUE(r.written_form) << text;
        ASSERT_EQ(again, text) << "sequence " << s;
    }
    EXPECT_LT(conveniences, GetParam().sequences / 100);
}

TEST_P(TextSyntaxRoundTrip, EveryKeyCodeOnItsOwnReadsBackToItsText) {
    for (int code = 0; code <= 0xFFFF; ++code) {
        const key_code k[1] = {static_cast<key_code>(code)};
        const std::string text = write_text(k, context);
        const text_reading r = read_text(vocabulary, text);
        ASSERT_TRUE(r.ok) << "key " << code << " text \"" << text << "\"";
        EXPECT_EQ(write_text(r.keys, context), text) << "key " << code;
        EXPECT_FALSE(r.convenience) << "key " << code;
        EXPECT_LE(text.size(), TEXT_KEY_BYTES) << "key " << code;
    }
}

// The byte limit of the reader must not refuse a text the writer makes: the
// written form of the most keys a text may give, of the key with the longest
// text among a few long ones, reads back. One key more is refused.
TEST_P(TextSyntaxRoundTrip, TheLongestWrittenTextsReadBack) {
    for (const key_code key : {KEY_PI, static_cast<key_code>(KEY_DIGIT_1)}) {
        const std::vector<key_code> keys(TEXT_SYNTAX_KEY_LIMIT, key);
        const std::string text = write_text(keys, context);
        const text_reading r = read_text(vocabulary, text);
        ASSERT_TRUE(r.ok) << text.size() << " bytes: " << input_error_text(r);
        EXPECT_EQ(r.keys, keys);
        const std::vector<key_code> one_more(TEXT_SYNTAX_KEY_LIMIT + 1, key);
        EXPECT_FALSE(read_text(vocabulary, write_text(one_more, context)).ok);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, TextSyntaxRoundTrip,
                         ::testing::Values(round_trip_case{"Comp", COMP_MODE, DECIMAL_POINT, 100000},
                                           round_trip_case{"CompComma", COMP_MODE, COMMA_POINT, 30000},
                                           round_trip_case{"BaseN", BASE_MODE, DECIMAL_POINT, 30000}),
                         [](const ::testing::TestParamInfo<round_trip_case>& p) { return p.param.name; });

}  // namespace
}  // namespace vexlor
