/*
 * Simulates a social network with a made-up account. Logging in stores the account's name as a
 * credential, and the id, token and profile are worked out from that name whenever they are
 * needed. A query for the player's own profile is answered locally, while other queries and app
 * requests go to the game server with the account added. App events are only written to a journal.
 */
#include "engine/core/strings.h"
#include "engine/io/settings.h"
#include "engine/net/http.h"
#include "platform/credentials.h"
#include "platform/desktop/later.h"
#include "platform/desktop/simulated_account.h"
#include "platform/desktop/storage.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/social_network.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::string_view kProvider = "social";
constexpr std::string_view kCredential = "social_network_account";
constexpr double kTimeoutSeconds = 10;
constexpr std::string_view kServerToken = "Token";

// Every field is empty while nobody is logged in.
SimulatedAccount CurrentAccount() {
    // Only the name is stored, so Named must give the same id and token for a name each time, or a
    // player would change identity between calls.
    const std::string name = Credentials::Get().Read(kCredential);
    return name.empty() ? SimulatedAccount() : SimulatedAccount::Named(kProvider, name);
}

Json ProfileOf(const SimulatedAccount& account) {
    // The address is empty but the nesting is complete, so code that reads picture, data and url
    // finds text there.
    const Json picture = {{"data", Json{{"url", ""}}}};
    return {{"id", account.id}, {"name", account.name}, {"picture", picture}};
}

class DesktopSocialNetwork final : public SocialNetwork, public Object {
public:
    void Initialize(Action done) override {
        Later(this, [this, done] {
            // Set before done runs, so that IsInitialized is already true inside it.
            initialized_ = true;
            done();
        });
    }

    bool IsInitialized() const override { return initialized_; }

    void ActivateApp() override { journal_.Add({{"event", "activate_app"}}); }

    void SetAdvertiserTracking(bool enabled) override { journal_.Add({{"advertiser_tracking", enabled}}); }

    void LogPurchase(float amount, std::string_view currency, const Json& parameters) override {
        journal_.Add({{"event", "purchase"}, {"amount", amount}, {"currency", currency}, {"parameters", parameters}});
    }

    void LogIn(const std::vector<std::string>&, Done done) override {
        // The requested permissions are ignored. An empty account means that the player backed
        // out, and the stored login is then left as it was.
        SimulatedAccount::Ask(kProvider, [done](const std::optional<SimulatedAccount>& account) {
            if (!account) return done({.cancelled = true});
            // Stored before done is called, so UserId and AccessToken already answer for the new
            // account there.
            Credentials::Get().Write(kCredential, account->name);
            done({.raw = Json{{"user_id", account->id}}.Write()});
        });
    }

    void LogOut() override { Credentials::Get().Erase(kCredential); }

    std::string UserId() const override { return CurrentAccount().id; }

    std::string AccessToken() const override { return CurrentAccount().token; }

    void Query(std::string_view path, Method method, Done done) override {
        // Slashes are trimmed so that "/me/" and "me" are the same node. "me?fields=name" also
        // matches below, but "me/friends" and "menu" go to the server.
        const std::string node = Strings::Trim(path, "/");
        if (IsLoggedIn() && (node == "me" || node.starts_with("me?"))) {
            // The whole profile is returned, whichever fields the path asks for.
            return Answer(done, {.raw = ProfileOf(CurrentAccount()).Write()});
        }
        HttpForm form;
        form.Add("method", method == Method::Get ? "GET" : "DELETE");
        form.Add("path", node);
        AskServer("social/query", form, done);
    }

    void SendAppRequest(const AppRequest& request, Done done) override {
        HttpForm form;
        // The recipients travel as one field: "a" and "b" become "a,b".
        form.Add("to", Strings::Join(request.to, ","));
        form.Add("message", request.message);
        form.Add("data", request.data);
        AskServer("social/app_request", form, done);
    }

    // A text dialog has no room for the picture.
    void ShareLink(std::string_view url, std::string_view title, std::string_view text, std::string_view,
                   Done done) override {
        const Dialog dialog{.title = std::string(title),
                            .message = Format("{}\n{}", text, url),
                            .positive = "Copy link",
                            .negative = "Cancel"};
        // The link is copied into the callback, since the string_view may no longer be valid when
        // the player answers.
        Dialogs::Show(dialog, [done, url = std::string(url)](const DialogAnswer& answer) {
            if (answer.Accepted()) Device::Get().SetClipboard(url);
            done({.cancelled = !answer.Accepted(), .raw = "{}"});
        });
    }

private:
    void Answer(Done done, SocialResult result) {
        // Local answers go through Later, with the result copied, because the caller's result does
        // not outlive the call.
        Later(this, [done, result] { done(result); });
    }

    // The form is taken by value, so the account fields are added to a copy and not to the
    // caller's form.
    void AskServer(std::string_view endpoint, HttpForm form, Done done) {
        const SimulatedAccount account = CurrentAccount();
        // Without an account no request is sent; the caller gets an error through the same
        // callback.
        if (account.id.empty()) return Answer(done, {.error = "Nobody is logged in"});
        form.Add("account_id", account.id);
        form.Add("account_name", account.name);
        // The network lives on the game server, which knows the player by the game's own session, never by the form.
        HttpRequest::Post(Settings::ServerUrl(endpoint), form)
            .Header("Authorization", "Bearer " + Credentials::Get().Read(kServerToken))
            .Timeout(kTimeoutSeconds)
            .Send([done](const HttpRequest& reply) { done({.error = reply.ErrorText(), .raw = reply.Body()}); });
    }

    // The share sheet names the same file, so its "share" entries and these events are kept
    // together.
    Journal journal_{"social.jsonl"};
    bool initialized_ = false;
};

}  // namespace

std::unique_ptr<SocialNetwork> SocialNetwork::MakeDesktop() {
    return std::make_unique<DesktopSocialNetwork>();
}

}  // namespace platform
