#include "core/unit_table.h"

#include <cstddef>

#include "core/builtin_unit_text.h"
#include "core/calculator.h"
#include "core/errors.h"
#include "core/unit_text_parser.h"

namespace vexlor {

namespace {

// The unit of a conversion key, or nullptr when the index names no unit.
const unit_entry* unit_at(const unit_tables& tables, int index) {
    if (index < 0 || index >= UNIT_SLOTS) {
        return nullptr;
    }
    const unit_entry& unit = tables.units[static_cast<std::size_t>(index)];
    return unit.is_free() ? nullptr : &unit;
}

}  // namespace

void clear_unit_tables(unit_tables& tables) {
    const std::uint32_t revision = tables.revision;
    tables = unit_tables{};
    tables.revision = revision + 1;
}

void load_builtin_units(calculator& calc) {
    clear_unit_tables(calc.units);
    parse_unit_text(calc, calc.units, BUILTIN_UNIT_TEXT);
}

calc_value convert_units(calculator& calc, calc_value value, int from, int to) {
    // A conversion key read from a saved expression may name a unit the
    // current table no longer has, or (edited by hand) units of two
    // properties; converting with such a pair would give a meaningless
    // number, so it is refused.
    const unit_entry* const source = unit_at(calc.units, from);
    const unit_entry* const target = unit_at(calc.units, to);
    if (source == nullptr || target == nullptr || source->property != target->property) {
        raise_error(calc, ERR_DOMAIN);
        return {};
    }
    // The offsets shift the real axis only: the imaginary part is scaled, so
    // that a real temperature stays real (an offset applied to an imaginary
    // part of 0 would make it complex).
    const double re = (value.re - source->offset) * source->factor / target->factor + target->offset;
    const double im = value.im * source->factor / target->factor;
    return {re, im};
}

}  // namespace vexlor
