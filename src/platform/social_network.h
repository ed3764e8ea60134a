#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "platform/service.h"

namespace platform {

struct SocialResult {
    bool cancelled = false;
    // Empty unless the call failed.
    std::string error;
    // The text of a JSON object.
    std::string raw;

    bool Succeeded() const { return !cancelled && error.empty(); }
};

// A message from the player to friends, carrying a payload for their game.
struct AppRequest {
    std::vector<std::string> to;
    std::string title;
    std::string message;
    std::string data;
};

// The social network that players sign in with and exchange lives through. The desktop form asks for an account name,
// so two data folders can share an account. It answers for the profile itself; friends and app requests live on the
// development server (docs/platform.md). No callback runs inside the call that it was given to.
class SocialNetwork : public Service<SocialNetwork> {
public:
    using Done = engine::Callback<const SocialResult&>;
    enum class Method { Get, Delete };

    virtual void Initialize(engine::Action done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, const engine::Json& parameters) = 0;

    virtual void LogIn(const std::vector<std::string>& permissions, Done done) = 0;
    virtual void LogOut() = 0;
    // Both are empty while nobody is logged in. A login lasts across runs.
    virtual std::string UserId() const = 0;
    virtual std::string AccessToken() const = 0;
    bool IsLoggedIn() const { return !UserId().empty(); }

    // A graph request such as "me?fields=name,id" or "/me/apprequests?limit=1000".
    virtual void Query(std::string_view path, Method method, Done done) = 0;
    virtual void SendAppRequest(const AppRequest& request, Done done) = 0;
    virtual void ShareLink(std::string_view url, std::string_view title, std::string_view text,
                           std::string_view picture, Done done) = 0;

    static std::unique_ptr<SocialNetwork> MakeDesktop();
};

}  // namespace platform
