#pragma once

#include "engine/engine.h"

namespace Velmora::Build {

// The built-in text "BuildInfo": the build that the content bundles belong to.
struct BuildInfo {
    int build_code = 0;
    FIELDS(build_code);
};

}  // namespace Velmora::Build
