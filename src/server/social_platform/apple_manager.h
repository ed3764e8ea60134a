#pragma once

#include "engine/engine.h"

// The game's side of signing in with the system's account.
class AppleManager : public Object {
public:
    // The user id, name and identity token; all are empty after a failure.
    using Finish = Callback<const std::string&, const std::string&, const std::string&>;

    // Needs no dialog on a device that has signed in before, and otherwise falls back to Login.
    void TryQuickLogin(Finish onFinish);
    void Login(Finish onFinish);
    static bool IsLoggedIn();

    std::string Token;
    std::string UserId;
    std::string FullName;
    std::string Error;

private:
    void Fail(const Finish& onFinish);
};
