#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "platform/service.h"

namespace platform {

// Values that the operator can change without a release. The desktop form fetches one JSON object from the server's
// "remote_config" path, and keeps the activated values for later runs.
class RemoteConfig : public Service<RemoteConfig> {
public:
    // `done` runs in a later frame and is told whether new values came. They are not read until Activate.
    virtual void Fetch(engine::Callback<bool> done) = 0;
    virtual void Activate() = 0;
    // Empty for a key that the server never sent.
    virtual std::string GetValue(std::string_view key) = 0;

    static std::unique_ptr<RemoteConfig> MakeDesktop();
};

}  // namespace platform
