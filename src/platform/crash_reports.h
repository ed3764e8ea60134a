#pragma once

#include <string_view>

#include "platform/service.h"

namespace platform {

// Errors, with the keys that were set when they happened. The desktop form appends them to crashes.jsonl in the data
// folder.
class CrashReports : public Service<CrashReports> {
public:
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view name, std::string_view value) = 0;
    virtual void Report(std::string_view error) = 0;

    static std::unique_ptr<CrashReports> MakeDesktop();
};

}  // namespace platform
