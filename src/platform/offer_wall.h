#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "platform/service.h"

namespace platform {

// What the offer wall reports, in a later frame than the call that caused it.
struct OfferWallListener {
    engine::Action onConnected;
    engine::Action onConnectFailed;
    // Earnings come in answer to a balance request.
    engine::Callback<std::string_view, int> onEarned;
    engine::Action onContentReady;
    engine::Action onContentShown;
    engine::Action onContentDismissed;
};

// A catalogue of outside tasks that pay in the game's currency. The desktop form shows a wall of our own tasks in a
// window that the game presents, and counts what they pay until the next balance request.
class OfferWall : public Service<OfferWall> {
public:
    virtual void Connect(std::string_view key, OfferWallListener listener) = 0;
    virtual bool IsConnected() const = 0;
    virtual void RequestContent(std::string_view placement) = 0;
    virtual bool IsContentReady(std::string_view placement) const = 0;
    virtual void ShowContent(std::string_view placement) = 0;
    virtual void RequestBalance() = 0;

    static std::unique_ptr<OfferWall> MakeDesktop();
};

}  // namespace platform
