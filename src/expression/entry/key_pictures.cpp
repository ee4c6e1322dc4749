// The entry-line pictures of a key: which named pictures and which glyphs
// draw it, in order.

#include "expression/entry/key_pictures.h"

#include "expression/tables/names.h"
#include "expression/tables/operator_table.h"

namespace vexlor {

namespace {

constexpr std::int32_t OPCODE_ARGUMENT_SEPARATOR = 252;

// Appends to a key_pictures owned by the caller. An empty name adds nothing, and names beyond
// KEY_PICTURE_LIMIT are dropped, so the array is never overrun.
struct picture_writer {
    key_pictures& out;

    void picture(std::string_view name) {
        if (!name.empty() && out.count < KEY_PICTURE_LIMIT) {
            out.names[static_cast<std::size_t>(out.count++)] = name;
        }
    }
    void glyphs(std::string_view text) {
        for (const char c : text) {
            // Without the cast, a character above 127 could reach the lookup as a negative number
            // where char is signed.
            picture(glyph_name(static_cast<unsigned char>(c)));
        }
    }
};

// Function and custom call kinds are finished inside the switch, because they add brackets; the
// remaining operators leave it and are drawn by name alone.
void operator_pictures(picture_writer& w, std::span<const key_code> keys, std::size_t position, std::int32_t opcode,
                       const key_text_context& ctx) {
    const operator_entry& row = operator_row(opcode);
    switch (row.kind) {
        case OPK_MULTI_ARG:
        case OPK_ONE_ARG:
        case OPK_EXPR_ARG:
        case OPK_NO_ARG:
            if (row.name_as_text != 0) {
                w.glyphs(row.name);
            } else {
                w.picture(row.name);
            }
            if (row.kind != OPK_NO_ARG) {
                w.picture(glyph_name('('));
            }
            return;
        case OPK_CUSTOM:
        case OPK_CUSTOM_NO_ARG:
            // The row cannot hold a user's name, so it is read from the key sequence, which is why
            // the whole sequence is passed down and not just one code.
            w.glyphs(custom_name_at(keys, position).view());
            w.picture(glyph_name('('));
            if (row.kind == OPK_CUSTOM_NO_ARG) {
                w.picture(glyph_name(')'));
            }
            return;
        default:
            break;
    }
    // Under the comma mark the decimal point is drawn as a comma, so the separator changes to a
    // point to stay distinct: 1.5 and 2 as arguments read 1,5.2 on the line.
    if (row.name_as_text != 0) {
        w.glyphs(row.name);
    } else if (opcode == OPCODE_ARGUMENT_SEPARATOR && ctx.mark == COMMA_POINT) {
        w.picture(".");
    } else {
        w.picture(row.name);
    }
}

}  // namespace

key_pictures entry_pictures(std::span<const key_code> keys, std::size_t position, const key_text_context& ctx) {
    key_pictures out;
    if (position >= keys.size()) {
        return out;
    }
    picture_writer w{out};
    const key_code code = keys[position];
    const token_info t = decode_key_code(code);
    switch (t.kind) {
        case TOK_OPERATOR:
            operator_pictures(w, keys, position, t.opcode, ctx);
            break;
        case TOK_CONVERSION:
            // Only glyph names are stored, not a view of this text, so the text needs to live no
            // longer than the call.
            w.glyphs(conversion_name(t.from_unit, t.to_unit, ctx.unit_names).view());
            break;
        case TOK_RECALL_SETTING:
            w.glyphs(t.name.view());
            break;
        case TOK_STORE_SETTING:
            w.picture("save_m");
            w.glyphs(t.name.view());
            break;
        case TOK_ITEM:
            // Memory keys carry their variable in t.index, and the token name only tells recall
            // from store. The hidden parentheses are excluded by code, so they stay in the line
            // without taking any width.
            if (t.name.view() == "m") {
                w.glyphs(memory_name(t.index));
            } else if (t.name.view() == "save_m") {
                w.picture("save_m");
                w.glyphs(memory_name(t.index));
            } else if (code != KEY_START_PAREN_HIDDEN && code != KEY_END_PAREN_HIDDEN) {
                w.picture(fixed_token_name(code));
            }
            break;
        case TOK_CHAR:
            if (code == KEY_DECIMAL_POINT && ctx.mark == COMMA_POINT) {
                w.picture(glyph_name(','));
            } else {
                w.picture(fixed_token_name(code));
            }
            break;
        case TOK_STATS:
            w.picture(stats_picture_name(t.stats_index));
            break;
        // The list stays empty, so the layout gives the key no width and no tap place.
        case TOK_UNKNOWN:
            break;
    }
    return out;
}

}  // namespace vexlor
