#include "devserver/store/store.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/login/login_requests.h"
#include "server/online_test.h"

namespace {

class LoginSession : public OnlineTest {};

// The logout erases the tokens, and the server's session ends with them: none that the device held still opens the
// old account, and the device logs in again under its own id.
TEST_F(LoginSession, ALogoutEndsTheOldSessionOnTheServer) {
    LogIn();
    const int before = DataLoginUtils::SyncUserId();
    const std::string device = DataLoginUtils::GetDeviceID();
    const std::string access = DataLoginUtils::Token();
    ASSERT_FALSE(access.empty());

    APIServerManager::Instance()->DoLogOut();
    RunFor(6);
    EXPECT_NE(DataLoginUtils::SyncUserId(), 0);
    EXPECT_NE(DataLoginUtils::SyncUserId(), before);
    EXPECT_EQ(DataLoginUtils::GetDeviceID(), device) << "the logout made a new device id";
    EXPECT_FALSE(devserver::Store(TestFolder() + "/server/server.db").accounts.Authenticate(access).has_value());
    EXPECT_EQ(RequestsTo("/apix/user_logout").size(), 1u);
}

// A launch sends its login and, before the reply, requests with the token that the login replaces. Those that reach
// the server after the login are answered as they are, with no 401 and no refresh, even when that token had expired.
// (One that reaches it first with an expired token is refreshed and sent again, as any would be.)
TEST_F(LoginSession, RequestsSentBeforeTheLoginsReplyAreAnswered) {
    LogIn();
    RunFor(2);
    for (const bool anHourOn : {false, true}) {
        SCOPED_TRACE(anHourOn ? "with a token that has expired" : "with a live token");
        if (anHourOn) server.ExpireTokens();
        const std::string replaced = DataLoginUtils::Token();
        const size_t refreshes = RequestsTo("/apix/user_refresh_token").size();
        APIServerManager::Instance()->DoLogin();
        ASSERT_TRUE(RunUntil([&] { return DataLoginUtils::Token() != replaced; }));

        // They left before the login's reply came in, so they carry the old token.
        const std::string current = DataLoginUtils::Token();
        DataLoginUtils::SetToken(replaced);
        int answered = 0;
        int failed = 0;
        for (int i = 0; i < 4; ++i) {
            APIHandler::SendPost(
                APIUpdatePlayerInfo(),
                [&](const std::shared_ptr<APIResultBase>& result) { answered += result && result->IsSucessRequest(); },
                [&](int64_t, const std::string&) { ++failed; });
        }
        DataLoginUtils::SetToken(current);
        RunFor(3);
        EXPECT_EQ(answered, 4);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(RequestsTo("/apix/user_refresh_token").size(), refreshes);
        EXPECT_EQ(DataLoginUtils::Token(), current);
    }
}

}  // namespace
