#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// Trades the refresh token for a new access token.
struct APIRefreshToken : APIBase {
    APIRefreshToken();
    std::string refresh_token;
    FIELDS(refresh_token);
};

// A reply that carries the two tokens beside its status. Reading it stores them.
struct APITokenResult : APIResultBase {
    std::string accessToken;
    std::string refreshToken;

protected:
    // The two lines are what is logged for a missing access or refresh token.
    void ReadTokens(const Json& reply, std::string_view noAccessToken, std::string_view noRefreshToken, LogLevel level);
};

struct APIRefreshTokenResult : APITokenResult {
protected:
    void ReadFields(const Json& reply) override {
        ReadTokens(reply, "can not find accessToken in response from refresh !!!!",
                   "can not find refreshToken in response from refresh !!!!", LogLevel::Info);
    }
};
