#pragma once

#include <gtest/gtest.h>

#include <string>

#include "devserver/server.h"
#include "engine/engine.h"

/// A development server on loopback, spoken to by hand as a phone would, with players who log in by device.
class GameServerTest : public ::testing::Test {
public:
    struct Reply {
        long status = 0;
        std::string body;
        /// The body as JSON; null when it is none.
        engine::Json json;
    };

protected:
    struct Player {
        std::int64_t id = 0;
        std::string token;
        std::string device;
        std::string refresh;
    };

    explicit GameServerTest(devserver::Options options = {});

    /// Posts a URL-encoded form, with the bearer token when there is one.
    Reply Post(const std::string& path, const std::string& form, const std::string& token = {}) const;
    Reply Get(const std::string& path) const;
    /// Posts a form of name and value pairs, each escaped.
    engine::Json Call(const Player& player, const std::string& path,
                      const std::vector<std::pair<std::string, std::string>>& fields = {}) const;

    Player LogIn(const std::string& device, const std::string& name = "") const;
    /// Pushes a save in which the first restaurant holds so many stars.
    void GiveStars(const Player& player, int stars) const;
    /// Founds a team and returns its id.
    std::int64_t Found(const Player& owner, const std::string& name, int type = 0, int requireStar = 0) const;

    static bool Succeeded(const engine::Json& reply) {
        return reply["status"].IsNumber() && reply["status"].AsInt() == 0;
    }

    devserver::Server server;
};
