#pragma once

#include "packer/content/content.h"

namespace packer {

/// Refuses levels, casts and tutorials that would stall or stop a level once it is played.
void CheckRestaurants(const Content& content, Problems& problems);

}  // namespace packer
