#include "platform/desktop/simulated_account.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "platform/dialogs.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kMaxNameLength = 40;
constexpr size_t kIdDigits = 15;

}  // namespace

SimulatedAccount SimulatedAccount::Named(std::string_view provider, std::string_view name) {
    std::string id = "1";
    for (const unsigned char byte :
         Crypto::Sha256(Format("{}/{}", provider, Strings::ToLower(name))).substr(0, kIdDigits)) {
        id += static_cast<char>('0' + byte % 10);
    }
    return {std::string(name), id, "simulated-" + id};
}

void SimulatedAccount::Ask(std::string_view provider, Callback<const std::optional<SimulatedAccount>&> done) {
    const Dialog prompt{
        .title = "Sign in",
        .message = "This sign-in is simulated. Enter any account name; the same name always opens the same account.",
        .positive = "Sign in",
        .negative = "Cancel",
        .asksForText = true,
    };
    Dialogs::Show(prompt, [provider = std::string(provider), done](const DialogAnswer& answer) {
        const std::string name = Strings::Substring(Strings::Trim(answer.text), 0, kMaxNameLength);
        done(answer.Accepted() && !name.empty() ? std::optional(Named(provider, name)) : std::nullopt);
    });
}

}  // namespace platform
