/*
 * Compares the running version with the one stored on the device, where any difference counts, not
 * only a higher number.
 */
#include "app/what_new/support_what_new.h"

#include "data/save/data_utils.h"
#include "platform/device.h"

namespace {

std::string RunningVersion() {
    return platform::Device::Get().Info().appVersion;
}

}  // namespace

void SupportWhatNew::SetKeyShowWhatNew() {
    DataUtils::SetString(kVersionKey, RunningVersion());
}

bool SupportWhatNew::IsShowWhatNew() {
    // Asking can write: with no stored version the running one is saved first, so the comparison
    // below finds them equal.
    if (!DataUtils::HasKey(kVersionKey)) SetKeyShowWhatNew();
    return RunningVersion() != DataUtils::GetString(kVersionKey);
}
