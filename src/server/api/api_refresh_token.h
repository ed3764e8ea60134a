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
    // `source` names the reply in the line that is logged for a missing token.
    void ReadTokens(const Json& reply, std::string_view source, LogLevel level);
};

struct APIRefreshTokenResult : APITokenResult {
protected:
    void ReadFields(const Json& reply) override { ReadTokens(reply, "response from refresh", LogLevel::Info); }
};
