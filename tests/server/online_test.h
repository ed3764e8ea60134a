#pragma once

#include "devserver/server.h"
#include "engine/net/http.h"
#include "harness/game_test.h"

constexpr const char* kLoginPath = "/apix/user_login_by_device_id";
constexpr const char* kPushPath = "/apix/user_sync_data";

/// The real managers, with the development server on loopback.
class OnlineTest : public GameTest {
protected:
    /// With bots, the server starts with its simulated players and teams.
    explicit OnlineTest(bool bots = false);

    /// Logs in by device, and lets the first push through.
    void LogIn();
    /// Signs in with the social account of that name, and lets what follows happen.
    void SignIn(const std::string& name);
    /// From now on the path answers with status 200 and this body.
    void Reply(const std::string& path, const std::string& body);

    std::vector<devserver::Request> RequestsTo(const std::string& path) const;
    /// The save on the server, read straight from its database.
    Json CloudSave(int userId) const;
    int CloudGems() const;

    static int Gems();
    static void SetGems(int gems);

    devserver::Server server;
};

/// Another phone, which speaks to the server by hand.
class OtherDevice {
public:
    /// Logs in with the social account of that name.
    explicit OtherDevice(const std::string& account);

    Json Push(const Json& payload, bool forced);
    /// Forces a whole save with so many gems, and so many levels won in the first restaurant.
    void Claim(int gems, int levels);
    /// Deletes the account, as the deletion windows do.
    Json DeleteAccount() const;

    /// Posts a form as this device, with its token.
    Json Post(const std::string& path, HttpForm form) const;

    /// The data of the login's reply.
    Json login;
    std::string token;
};
