/*
 * Runs a devserver::Server for the length of a test and speaks HTTP to it through libcurl. Post
 * and Get both end in Perform, which sends one request on a fresh handle and gives back status,
 * raw body and parsed JSON. Call escapes its fields and goes through Post; the login, star and
 * team helpers build on these two. LogIn comes first in a test, since the Player it returns
 * carries the token that Call sends.
 */
#include "devserver/game_server.h"

#include <curl/curl.h>

#include "devserver/store/store.h"
#include "engine/core/strings.h"
#include "harness/engine_test.h"

// The options are completed inside the initializer because the server member takes them at
// construction; a folder set in the body would come too late.
GameServerTest::GameServerTest(devserver::Options options)
    : server([&] {
          if (options.dataFolder.empty()) options.dataFolder = TestFolder() + "/server";
          return options;
      }()) {}

namespace {

// A null form makes a GET, and a non-null one a POST even when it is empty. A failed transfer does
// not throw: status stays 0 if no response arrived, and body keeps whatever did.
GameServerTest::Reply Perform(const std::string& url, const std::string* form, const std::string& token) {
    GameServerTest::Reply reply;
    // curl passes a size of 1, so count is the number of bytes; returning anything else would
    // abort the transfer.
    const curl_write_callback append = [](char* bytes, size_t, size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    };
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    if (!token.empty()) headers = curl_slist_append(headers, ("Authorization: Bearer " + token).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // An empty proxy string also overrides proxies named in the environment, which could not reach
    // this loopback server.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 20000L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    if (form) {
        // curl keeps the pointer without copying, so the form must outlive curl_easy_perform.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form->size()));
    }
    curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // The handle only refers to the list, so it may be freed only once the transfer is over.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    // A body that is no JSON leaves json null instead of failing here, so a test can still look at
    // status and body.
    try {
        reply.json = engine::Json::Parse(reply.body);
    } catch (const engine::JsonError&) {
    }
    return reply;
}

}  // namespace

GameServerTest::Reply GameServerTest::Post(const std::string& path, const std::string& form,
                                           const std::string& token) const {
    return Perform(server.Url(path), &form, token);
}

GameServerTest::Reply GameServerTest::Get(const std::string& path) const {
    return Perform(server.Url(path), nullptr, {});
}

engine::Json GameServerTest::Call(const Player& player, const std::string& path,
                                  const std::vector<std::pair<std::string, std::string>>& fields) const {
    std::string form;
    for (const auto& [name, value] : fields) {
        // The separator goes before each pair but the first: a=1 and then b=2 give "a=1&b=2".
        form += (form.empty() ? "" : "&") + engine::Strings::UrlEscape(name) + "=" + engine::Strings::UrlEscape(value);
    }
    return Post("/apix/" + path, form, player.token).json;
}

GameServerTest::Player GameServerTest::LogIn(const std::string& device, const std::string& name) const {
    // The device goes into the form unescaped, so it must hold no characters special to a form.
    const engine::Json reply = Post("/apix/user_login_by_device_id", "device_id=" + device).json;
    Player player{reply["data"]["user_id"].AsLong(), reply["accessToken"].AsString(), device,
                  reply["refreshToken"].AsString()};
    // The store path below matches the constructor's default data folder, so naming a player needs
    // dataFolder left empty.
    if (!name.empty()) {
        // A name is only ever set by a social sign-in, so a test names its players in the store.
        devserver::Store store(TestFolder() + "/server/server.db");
        devserver::Account account = store.accounts.Find(player.id).value();
        account.fullName = name;
        store.accounts.Update(account);
    }
    return player;
}

void GameServerTest::GiveStars(const Player& player, int stars) const {
    // The save nests JSON text in JSON: 40 stars make res1_i the string {"ch":{"stars":40}}. The
    // doubled braces are literal ones for Format.
    const engine::Json save = {{"res1_i", engine::Format(R"({{"ch":{{"stars":{}}}}})", stars)}};
    Call(player, "user_sync_data",
         {{"user_id", std::to_string(player.id)}, {"is_force_update", "1"}, {"data_sync", save.Write()}});
}

std::int64_t GameServerTest::Found(const Player& owner, const std::string& name, int type, int requireStar) const {
    const engine::Json reply = Call(owner, "team_create",
                                    {{"team_name", name},
                                     {"team_type", std::to_string(type)},
                                     {"team_description", "We cook."},
                                     {"team_avatar_id", "1"},
                                     {"require_star", std::to_string(requireStar)}});
    // An ASSERT cannot be used in a function that returns a value, so a refusal is recorded and
    // the parse below still runs.
    EXPECT_TRUE(Succeeded(reply)) << reply.Write();
    return engine::Json::Parse(reply["data"]["team_info"].AsString())["id"].AsLong();
}
