#pragma once

#include <vector>

#include "engine/render/atlas_format.h"
#include "packer/art/drawing.h"

namespace packer {

struct AtlasPages {
    engine::AtlasLayout layout;
    std::vector<engine::Picture> pictures;
};

/// Sets drawings side by side on pages no larger than they need. A backdrop gets a page to itself, so that it takes
/// memory only where it is shown.
AtlasPages LayOutPages(const std::vector<Drawing>& drawings);

}  // namespace packer
