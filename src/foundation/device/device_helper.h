#pragma once

namespace DeviceHelper {

// Two gigabytes or less.
bool IsLowDeviceRam();
// 0 when the platform cannot tell.
int GetBuildCode();

}  // namespace DeviceHelper
