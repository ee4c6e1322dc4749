/*
 * Hands the compiled-in picture table to a registry the caller supplies.
 */
#include "pictures/picture_set.h"

namespace vexlor {

void register_picture_set(resource_registry& registry) { register_resources(registry, picture_resources()); }

}  // namespace vexlor
