#pragma once

#include "packer/content/content.h"

namespace packer {

/// Refuses restaurants whose files load but cannot be played: rules that name missing items, cookers without times,
/// and dishes that nothing serves.
void CheckKitchens(const Content& content, Problems& problems);

}  // namespace packer
