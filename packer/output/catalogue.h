#pragma once

#include "packer/content/content.h"
#include "packer/output/bundle_rules.h"

namespace packer {

/// The table that tells the game which bundle holds each window, atlas, map page and set of sounds. It is made from the
/// rules so that nobody has to keep a list. Refuses a window that would have no row, or another's key.
boost::json::object MakeCatalogue(const Content& content, const BundleRules& rules, Problems& problems);

}  // namespace packer
