/*
 * Keeps one name table for each resource kind, so that a GIF and a bitmap can share a name.
 * Registering and lookup both pick their table through map_of.
 */
#include "graphics/resources.h"

namespace vexlor {

namespace {

using resource_map = std::map<std::string, std::span<const std::uint8_t>, std::less<>>;

resource_map& map_of(resource_registry& registry, resource_kind kind) {
    return kind == resource_kind::GIF ? registry.gifs : registry.bitmaps;
}

const resource_map& map_of(const resource_registry& registry, resource_kind kind) {
    return kind == resource_kind::GIF ? registry.gifs : registry.bitmaps;
}

}  // namespace

void register_resource(resource_registry& registry, resource_kind kind, std::string_view name,
                       std::span<const std::uint8_t> bytes) {
    // The name is copied into the key, while the bytes are only referred to. A repeated name keeps
    // the entry registered last, also within one table.
    map_of(registry, kind).insert_or_assign(std::string(name), bytes);
}

void register_resources(resource_registry& registry, std::span<const resource_entry> table) {
    for (const resource_entry& e : table) {
        register_resource(registry, e.kind, e.name, e.bytes);
    }
}

std::optional<std::span<const std::uint8_t>> find_resource(const resource_registry& registry, resource_kind kind,
                                                           std::string_view name) {
    const resource_map& map = map_of(registry, kind);
    // The map's std::less<> compares the string_view directly, so no std::string is built for a
    // lookup.
    const auto it = map.find(name);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace vexlor
