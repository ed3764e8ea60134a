/*
 * Destroys its node at start when the build lacks NDEBUG and the device is a debug device.
 */
#include "foundation/diagnostics/remove_stats.h"

#include "foundation/utilities/device.h"

COMPONENT_FIELDS(RemoveStats);
COMPONENT_FIELDS(MapSupporter::FPSTurnOff);

bool RemoveStats::IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void RemoveStats::Start() {
    // The build is tested first, so with NDEBUG the device is not even asked.
    if (IsDevelopmentBuild() && Vostrel::Utilities::IsDebugDevice()) Destroy(node());
}
