#include "platform/desktop/later.h"
#include "platform/tracking.h"

namespace platform {
namespace {

class DesktopTracking final : public Tracking, public engine::Object {
public:
    TrackingStatus Status() override { return status_; }

    void RequestAuthorization() override {
        status_ = TrackingStatus::RESTRICTED;
        Later(this, [this] { onStatus.Raise(status_); });
    }

private:
    TrackingStatus status_ = TrackingStatus::NOT_DETERMINED;
};

}  // namespace

std::unique_ptr<Tracking> Tracking::MakeDesktop() {
    return std::make_unique<DesktopTracking>();
}

}  // namespace platform
