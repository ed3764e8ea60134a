#include "platform/credentials.h"
#include "platform/desktop/later.h"
#include "platform/desktop/simulated_account.h"
#include "platform/system_sign_in.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::string_view kProvider = "system";
constexpr std::string_view kCredential = "system_sign_in_user";

class DesktopSystemSignIn final : public SystemSignIn, public Object {
public:
    void QuickLogIn(Done done) override {
        SignInResult result{.userId = Credentials::Get().Read(kCredential)};
        if (result.userId.empty()) result.error = "Nobody has signed in on this device";
        Later(this, [done, result] { done(result); });
    }

    void LogIn(Done done) override {
        SimulatedAccount::Ask(kProvider, [done](const std::optional<SimulatedAccount>& account) {
            if (!account) return done({.error = "The sign-in was cancelled"});
            Credentials::Get().Write(kCredential, account->id);
            done({.userId = account->id, .givenName = account->name, .identityToken = account->token});
        });
    }
};

}  // namespace

std::unique_ptr<SystemSignIn> SystemSignIn::MakeDesktop() {
    return std::make_unique<DesktopSystemSignIn>();
}

}  // namespace platform
