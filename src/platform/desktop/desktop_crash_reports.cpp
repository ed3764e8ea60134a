#include "platform/crash_reports.h"
#include "platform/desktop/storage.h"

namespace platform {
namespace {

using namespace engine;

class DesktopCrashReports final : public CrashReports {
public:
    void SetUserId(std::string_view id) override { userId_ = id; }

    void SetCustomKey(std::string_view name, std::string_view value) override { keys_[name] = value; }

    void Report(std::string_view error) override {
        // A fault in a per-frame hook would otherwise push every other report out of the file.
        if (std::exchange(lastError_, error) == error) return;
        journal_.Add({{"error", error}, {"user_id", userId_}, {"keys", keys_}});
    }

private:
    Journal journal_{"crashes.jsonl"};
    std::string userId_;
    std::string lastError_;
    Json keys_ = Json::MakeObject();
};

}  // namespace

std::unique_ptr<CrashReports> CrashReports::MakeDesktop() {
    return std::make_unique<DesktopCrashReports>();
}

}  // namespace platform
