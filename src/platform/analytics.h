#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// Events and user properties. The desktop form appends them to analytics.jsonl in the data folder and sends nothing.
class Analytics : public Service<Analytics> {
public:
    virtual bool IsAvailable() const { return true; }
    // Names this installation.
    virtual std::string InstanceId() = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;

    static std::unique_ptr<Analytics> MakeDesktop();
};

}  // namespace platform
