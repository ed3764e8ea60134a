/*
 * Exercises the development server over real HTTP: file serving, custom routes, injected faults
 * and the rate limit for files. Each test gets a running server and a remote folder holding one
 * ten-byte file, and talks to it through Fetch, which returns curl's own result beside the status
 * and the body. That result matters because several faults break the transfer itself, where a
 * status alone would not show it.
 */
#include "devserver/server.h"

#include <curl/curl.h>

#include <filesystem>

#include "engine/io/compression.h"
#include "engine/io/settings.h"
#include "engine/net/http.h"
#include "packer/pack_fixture.h"

namespace {

using devserver::Fault;

struct Reply {
    CURLcode result = CURLE_OK;
    long status = 0;
    std::string body;
};

class DevServerTest : public PackFixture {
protected:
    // The server member is already built when this body runs, so the file appears after the server
    // has its folder. The space in the name makes requests depend on URL decoding.
    DevServerTest() { Files::Write(Remote("packs/a b.zip"), "0123456789"); }

    // Our own client would tidy a path before sending it, and unpack a gzipped answer.
    Reply Fetch(const std::string& path, const char* form = nullptr, long milliseconds = 10000,
                const devserver::Server* from = nullptr) {
        Reply reply;
        const curl_write_callback append = [](char* bytes, size_t, size_t count, void* body) {
            static_cast<std::string*>(body)->append(bytes, count);
            return count;
        };
        CURL* curl = curl_easy_init();
        // A null from means the fixture's own server; a test that starts a second one passes its
        // address.
        curl_easy_setopt(curl, CURLOPT_URL, (from ? from : &server)->Url(path).c_str());
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        // Without this curl would resolve "../" itself, and the server would not see the path
        // under test.
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
        // A null form sends a GET, while an empty string still sends a POST with no body.
        if (form) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form);
        reply.result = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
        curl_easy_cleanup(curl);
        return reply;
    }

    const std::string file = "/files/packs/a%20b.zip";
    // The data folder and the remote folder are separate, so a test can put a file of the same
    // name in each.
    devserver::Server server{{.dataFolder = root + "/server", .remoteFolder = root + "/out/remote"}};
};

TEST_F(DevServerTest, ServesItsFolderAndNothingOutside) {
    EXPECT_EQ(Fetch(file).body, "0123456789");
    // A file under the data folder's remote directory takes precedence over the one in the remote
    // folder, and is picked up while the server runs.
    Files::Write(root + "/server/remote/packs/a b.zip", "staged");
    EXPECT_EQ(Fetch(file).body, "staged");

    // The file lies right beside the remote folder, so a single step up would reach it if paths
    // were not confined.
    const std::string secret = root + "/out/secret";
    Files::Write(secret, "secret");
    std::filesystem::create_symlink(secret, Remote("link"));
    // The names try a step up, plain and percent-encoded, an absolute path, a link leading out, a
    // folder, an empty name and a zero byte after a real name. Each must answer 404.
    for (const std::string& name :
         std::vector<std::string>{"../secret", "%2e%2e%2fsecret", secret, "link", "packs", "", "packs/a%20b.zip%00"}) {
        EXPECT_EQ(Fetch("/files/" + name).status, 404) << name;
    }

    Pack();
    EXPECT_NE(Fetch("/remote_config").body.find("/files/remote_metas.txt"), std::string::npos);
}

TEST_F(DevServerTest, ManifestAddressesLeadToTheServerOfTheSettings) {
    // The request below is given only a path, so its address has to be completed from this
    // setting.
    Settings::Set("server_url", server.Url("/"));
    EXPECT_EQ(HttpRequest::Get(file).Url(), server.Url(file));
}

TEST_F(DevServerTest, RoutesReadFieldsAndSurviveAnException) {
    server.Post("/greet", [](const devserver::Request& request) {
        if (request.Field("name").empty()) throw std::runtime_error("nobody");
        return devserver::Response::Json(request.Field("word") + request.Field("name"));
    });
    EXPECT_EQ(Fetch("/greet", "").status, 500);
    // Fields come from the query and the form alike: word is "hi", and "+A%26B" decodes to " A&B",
    // with the plus as a space.
    EXPECT_EQ(Fetch("/greet?word=hi", "name=+A%26B").body, "hi A&B");
    // The route was added for POST only, so a GET of the same path finds nothing.
    EXPECT_EQ(Fetch("/greet").status, 404);
    // The request that threw and the one without a route are recorded too.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(DevServerTest, ActsOutEachFaultAsOftenAsAsked) {
    // Each fault is injected for one request under the prefix, and the fetch right after uses it
    // up, so the faults do not mix.
    const auto fetchWith = [&](Fault fault, long milliseconds = 10000) {
        server.Inject("/files/packs/", fault, 1);
        return Fetch(file, nullptr, milliseconds);
    };
    EXPECT_EQ(fetchWith(Fault::Fail).status, 500);
    // The body ends before its announced length, which curl reports as a partial file.
    EXPECT_EQ(fetchWith(Fault::Cut).result, CURLE_PARTIAL_FILE);
    // One character changes, the 5 to a 4, and the length stays ten, so only a look at the content
    // can tell.
    EXPECT_EQ(fetchWith(Fault::Corrupt).body, "0123446789");
    EXPECT_EQ(Gzip::Decompress(fetchWith(Fault::Gzip).body), "0123456789");
    // Here the request is meant to time out, so a short limit of 200 ms spares the test the
    // default ten seconds.
    EXPECT_EQ(fetchWith(Fault::Stall, 200).result, CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(fetchWith(Fault::Silence, 200).result, CURLE_OPERATION_TIMEDOUT);
    // With every fault used up, the same file comes whole again.
    EXPECT_EQ(Fetch(file).body, "0123456789");
}

TEST_F(DevServerTest, SendsFilesNoFasterThanItsRateAndTheRestAtOnce) {
    const std::string body(40'000, 'x');
    Files::Write(Remote("big"), body);
    const devserver::Server paced(
        {.dataFolder = root + "/paced", .remoteFolder = root + "/out/remote", .filesRate = 100'000});
    const auto seconds = [&](const std::string& path, const std::string& expected) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Fetch(path, nullptr, 10000, &paced).body, expected);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The full body takes about 0.4 seconds at that rate; the lower bound of 0.3 leaves some
    // margin.
    EXPECT_GE(seconds("/files/big", body), 0.3);  // 40 kB at 100 kB a second.
    Files::Write(Remote("remote_config.json"), "{}");
    EXPECT_LT(seconds("/remote_config", "{}"), 0.2);
}

}  // namespace
