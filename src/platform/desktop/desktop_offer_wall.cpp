/*
 * Simulates an offer wall whose tasks pay credits. Connect stores the listener, RequestContent
 * makes one showing ready, and ShowContent uses it up and presents the tasks. Earned credits
 * gather in a counter until RequestBalance hands them to the listener as gems. Listener calls go
 * through Later rather than being made inside the request itself.
 */
#include <limits>

#include "engine/core/object.h"
#include "platform/adverts.h"
#include "platform/desktop/later.h"
#include "platform/desktop/storage.h"
#include "platform/offer_wall.h"

namespace platform {
namespace {

using namespace engine;

const std::vector<SimulatedAdverts::WallTask> kTasks = {
    {"Rate three recipes you would cook at home", 5},
    {"Watch a short film about bread", 10},
    {"Finish the first chapter of a partner game", 40},
};

class DesktopOfferWall final : public OfferWall, public Object {
public:
    void Connect(std::string_view, OfferWallListener listener) override {
        listener_ = std::move(listener);
        Later(this, [this] {
            // Set before the listener is told, so that IsConnected is already true inside its
            // handler.
            connected_ = true;
            listener_.onConnected();
        });
    }

    bool IsConnected() const override { return connected_; }

    void RequestContent(std::string_view) override {
        Later(this, [this] {
            ready_ = true;
            listener_.onContentReady();
        });
    }

    // Both steps are needed: content requested before the connection finishes does not count as
    // ready until it has.
    bool IsContentReady(std::string_view) const override { return connected_ && ready_; }

    void ShowContent(std::string_view) override {
        if (!IsContentReady({})) return;
        // Each showing needs a new RequestContent.
        ready_ = false;
        SimulatedAdverts::PresentWall(
            kTasks,
            [this](int credits) {
                // A balance never wraps: what cannot be added waits for the next request.
                if (credits > 0 && unpaid_ <= std::numeric_limits<int>::max() - credits) unpaid_ += credits;
                journal_.Add({{"offer_wall_task", credits}});
            },
            [this] { Later(this, [this] { listener_.onContentDismissed(); }); });
        Later(this, [this] { listener_.onContentShown(); });
    }

    void RequestBalance() override {
        Later(this, [this] {
            // The counter is emptied before the listener runs, so a request made from its handler
            // cannot pay twice. Tasks of 5 and 10 credits arrive as one payment of 15, and a
            // second request then reports nothing.
            const int earned = std::exchange(unpaid_, 0);
            if (earned > 0) listener_.onEarned("gems", earned);
        });
    }

private:
    OfferWallListener listener_;
    bool connected_ = false;
    bool ready_ = false;
    int unpaid_ = 0;
    Journal journal_{"offer_wall.jsonl"};
};

}  // namespace

std::unique_ptr<OfferWall> OfferWall::MakeDesktop() {
    return std::make_unique<DesktopOfferWall>();
}

}  // namespace platform
