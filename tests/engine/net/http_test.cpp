#include "engine/net/http.h"

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "engine/net/peer.h"
#include "harness/engine_test.h"

namespace {

using Result = HttpRequest::Result;

HttpRequest Fetch(const HttpRequest& request) {
    request.Send();
    EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }, 100));
    return request;
}

Routine FetchInto(std::string url, std::string* body) {
    const HttpRequest request = HttpRequest::Get(url);
    co_await request.Send();
    *body = request.Body();
}

TEST(Http, PostsAFormAndAnswersInTheNextFrame) {
    const Peer peer;
    HttpForm form;
    form.Add("name", "Zoé & co");
    form.Add("level", 3);
    int calls = 0;
    const HttpRequest request = HttpRequest::Post(peer.Address("/echo"), form)
                                    .Header("Authorization", "Bearer t")
                                    .Send([&](const HttpRequest&) { ++calls; });
    EXPECT_FALSE(request.IsDone());
    RunFrames(1);
    EXPECT_EQ(request.Body(), "POST Bearer t name=Zo%C3%A9%20%26%20co&level=3");
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseHeader("x-peer"), "yes");
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(HttpForm::Decode(form.Encode()).Find("name"), "Zoé & co");
}

TEST(Http, ARoutineAwaitsADecodedBody) {
    const Peer peer;
    std::string body;
    Routines::Start(nullptr, FetchInto(peer.Address("/gzip"), &body));
    RunFrames(3);
    EXPECT_EQ(body, std::string(100'000, 'z'));
}

TEST(Http, EveryFailureIsReportedAndLeavesTheTargetFileAlone) {
    const Peer peer;
    const std::string file = Files::DataPath("downloads/file");
    Files::Write(file, "old");
    const std::pair<HttpRequest, Result> cases[] = {
        {HttpRequest::Get(peer.Address("/missing")), Result::ProtocolError},
        {HttpRequest::Get(peer.Address("/nowhere")), Result::ProtocolError},
        {HttpRequest::Get(peer.Address("/cut")), Result::ConnectionError},
        {HttpRequest::Get(peer.Address("/gzip")).MaxBytes(50'000), Result::DataError},
        {HttpRequest::Get(peer.Address("/to-file")), Result::ConnectionError},
        {HttpRequest::Get("file:///etc/passwd"), Result::ConnectionError},
        {HttpRequest::Get(peer.Address("/echo")).Header("A", "b\r\nC: d"), Result::ConnectionError},
        {HttpRequest::Get(""), Result::ConnectionError},
    };
    for (auto [request, expected] : cases) {
        SCOPED_TRACE(request.Url());
        EXPECT_EQ(Fetch(request.SaveTo(file)).GetResult(), expected);
        EXPECT_NE(request.ErrorText(), "");
        EXPECT_EQ(Files::Read(file), "old");
        EXPECT_EQ(Files::List(Files::Parent(file)).size(), 1u);
    }
    EXPECT_TRUE(Fetch(HttpRequest::Get(peer.Address("/gzip")).SaveTo(file)).Succeeded());
    EXPECT_EQ(Files::Size(file), 100'000);
}

TEST(Http, SilenceTimesOutInVirtualTime) {
    const Peer peer;
    const HttpRequest silent = HttpRequest::Get(peer.Address("/silent")).Timeout(20).Send();
    const HttpRequest stalled = HttpRequest::Get(peer.Address("/half")).StallTimeout(30).Send();
    RunFor(19);
    EXPECT_FALSE(silent.IsDone());
    EXPECT_EQ(stalled.Progress(), 0.5f);
    RunFor(2);
    EXPECT_EQ(silent.ErrorText(), "Request timeout");
    EXPECT_FALSE(stalled.IsDone());
    RunFor(10);
    EXPECT_EQ(stalled.GetResult(), Result::ConnectionError);
    EXPECT_EQ(stalled.Body(), "");
}

TEST(Http, AHeldRequestWaitsToConnectButItsTimeOutRunsFromWhenItWasSent) {
    const Peer peer;
    Network::SetHeld(true);
    const HttpRequest waiting = HttpRequest::Get(peer.Address("/echo")).Timeout(5).Send();
    const HttpRequest late = HttpRequest::Get(peer.Address("/echo")).Timeout(2).Send();
    RunFor(3);
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_EQ(late.ErrorText(), "Request timeout");
    Network::SetHeld(false);
    RunFrames(1);
    EXPECT_TRUE(waiting.Succeeded());

    Network::SetHeld(true);
    const HttpRequest cut = HttpRequest::Get(peer.Address("/echo")).Send();
    Network::SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(cut.ErrorText(), "The network is off");
    Network::SetEnabled(true);
    Network::SetHeld(false);
}

// Read without the network library, which a launch would otherwise load before its first picture.
TEST(Http, TheServerIsReachableOnThisMachineByItsHostAlone) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080", true},
        {"https://localhost/api/", true},
        {"http://[::1]:9000/x?y=1", true},
        {"http://player@127.0.0.2#top", true},
        {"", false},
        {"127.0.0.1:8080", false},
        {"http://", false},
        {"http://:8080/", false},
        {"http://[::1/", false},
    };
    for (const auto& [address, reachable] : cases) {
        Settings::Set("server_url", address);
        EXPECT_EQ(Network::IsReachable(), reachable) << address;
    }
}

TEST(Http, TheSwitchCutsTheNetworkAndAnAbortStillCallsBack) {
    const Peer peer;
    Settings::Set("server_url", peer.Address());
    Network::SetEnabled(false);
    EXPECT_FALSE(Network::IsReachable());
    EXPECT_FALSE(Fetch(HttpRequest::Get(peer.Address("/echo"))).Succeeded());
    Network::SetEnabled(true);
    EXPECT_TRUE(Network::IsReachable());

    std::string error;
    HttpRequest::Get(peer.Address("/echo")).Send([&](const HttpRequest& reply) { error = reply.ErrorText(); }).Abort();
    RunFrames(1);
    EXPECT_EQ(error, "Request aborted");
}

TEST(Http, ChecksTheCertificateAndItsHost) {
    const Peer peer(Peer::Security::Tls);
    EXPECT_FALSE(Fetch(HttpRequest::Get(peer.Address("/echo", "localhost"))).Succeeded());
    Settings::Set("ca_file", peer.CertificateFile());
    EXPECT_FALSE(Fetch(HttpRequest::Get(peer.Address("/echo", "127.0.0.1"))).Succeeded());
    EXPECT_TRUE(Fetch(HttpRequest::Get(peer.Address("/echo", "localhost"))).Succeeded());
}

}  // namespace
