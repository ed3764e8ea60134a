#pragma once

#include <string>

#include "engine/core/callback.h"
#include "platform/service.h"

namespace platform {

// A failed or cancelled sign-in has an error and no user id.
struct SignInResult {
    std::string userId;
    std::string givenName;
    std::string identityToken;
    std::string error;
};

// Signing in with the account of the device's own system. The desktop form asks for an account name.
class SystemSignIn : public Service<SystemSignIn> {
public:
    using Done = engine::Callback<const SignInResult&>;

    virtual bool IsSupported() const { return true; }
    // Succeeds without a dialog, giving the user id alone, when this device has signed in before.
    virtual void QuickLogIn(Done done) = 0;
    virtual void LogIn(Done done) = 0;

    static std::unique_ptr<SystemSignIn> MakeDesktop();
};

}  // namespace platform
