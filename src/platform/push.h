#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "platform/service.h"

namespace platform {

struct PushMessage {
    std::string id;
    std::string title;
    std::string body;
    // The text of a JSON object; empty when the push carries none.
    std::string additionalData;
};

// Notifications sent by the operator. Nothing sends any to a desktop, but a push.json left in the data folder
// ({"id", "title", "body", "data": {...}}) is taken as tapped at the next start, and a test raises onTapped itself.
class Push : public Service<Push> {
public:
    // A new subscription raises onSubscriptionChanged in a later frame.
    virtual void Initialize(std::string_view appId) = 0;
    // Both are empty before Initialize.
    virtual std::string SubscriptionId() const = 0;
    virtual std::string Token() const = 0;
    virtual void SetTag(std::string_view tag, std::string_view value) = 0;
    virtual std::string GetTag(std::string_view tag) const = 0;

    engine::Event<const PushMessage&> onTapped;
    engine::Event<> onSubscriptionChanged;

    static std::unique_ptr<Push> MakeDesktop();
};

}  // namespace platform
