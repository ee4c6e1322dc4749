// Loading a program by name: from the built-in programs, from its file, or
// while a program runs through the program cache.

#include <cstring>

#include "core/calculator.h"
#include "program/builtin/builtin_programs.h"
#include "program/format/program_files.h"
#include "program/format/program_names.h"
#include "program/format/program_text.h"

namespace vexlor {

namespace {

constexpr int LAST_CACHE_SLOT = PROGRAM_CACHE_SLOTS - 1;

line_options options_for(const calculator& calc, bool builtin) { return {builtin, run_is_silent(calc.program)}; }

// Sizes the vector once, before load_through_cache takes references into it; later calls find the
// size right and move nothing.
void ensure_parsed_copies(program_cache& c) {
    if (c.parsed.size() != static_cast<std::size_t>(PROGRAM_CACHE_SLOTS)) {
        c.parsed.resize(static_cast<std::size_t>(PROGRAM_CACHE_SLOTS));
    }
}

// Copies the statements in use, the count and the description.
void copy_program(program_record& to, const program_record& from) {
    // Statements of `to` past the new count keep their old contents, so `count` alone tells which
    // ones are valid.
    for (int i = 0; i < from.count; ++i) {
        copy_statement(to.statements[static_cast<std::size_t>(i)], from.statements[static_cast<std::size_t>(i)]);
    }
    to.count = from.count;
    copy_text(to.description, from.description);
}

int load_builtin(calculator& calc, program_record& p, std::string_view name) {
    const line_options options = options_for(calc, true);
    for (const std::string_view line : builtin_program_lines(name)) {
        if (!parse_program_line(calc, p, line, options)) {
            return -1;
        }
    }
    return p.count;
}

// Appends an accepted line to the slot while it stays within its limits;
// past them the slot is emptied for good (`overflow`).
void keep_line(program_cache_slot& slot, std::string_view line, bool& overflow) {
    // Without this flag, the line after an overflow would find `line_count` 0 and be kept as if it
    // were the first line of the program.
    if (overflow) {
        return;
    }
    // A line starts where the previous one ends: lines of 4 and 5 characters are stored at offsets
    // 0 and 4, with the ends 4 and 9.
    const int used = slot.line_count > 0 ? slot.line_ends[static_cast<std::size_t>(slot.line_count - 1)] : 0;
    if (used + static_cast<int>(line.size()) >= CACHE_TEXT_LIMIT || slot.line_count >= CACHE_LINE_LIMIT) {
        overflow = true;
        slot.line_count = 0;
        return;
    }
    std::memcpy(slot.text.data() + static_cast<std::size_t>(used), line.data(), line.size());
    slot.line_ends[static_cast<std::size_t>(slot.line_count++)] =
        static_cast<std::int16_t>(static_cast<std::size_t>(used) + line.size());
}

// Parses the file into `p` and, when `slot` is given, keeps its lines there too. The caller must
// have set the count of `p` to 0 and freed the slot.
int load_file(calculator& calc, program_record& p, std::string_view name, program_cache_slot* slot) {
    const line_options options = options_for(calc, false);
    const bool in_custom = calc.program.custom_depth > 0;
    // Stays false for a file without any line, so an empty file gives -1 just as a refused line
    // does.
    bool accepted = false;
    bool overflow = false;
    const file_result r = read_program_lines(program_path(calc, name), [&](std::string_view line) {
        accepted = parse_program_line(calc, p, line, options);
        if (accepted && slot != nullptr) {
            // Inside a custom-function call these lines are parsed into `p` in full, but the slot
            // gets a short placeholder that still counts as a line. The description of the parsed
            // copy is cleared to match in load_through_cache.
            const bool hidden = in_custom && (line.starts_with("Z:") || line.starts_with("V:"));
            keep_line(*slot, hidden ? std::string_view("N: ") : line, overflow);
        }
        return accepted;
    });
    if (r != file_result::OK || !accepted) {
        return -1;
    }
    return p.count;
}

// `into_current`: `p` is the current program (the statement array), which
// the cache's `current` slot describes.
int load_through_cache(calculator& calc, program_record& p, std::string_view name, bool into_current,
                       bool& from_cache) {
    program_cache& c = calc.program.cache;
    ensure_parsed_copies(c);
    from_cache = false;
    // Outside a run the file is read each time, even if a slot holds the program; the slot filled
    // below then serves a later lookup during a run.
    if (calc.program.run.running) {
        for (int s = 0; s < PROGRAM_CACHE_SLOTS; ++s) {
            const program_cache_slot& slot = c.slots[static_cast<std::size_t>(s)];
            if (slot.line_count == 0 || !same_text(slot.name, name)) {
                continue;
            }
            const program_record& parsed = c.parsed[static_cast<std::size_t>(s)];
            // load_into has reset only the count and the description, so these two are all that
            // must be put back. This relies on the statement array being unchanged since `current`
            // was set.
            if (into_current && s == c.current) {
                p.count = slot.statement_count;  // the array still holds it
                copy_text(p.description, parsed.description);
            } else {
                copy_program(p, parsed);
                if (into_current) {
                    c.current = s;
                }
            }
            from_cache = true;
            return p.count;
        }
    }
    // Takes the first free slot among 0 to 8, otherwise slot 9. Once nine programs are held, the
    // tenth, eleventh and twelfth replace each other in slot 9 while the first nine stay until the
    // cache is emptied.
    int s = LAST_CACHE_SLOT;
    for (int i = 0; i < LAST_CACHE_SLOT; ++i) {
        if (c.slots[static_cast<std::size_t>(i)].line_count == 0) {
            s = i;
            break;
        }
    }
    // Either the statement array is about to be overwritten or the slot it came from is; in both
    // cases `current` would describe the wrong program.
    if (into_current || s == c.current) {
        c.current = NO_CACHE_SLOT;
    }
    ++c.revision;
    program_cache_slot& slot = c.slots[static_cast<std::size_t>(s)];
    // Frees the slot before anything can fail, so that its old lines are never found under a new
    // name.
    slot.line_count = 0;
    slot.statement_count = 0;
    if (!slot.name.assign(calc.system(), name)) {
        return load_file(calc, p, name, nullptr);
    }
    const int count = load_file(calc, p, name, &slot);
    if (count < 0) {
        // Lines accepted before the failure are already in the slot; left there, a later lookup
        // would take them for a complete program.
        slot.line_count = 0;
        return count;
    }
    // The count is 0 here when the program outgrew the slot: it is loaded all the same, but not
    // cached, and `from_cache` stays false.
    if (slot.line_count > 0) {
        slot.statement_count = count;
        program_record& parsed = c.parsed[static_cast<std::size_t>(s)];
        copy_program(parsed, p);
        if (calc.program.custom_depth > 0) {
            parsed.description.clear();
        }
        if (into_current) {
            c.current = s;
        }
        // True for a slot filled just now as well: it means that the cache holds this program, not
        // that reading the file was avoided.
        from_cache = true;
    }
    return count;
}

// Loads `name` into `p` as load_program does, the editor position included.
int load_into(calculator& calc, program_record& p, std::string_view name, bool into_current, bool& from_cache) {
    program_state& ps = calc.program;
    from_cache = false;
    // The loaders add to `p` and return its count, so both start from an empty program; the
    // `builtin` flag already in `p` decides between them.
    p.count = 0;
    clear_used_text(p.description);
    // A name that does not fit leaves the program nameless: nothing loads.
    if (name != p.name.view() && !p.name.assign(calc.system(), name)) {
        ps.editor = {};
        return -1;
    }
    const int count =
        p.builtin ? load_builtin(calc, p, name) : load_through_cache(calc, p, name, into_current, from_cache);
    if (count < 1) {
        clear_program(p);
        // For a program other than the one saved last, the editor position is left as it was.
        ps.editor = {};
    } else if (!ps.saved.name.empty() && ps.saved.name.view() == name) {
        ps.editor = ps.saved.position;
    }
    return count;
}

}  // namespace

void clear_program_cache(calculator& calc) {
    program_cache& c = calc.program.cache;
    for (program_cache_slot& slot : c.slots) {
        // A line count of 0 is what marks a slot as free; names, texts and parsed copies stay in
        // memory and are overwritten on reuse.
        slot.line_count = 0;
        slot.statement_count = 0;
    }
    c.current = NO_CACHE_SLOT;
    ++c.revision;
}

int load_program(calculator& calc, std::string_view name) {
    bool from_cache = false;
    return load_into(calc, calc.program.current, name, true, from_cache);
}

int load_custom_function(calculator& calc, program_record& into, std::string_view name, bool& from_cache) {
    // Forces the file branch of load_into, whatever `into` held before.
    into.builtin = false;
    return load_into(calc, into, name, false, from_cache);
}

}  // namespace vexlor
