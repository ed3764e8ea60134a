#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "devserver/store/store.h"
#include "harness/fake_services.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/login/login_requests.h"
#include "server/online_test.h"

namespace {

class LoginSession : public OnlineTest {};

// A logout clears the identity and keeps the rest of what belongs to the device, the tokens among it; the device
// login that follows, under the same device id, replaces them, and from then on the old account's token opens nothing.
TEST_F(LoginSession, ALogoutKeepsTheTokensUntilTheNextLoginReplacesThem) {
    LogIn();
    const int before = DataLoginUtils::SyncUserId();
    const std::string device = DataLoginUtils::GetDeviceID();
    const std::string access = DataLoginUtils::Token();
    const std::string refresh = DataLoginUtils::RefreshToken();
    ASSERT_FALSE(access.empty());
    DataLoginUtils::SetPlayerCountry("FR");
    DataLoginUtils::SetSyncFullName("Margot");

    APIServerManager::Instance()->DoLogOut();
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 0);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), LoginType::kDevice);
    EXPECT_EQ(DataLoginUtils::Token(), access);
    EXPECT_EQ(DataLoginUtils::RefreshToken(), refresh);
    EXPECT_EQ(DataLoginUtils::GetDeviceID(), device);
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "FR");
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "Margot");

    RunFor(6);
    EXPECT_NE(DataLoginUtils::SyncUserId(), 0);
    EXPECT_NE(DataLoginUtils::SyncUserId(), before);
    EXPECT_EQ(DataLoginUtils::GetDeviceID(), device) << "the logout made a new device id";
    EXPECT_NE(DataLoginUtils::Token(), access);
    EXPECT_FALSE(devserver::Store(TestFolder() + "/server/server.db").accounts.Authenticate(access).has_value());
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

// A login that the server turns down with an order to start over goes again at once: the device under a new id, and a
// social account as a new user, which by a player who never connected before is a device login without a user id.
TEST_F(LoginSession, AFailedLoginThatAsksToStartOverGoesAgainAtOnce) {
    const auto first = std::make_shared<bool>(true);
    server.Post(kLoginPath, [first](const devserver::Request&) {
        return devserver::Response::Json(std::exchange(*first, false)
                                             ? R"({"status":1,"data":{"need_create_new_device":1}})"
                                             : R"({"status":0,"data":{"user_id":77}})");
    });
    const std::string device = DataLoginUtils::GetDeviceID();
    APIServerManager::Instance()->DoLogin();
    RunFor(1);
    const auto logins = RequestsTo(kLoginPath);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[0].Field("device_id"), device);
    EXPECT_NE(logins[1].Field("device_id"), device);
    EXPECT_EQ(logins[1].Field("username"), logins[1].Field("device_id"));
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 77);

    Reply("/apix/user_login_by_cloud_username", R"({"status":1,"data":{"relogin_cloud_as_new":1}})");
    AnswerDialogs("Margot");
    APIServerManager::Instance()->LoginByFacebook();
    RunFor(1);
    EXPECT_EQ(RequestsTo("/apix/user_login_by_cloud_username").size(), 1u);
    ASSERT_EQ(RequestsTo(kLoginPath).size(), 3u);
    EXPECT_EQ(RequestsTo(kLoginPath).back().Field("user_id"), "0");
}

// A name given on this device stands against the server's, but the default one gives way to a Facebook login whatever
// its case; an Apple login takes only "Chef" exactly, and sends the name it kept to the server.
TEST_F(LoginSession, ASocialLoginReplacesOnlyTheDefaultNameThatThePlayerGave) {
    LogIn();
    DataManager::GetDataCurrency()->SetNameChangedTimes(1);
    DataManager::GetDataCurrency()->SetNameChangedTimes2(1);
    DataLoginUtils::SetSyncFullName("chef");
    SignIn("Margot");
    EXPECT_NE(DataLoginUtils::SyncFullName(), "chef");
    EXPECT_EQ(DataLoginUtils::SyncFullName(), DataManager::GetDataModel().social->fbName());

    DataLoginUtils::SetSyncFullName("chef");
    const size_t pushed = RequestsTo("/apix/user_change_profile").size();
    AnswerDialogs("Theo");
    APIServerManager::Instance()->LoginByApple();
    RunFor(4);
    ASSERT_EQ(DataLoginUtils::SyncLoginType(), LoginType::kApple);
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "chef");
    const auto profiles = RequestsTo("/apix/user_change_profile");
    ASSERT_EQ(profiles.size(), pushed + 1);
    EXPECT_EQ(Json::Parse(profiles.back().Field("new_profile"))["fullname"].AsString(), "chef");
}

}  // namespace
