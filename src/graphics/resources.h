#pragma once
// The named picture resources of the program: GIF pictures (faces, keys,
// backgrounds) and bitmaps (glyphs, LEDs). Both kinds hold GIF87a data; a
// bitmap is decoded as stored, without recolouring. The build fills a
// registry with the pictures it embeds; tests fill their own.
//
// The registry refers to the bytes, it does not copy them: they must outlive
// it (embedded data lives as long as the program).

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexlor {

enum class resource_kind : std::uint8_t { GIF, BITMAP };

// One embedded picture, as a table of the build lists them.
struct resource_entry {
    resource_kind kind = resource_kind::GIF;
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

struct resource_registry {
    std::map<std::string, std::span<const std::uint8_t>, std::less<>> gifs;
    std::map<std::string, std::span<const std::uint8_t>, std::less<>> bitmaps;
};

// Adds (or replaces) one named resource.
void register_resource(resource_registry& registry, resource_kind kind, std::string_view name,
                       std::span<const std::uint8_t> bytes);

// Adds every entry of a table.
void register_resources(resource_registry& registry, std::span<const resource_entry> table);

// The bytes of a named resource; nothing when there is none of that kind.
std::optional<std::span<const std::uint8_t>> find_resource(const resource_registry& registry, resource_kind kind,
                                                           std::string_view name);

}  // namespace vexlor
