/*
 * Turns the answer of the system's sign-in into one Finish callback. The quick path hands over the
 * user id alone and leaves the members untouched, while the full path stores id, name and token
 * before it reports them. A quick attempt without an id goes on to Login, and a failed Login ends
 * in Fail.
 */
#include "server/social_platform/apple_manager.h"

#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "platform/system_sign_in.h"

using platform::SignInResult;
using platform::SystemSignIn;

void AppleManager::TryQuickLogin(Finish onFinish) {
    if (!SystemSignIn::Get().IsSupported()) return Fail(onFinish);
    SystemSignIn::Get().QuickLogIn(Bind([this, onFinish](const SignInResult& result) {
        // An empty user id is what marks a failure; the error text just goes to the log.
        if (result.userId.empty()) {
            Log::Info(result.error.empty() ? "TryQuickLogin fail" : "TryQuickLogin " + result.error);
            return Login(onFinish);
        }
        Log::Info("TryQuickLogin ok");
        onFinish(result.userId, "", "");
    }));
}

void AppleManager::Login(Finish onFinish) {
    if (!SystemSignIn::Get().IsSupported()) return Fail(onFinish);
    SystemSignIn::Get().LogIn(Bind([this, onFinish](const SignInResult& result) {
        if (result.userId.empty()) {
            Log::Info(result.error.empty() ? "Sign-in with Apple error. Message: appleIDCredential is null"
                                           : "Sign-in with Apple error. Message: " + result.error);
            return Fail(onFinish);
        }
        UserId = result.userId;
        Token = result.identityToken;
        // Apple gives the name at the first authorization alone, so a later sign-in without one
        // must not wipe the name already held.
        if (!result.givenName.empty()) FullName = result.givenName;
        onFinish(UserId, FullName, Token);
        Log::Info(Format("Sign-in with Apple successfully done User {} | FullName {}", UserId, FullName));
    }));
}

bool AppleManager::IsLoggedIn() {
    // Asks the save, not UserId, so a finished Login does not change the answer until the id is
    // stored there.
    return !DataManager::GetDataModel().social->appleId().empty();
}

void AppleManager::Fail(const Finish& onFinish) {
    Error = "Retrieving Apple Id Token failed.";
    onFinish("", "", "");
}
