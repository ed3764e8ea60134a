#include <algorithm>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "platform/desktop/storage.h"
#include "platform/trusted_clock.h"

namespace platform {
namespace {

using namespace engine;

constexpr TimeSpan kSaveInterval(0, 5, 0);

// Keeps counting while the machine sleeps, and no user can set it.
TimeSpan SinceBoot() {
    if (Clock::IsVirtual()) return TimeSpan::FromSeconds(Clock::RealTime());
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return TimeSpan(now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / 100);
}

// Empty where boots cannot be told apart. A virtual clock starts anew with every run.
std::string BootId() {
    return Clock::IsVirtual() ? "" : Strings::Trim(Files::TryRead("/proc/sys/kernel/random/boot_id").value_or(""));
}

class DesktopTrustedClock final : public TrustedClock {
public:
    DesktopTrustedClock() {
        const std::optional<DateTime> savedBoot = DateTime::TryParseIso(file_.Get("booted"));
        const DateTime lastSeen = DateTime::TryParseIso(file_.Get("last_seen")).value_or(DateTime::UnixEpoch());
        const bool sameBoot = savedBoot && !bootId_.empty() && file_.Get("boot_id") == bootId_;
        booted_ = sameBoot ? *savedBoot : std::max(DateTime::UtcNow(), lastSeen) - SinceBoot();
    }

    DateTime UtcNow() override {
        const DateTime now = booted_ + SinceBoot();
        if (now - savedAt_ >= kSaveInterval) {
            savedAt_ = now;
            file_.ReplaceAll(
                {{"boot_id", bootId_}, {"booted", booted_.ToIsoString()}, {"last_seen", now.ToIsoString()}});
        }
        return now;
    }

private:
    StateFile file_{"clock.json"};
    std::string bootId_ = BootId();
    DateTime booted_;
    DateTime savedAt_;
};

}  // namespace

std::unique_ptr<TrustedClock> TrustedClock::MakeDesktop() {
    return std::make_unique<DesktopTrustedClock>();
}

}  // namespace platform
