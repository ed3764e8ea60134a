#include "server/api/api_refresh_token.h"

#include "server/login/data_login_utils.h"

namespace {

constexpr const char* kPath = "apix/user_refresh_token";
constexpr size_t kLongestToken = 4096;

const APIResultRegistration<APIRefreshTokenResult> kRefreshResult(kPath);

// A stored token that cannot stand in a header would fail every later request, also the login that could replace it.
bool IsToken(const Json& value) {
    if (!value.IsString()) return false;
    const std::string text = value.AsString();
    return text.size() <= kLongestToken && AllOf(text, [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

APIRefreshToken::APIRefreshToken() : APIBase(kPath), refresh_token(DataLoginUtils::RefreshToken()) {
    NeedAuthenticate = false;
    FillForm(*this);
}

void APITokenResult::ReadTokens(const Json& reply, std::string_view noAccessToken, std::string_view noRefreshToken,
                                LogLevel level) {
    const auto read = [&](std::string_view name, std::string& token, std::string_view missing) {
        const bool found = IsToken(reply[name]);
        if (found) token = reply[name].AsString();
        if (!found) Log::Write(level, std::string(missing));
        return found;
    };
    if (read("accessToken", accessToken, noAccessToken)) DataLoginUtils::SetToken(accessToken);
    if (read("refreshToken", refreshToken, noRefreshToken)) DataLoginUtils::SetRefreshToken(refreshToken);
}
