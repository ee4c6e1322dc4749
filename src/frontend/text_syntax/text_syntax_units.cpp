// The unit names of conversions: every way a unit may be named (short name,
// long name, usual abbreviations), the choice of the units a conversion
// between two names means, and the names the writer uses.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/charset.h"
#include "core/unit_table.h"
#include "frontend/text_syntax/text_syntax.h"
#include "frontend/text_syntax/text_syntax_internal.h"

namespace vexlor::text_syntax_detail {

namespace {

// Where several units share a short name, the one of these properties is
// what a person means by it.
constexpr std::array<std::string_view, 1> common_properties{"Temperature"};

// Abbreviations people type for units whose short name is another: the
// abbreviation, the unit's short name and, where that short name is shared,
// the unit's property.
struct unit_alias {
    // Goes into the spellings as it stands, while table names pass through to_utf8 first.
    std::string_view text;
    // Compared exactly, case included, with the unit's UTF-8 short name; an alias that matches no
    // unit adds nothing.
    std::string_view short_name;
    // Empty means that a unit of any property will do.
    std::string_view property;
};
constexpr std::array<unit_alias, 33> unit_aliases{{
    {"lb", "lb(avdp)", ""},
    {"lbs", "lb(avdp)", ""},
    {"oz", "oz(avdp)", ""},
    {"tonne", "tons(metric)", ""},
    {"gal", "gal(fl)", ""},
    {"quart", "quart(fl)", ""},
    {"qt", "quart(fl)", ""},
    {"pt", "pint", ""},
    {"h", "hr", ""},
    {"sec", "s", ""},
    {"mi", "mile", ""},
    {"miles", "mile", ""},
    {"nmi", "mile(Naut)", ""},
    {"ly", "light year", ""},
    {"lightyear", "light year", ""},
    {"pc", "parsec", ""},
    {"L", "l", ""},
    {"\u00b0C", "C", "Temperature"},
    {"\u00b0F", "F", "Temperature"},
    {"degC", "C", "Temperature"},
    {"degF", "F", "Temperature"},
    {"kWh", "kW-hr", ""},
    {"Wh", "W-hr", ""},
    {"Ah", "A-hr", ""},
    {"kph", "km/hr", ""},
    {"km/h", "km/hr", ""},
    {"foot", "ft", ""},
    {"metre", "m", ""},
    {"\u00c5", "Angstrom", ""},
    {"\u00b5m", "micron", ""},
    {"\u03bcm", "micron", ""},
    {"sq.mi", "sq.mile", ""},
    {"min.", "min", ""},
}};

// Keeps a text once per unit, with the kind it was first added with, so the order of the calls
// decides the kind. The same text may stand for several units, one entry each.
void add_spelling(text_vocabulary& v, std::string text, int unit, spelling_kind kind) {
    // A unit may have no long name, and index_by_first_byte files each spelling under its first
    // byte.
    if (text.empty()) {
        return;
    }
    for (const unit_spelling& s : v.spellings) {
        if (s.unit == unit && s.text == text) {
            return;
        }
    }
    unit_spelling s;
    s.text = std::move(text);
    // The index must lie in 0 to 255, or it would wrap to another unit here.
    s.unit = static_cast<std::uint8_t>(unit);
    s.kind = kind;
    v.spellings.push_back(std::move(s));
}

}  // namespace

// Compares byte by byte, so texts of different byte length are never equal, and two empty ones
// are.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower_ascii(a[i]) != lower_ascii(b[i])) {
            return false;
        }
    }
    return true;
}

// Keeps the units in order of arrival without repeats; once the array is full, further units are
// dropped.
void unit_candidates::add(int u) {
    for (int i = 0; i < count; ++i) {
        if (unit[i] == u) {
            return;
        }
    }
    if (count < static_cast<int>(std::size(unit))) {
        unit[count++] = static_cast<std::uint8_t>(u);
    }
}

// An index outside the table, a free unit or a property out of range gives false, so callers need
// not check first.
bool preferred_unit(const unit_tables& units, int u) {
    if (u < 0 || static_cast<std::size_t>(u) >= units.units.size() ||
        units.units[static_cast<std::size_t>(u)].is_free()) {
        return false;
    }
    const int p = units.units[static_cast<std::size_t>(u)].property;
    if (p < 0 || p >= units.property_count) {
        return false;
    }
    const std::string_view name = units.properties[static_cast<std::size_t>(p)].view();
    return std::find(common_properties.begin(), common_properties.end(), name) != common_properties.end();
}

// Tries every pair and takes the lowest-ranked one whose units share a property. Both lists must
// hold at least one unit, since the fallback reads the first entry without looking at the count.
unit_pair choose_units(const unit_candidates& from, const unit_candidates& to, const text_vocabulary& v) {
    const auto property = [&](int u) { return v.unit_property[static_cast<std::size_t>(u)]; };
    // Lower is better. Indexes stay below 256, so the 1000 puts every preferred unit first:
    // preferred unit 200 ranks 200, while unit 3 without preference ranks 1003.
    const auto rank = [&](int u) { return (v.unit_preferred[static_cast<std::size_t>(u)] ? 0 : 1000) + u; };
    unit_pair best;
    int best_rank = 0;
    for (int i = 0; i < from.count; ++i) {
        for (int j = 0; j < to.count; ++j) {
            const int f = from.unit[i];
            const int t = to.unit[j];
            // The target needs no test of its own: it must equal a property already known not to
            // be negative.
            if (f == v.free_unit || property(f) < 0 || property(f) != property(t)) {
                continue;
            }
            // A rank is at most 1255, below 2048, so the source unit decides and the target only
            // breaks ties. Ranks 1003 and 5 give 1003 * 2048 + 5 = 2054149, which fits an int.
            const int r = rank(f) * 2048 + rank(t);
            // same_property also marks that a pair has been found, so best_rank is not read before
            // it is set.
            if (!best.same_property || r < best_rank) {
                best = {f, t, true};
                best_rank = r;
            }
        }
    }
    if (best.same_property) {
        return best;
    }
    const auto first = [&](const unit_candidates& c) {
        int b = c.unit[0];
        for (int i = 1; i < c.count; ++i) {
            if (rank(c.unit[i]) < rank(b)) {
                b = c.unit[i];
            }
        }
        return b;
    };
    // No pair shares a property: each side gets its own best unit, and false tells the caller that
    // they do not match.
    return {first(from), first(to), false};
}

}  // namespace vexlor::text_syntax_detail

namespace vexlor {

using namespace text_syntax_detail;

// Adds short names, then long names, then aliases, so a text that repeats keeps the earlier kind.
// It runs before the keys are added, because their texts are made with the unit names set here.
void add_unit_spellings(text_vocabulary& v) {
    // Done even without a unit table, so that choose_units finds no property for any unit.
    v.unit_property.fill(-1);
    if (v.context.units == nullptr) {
        return;
    }
    const unit_tables& units = *v.context.units;
    for (std::size_t i = 0; i < v.unit_names.size() && i < units.units.size(); ++i) {
        const unit_entry& u = units.units[i];
        // The skipped unit keeps an empty name, which the later passes take as the sign to leave
        // it out, even if it has a long name.
        if (u.is_free() || u.short_name.empty()) {
            continue;
        }
        v.unit_names[i] = u.short_name.view();
        v.unit_short[i] = std::string(u.short_name.view());
        v.unit_long[i] = std::string(u.long_name.view());
        v.unit_property[i] = u.property;
        v.unit_preferred[i] = preferred_unit(units, static_cast<int>(i));
        // The test is symmetric: if two units are both called "C", each gets its own entry marked
        // as shared.
        bool shared = false;
        for (std::size_t j = 0; j < v.unit_names.size() && j < units.units.size(); ++j) {
            shared = shared ||
                     (j != i && !units.units[j].is_free() && units.units[j].short_name.view() == u.short_name.view());
        }
        add_spelling(v, to_utf8(u.short_name.view()), static_cast<int>(i), shared ? SPELLING_SHARED : SPELLING_SHORT);
    }
    for (std::size_t i = 0; i < v.unit_names.size(); ++i) {
        if (v.unit_names[i].empty()) {
            // The first slot without a name becomes the free unit.
            if (v.free_unit < 0) {
                v.free_unit = static_cast<int>(i);
            }
            continue;
        }
        add_spelling(v, to_utf8(v.unit_long[i]), static_cast<int>(i), SPELLING_LONG);
    }
    // There is no stop at the first match: an alias without a property goes to every unit with
    // that short name.
    for (const unit_alias& a : unit_aliases) {
        for (std::size_t i = 0; i < v.unit_names.size(); ++i) {
            if (v.unit_names[i].empty() || to_utf8(v.unit_names[i]) != a.short_name) {
                continue;
            }
            const int p = v.unit_property[i];
            // "degC" needs a unit "C" whose property is Temperature; a "C" of another property is
            // passed over.
            if (!a.property.empty() && (p < 0 || p >= units.property_count ||
                                        units.properties[static_cast<std::size_t>(p)].view() != a.property)) {
                continue;
            }
            add_spelling(v, std::string(a.text), static_cast<int>(i), SPELLING_ALIAS);
        }
    }
}

// Both indexes must lie inside the unit table when there is one, since they are used unchecked.
std::string conversion_text(int from, int to, const text_syntax_context& context) {
    if (context.units == nullptr) {
        return ">";
    }
    const unit_tables& units = *context.units;
    const std::size_t count = std::min<std::size_t>(TEXT_UNIT_COUNT, units.units.size());
    // A unit is written by its short name, or by its long name when another
    // unit has the same short name, whichever the two sides are: so a
    // written name never depends on its neighbours.
    const auto spelled = [&](int u) {
        const unit_entry& e = units.units[static_cast<std::size_t>(u)];
        // A free or nameless unit leaves its side of the ">" blank.
        if (e.is_free() || e.short_name.empty()) {
            return std::string();
        }
        for (std::size_t i = 0; i < count; ++i) {
            const unit_entry& other = units.units[i];
            // Without a long name to fall back on, the shared short name is written after all.
            if (static_cast<int>(i) != u && !other.is_free() && other.short_name.view() == e.short_name.view() &&
                !e.long_name.empty()) {
                return to_utf8(e.long_name.view());
            }
        }
        return to_utf8(e.short_name.view());
    };
    return spelled(from) + ">" + spelled(to);
}

}  // namespace vexlor
