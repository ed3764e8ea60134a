#pragma once

#include "packer/content/content.h"

namespace packer {

/// Refuses restaurants whose files load but cannot be played: rules that name missing items, cookers without times,
/// goals that the mode table lacks, and the like.
void CheckKitchens(const Content& content, Problems& problems);

}  // namespace packer
