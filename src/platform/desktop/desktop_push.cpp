/*
 * Gives the desktop a stored push identity and lets a file named push.json in the data folder play
 * the part of a tapped notification. Initialize loads or creates the identity, then looks for that
 * file once.
 */
#include "platform/desktop/later.h"
#include "platform/desktop/storage.h"
#include "platform/push.h"

namespace platform {
namespace {

using namespace engine;

class DesktopPush final : public Push, public Object {
public:
    void Initialize(std::string_view) override {
        StateFile state("push_subscription.json");
        // Must be read before GetOrCreateId, which fills in the id and would hide that the
        // subscription is new.
        const bool isNew = state.Get("id").empty();
        id_ = state.GetOrCreateId("id");
        token_ = state.GetOrCreateId("token");
        if (isNew) Later(this, [this] { onSubscriptionChanged.Raise(); });
        Later(this, [this] { TakeWaitingPush(); });
    }

    std::string SubscriptionId() const override { return id_; }
    std::string Token() const override { return token_; }

    // Some tags change with every gem, and nothing on a desktop reads them later, so they stay in memory.
    void SetTag(std::string_view tag, std::string_view value) override { tags_[tag] = value; }

    // An unset tag reads as empty text.
    std::string GetTag(std::string_view tag) const override { return tags_.Has(tag) ? tags_[tag].AsString() : ""; }

private:
    void TakeWaitingPush() {
        const std::string path = Files::DataPath("push.json");
        if (!Files::Exists(path)) return;
        const StateFile push("push.json");
        // The file is opened first and deleted before the event is raised, so a second Initialize
        // does not deliver the same push again.
        Files::Delete(path);
        onTapped.Raise({push.Get("id"), push.Get("title"), push.Get("body"), push.Get("data")});
    }

    std::string id_;
    std::string token_;
    Json tags_;
};

}  // namespace

std::unique_ptr<Push> Push::MakeDesktop() {
    return std::make_unique<DesktopPush>();
}

}  // namespace platform
