/*
 * Appends analytics calls to a local journal, one Add call for each user id, property or event,
 * and keeps the instance id apart in a state file. No call reads the journal back, so a property
 * is not merged into later events.
 */
#include "platform/analytics.h"
#include "platform/desktop/storage.h"

namespace platform {
namespace {

using namespace engine;

class DesktopAnalytics final : public Analytics {
public:
    // The id is created on the first call and read back from the file afterwards.
    std::string InstanceId() override { return StateFile("analytics.json").GetOrCreateId("instance_id"); }

    void SetUserId(std::string_view id) override { journal_.Add({{"user_id", id}}); }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        journal_.Add({{"property", name}, {"value", value}});
    }

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        Json values = Json::MakeObject();
        for (const AnalyticsParameter& parameter : parameters) {
            // The visitor builds the Json from whichever type the variant holds, so a number is
            // not turned into text. A repeated name keeps its last value.
            values[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
        }
        journal_.Add({{"event", name}, {"parameters", values}});
    }

private:
    Journal journal_{"analytics.jsonl"};
};

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeDesktop() {
    return std::make_unique<DesktopAnalytics>();
}

}  // namespace platform
