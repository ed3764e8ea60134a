/*
 * Answers from what the platform reports about the device, and turns an exception during the build
 * query into a logged 0.
 */
#include "foundation/device/device_helper.h"

#include "engine/engine.h"
#include "platform/device.h"

namespace DeviceHelper {

bool IsLowDeviceRam() {
    // Exactly 2048 megabytes still counts as low.
    return platform::Device::Get().Info().memoryMegabytes <= 2 * 1024;
}

int GetBuildCode() {
    try {
        const int code = platform::Device::Get().Info().buildCode;
        Log::Info(Format("versionCode:{}", code));
        return code;
    } catch (const std::exception& error) {
        Log::Error(Format("GetBuildCode : {}", error.what()));
        return 0;
    }
}

}  // namespace DeviceHelper
