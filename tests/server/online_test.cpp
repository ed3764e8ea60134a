/*
 * Starts a development server for the tests and points the game at it, so that logins, pushes and
 * replies travel over real HTTP. OnlineTest drives the game's own managers and looks at the server
 * from behind, through its request log and its database. OtherDevice skips those managers and
 * posts forms itself; its constructor logs in first, because later pushes need the user id and
 * token from that reply.
 */
#include "server/online_test.h"

#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "devserver/store/store.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "harness/fake_services.h"
#include "platform/desktop/simulated_account.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"

// The member server is running before the body begins, so its Url can be set here.
OnlineTest::OnlineTest(bool bots) : server({.dataFolder = TestFolder() + "/server", .bots = bots}) {
    Settings::Set("server_url", server.Url());
    Network::SetEnabled(true);
    // In the scene of a level, replacing the save does not reload the map.
    Templates::Define("Scenes/Blank", "<Node/>");
    Scenes::Load("Blank");
    RunFrames(2);
}

void OnlineTest::LogIn() {
    APIServerManager::Instance()->DoLogin();
    RunFor(4);
}

void OnlineTest::SignIn(const std::string& name) {
    AnswerDialogs(name);
    APIServerManager::Instance()->LoginByFacebook();
    RunFor(4);
}

void OnlineTest::Reply(const std::string& path, const std::string& body) {
    // The body is captured by value, as the handler runs after Reply has returned.
    server.Post(path, [body](const devserver::Request&) { return devserver::Response::Json(body); });
}

std::vector<devserver::Request> OnlineTest::RequestsTo(const std::string& path) const {
    return Filter(server.Requests(), [&](const devserver::Request& request) { return request.path == path; });
}

Json OnlineTest::CloudSave(int userId) const {
    return devserver::Store(TestFolder() + "/server/server.db").saves.Snapshot(userId);
}

int OnlineTest::CloudGems() const {
    // The member cr_i is JSON kept as text, so it is parsed a second time.
    return Json::Parse(CloudSave(DataLoginUtils::SyncUserId())["cr_i"].AsString())["pg"].AsInt();
}

int OnlineTest::Gems() {
    return DataManager::GetDataCurrency()->Gems();
}

void OnlineTest::SetGems(int gems) {
    DataManager::GetDataCurrency()->SetGems(gems);
}

OtherDevice::OtherDevice(const std::string& account) {
    HttpForm form;
    form.Add("login_type", 1);
    form.Add("username", platform::SimulatedAccount::Named("social", account).id);
    // The token is still empty here, so this one post carries a bare Bearer header.
    const Json reply = Post("/apix/user_login_by_cloud_username", form);
    login = reply["data"];
    token = reply["accessToken"].AsString();
}

Json OtherDevice::Push(const Json& payload, bool forced) {
    HttpForm form;
    form.Add("user_id", login["user_id"].AsInt());
    form.Add("data_sync", payload.Write());
    form.Add("is_force_update", forced ? 1 : 0);
    return Post(kPushPath, form);
}

void OtherDevice::Claim(int gems, int levels) {
    // Each ch is written out as text, the form in which CloudGems reads it back.
    const Json reply = Push({{"cr_i", {{"ch", Json{{"pg", gems}}.Write()}}},
                             {"res1_i", {{"ch", Json{{"unlock", 1}, {"lvl", levels}}.Write()}}},
                             {"decor_res1", {{"ch", "{}"}}}},
                            true);
    ASSERT_EQ(reply["status"].AsInt(), 0);
}

Json OtherDevice::DeleteAccount() const {
    return Post("/apix/user_delete_account%20", {});
}

Json OtherDevice::Post(const std::string& path, HttpForm form) const {
    form.Add("device_id", "other");
    form.Add("client_info", R"({"device_name":"Tablet"})");
    const HttpRequest request = HttpRequest::Post(path, form).Header("Authorization", "Bearer " + token).Send();
    EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
    // A failed request gives its HTTP status as the status, so a 500 reads as {"status":500}.
    return request.Succeeded() ? Json::Parse(request.Body()) : Json{{"status", request.Status()}};
}
