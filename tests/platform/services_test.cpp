/*
 * Exercises the desktop platform services through their public calls: analytics, remote settings,
 * invite links, push, notifications, dialogs, clock, credentials and sign-in. Many answers arrive
 * during later frames, so tests run a few frames before looking. What should outlive a run is
 * tested by Reset or Restart, after which a service can rely only on what it stored in the test's
 * folder.
 */
#include <filesystem>

#include "engine/net/http.h"
#include "engine/net/peer.h"
#include "harness/engine_test.h"
#include "harness/fake_services.h"
#include "platform/attribution.h"
#include "platform/credentials.h"
#include "platform/desktop/storage.h"
#include "platform/device.h"
#include "platform/local_notifications.h"
#include "platform/push.h"
#include "platform/social_network.h"
#include "platform/startup.h"
#include "platform/system_sign_in.h"
#include "platform/trusted_clock.h"

namespace {

using namespace platform;

// Restarts the platform on this test's folder with other options.
void Restart(StartupOptions options = {}) {
    Stop();
    options.dataFolder = TestFolder();
    Start(options);
}

TEST(Analytics, WritesTypedLinesAndStaysBounded) {
    // Numbers must stay numbers in the file, and the line break in "a\nb" must be written as an
    // escape, or the record would spread over two lines.
    Analytics::Get().LogEvent("win", {{"level", int64_t{3}}, {"ratio", 0.5}, {"mode", "a\nb"}});
    const std::string file = Files::DataPath("analytics.jsonl");
    EXPECT_EQ(Json::Parse(Files::Read(file))["parameters"].Write(), R"({"level":3,"ratio":0.5,"mode":"a\nb"})");

    // The next write fails on purpose. Logging has to go on after it, and four million characters
    // must still fit the limit shared by the current and the older file.
    Files::FailNthWrite(1);
    for (int i = 0; i < 40; ++i) Analytics::Get().SetUserProperty("large", std::string(100'000, 'x'));
    EXPECT_LE(Files::Size(file) + Files::Size(file + ".old"), 2 * Journal::kMaxBytes);
}

TEST(RemoteConfig, ActivatedValuesOutliveTheServer) {
    Peer peer;
    Restart({.serverUrl = peer.Address()});
    std::vector<bool> results;
    const auto fetch = [&] {
        RemoteConfig::Get().Fetch([&](bool fetched) { results.push_back(fetched); });
        RunFrames(2);
    };
    fetch();
    // Fetched values are not visible until Activate.
    EXPECT_EQ(RemoteConfig::Get().GetValue("text"), "");
    RemoteConfig::Get().Activate();

    peer.Kill();
    // Forgets the values in memory. With the peer gone the second fetch reports false, so "hello"
    // can come only from what was stored.
    RemoteConfig::Reset();
    fetch();
    RemoteConfig::Get().Activate();
    EXPECT_EQ(results, (std::vector{true, false}));
    EXPECT_EQ(RemoteConfig::Get().GetValue("text"), "hello");
    EXPECT_EQ(RemoteConfig::Get().GetValue("record"), R"({"a":1})");
}

TEST(Attribution, AnInviteLinkBecomesInstallDataOnce) {
    Attribution& attribution = Attribution::Get();
    std::vector<std::string> heard;
    attribution.onConversionData.Add([&](const std::string& data) { heard.push_back("install " + data); });
    attribution.onAppOpenAttribution.Add([&](const std::string& data) { heard.push_back("open " + data); });
    // The code holds an ampersand, which must survive being carried in a link.
    attribution.GenerateInviteLink("", {{"ref_code", "A&B"}},
                                   [](const std::string& link) { Device::Get().launchUrl = link; });
    for (int run = 0; run < 2; ++run) {
        // Frames run before Start so that the link has reached launchUrl by then. Over both
        // starts, one install and one open event may be heard.
        RunFrames(2);
        attribution.Start("", "");
    }
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{R"(install {"ref_code":"A&B"})", R"(open {"ref_code":"A&B"})"}));
}

TEST(Push, AWaitingFileIsTappedOnce) {
    Files::Write(Files::DataPath("push.json"), R"({"id": "7", "data": {"action": "REWARD"}})");
    std::vector<std::string> heard;
    Push::Get().onSubscriptionChanged.Add([&] { heard.push_back("subscribed"); });
    Push::Get().onTapped.Add([&](const PushMessage& push) { heard.push_back(push.id + push.additionalData); });
    // The second round finds the message already handled, so neither event is heard again.
    for (int run = 0; run < 2; ++run) {
        Push::Get().Initialize("");
        RunFrames(2);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"subscribed", R"(7{"action":"REWARD"})"}));
}

TEST(LocalNotifications, LastUntilCancelled) {
    LocalNotifications::Get().Schedule({.title = "Hearts", .fireTime = DateTime(2030, 1, 2)});
    // Drops the service's memory, so the entry must come back from storage; the later Reset shows
    // that cancelling was stored as well.
    LocalNotifications::Reset();
    ASSERT_EQ(LocalNotifications::Get().Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Get().Scheduled()[0].fireTime, DateTime(2030, 1, 2));
    LocalNotifications::Get().CancelAll();
    LocalNotifications::Reset();
    EXPECT_TRUE(LocalNotifications::Get().Scheduled().empty());
}

TEST(Dialogs, ComeOneAtATimeAndAlwaysAnswerOnce) {
    // Without a presenter the two dialogs wait in their queue.
    Dialogs::SetPresenter(nullptr);
    std::vector<DialogAnswer::Button> answers;
    for (const char* title : {"first", "second"}) {
        Dialogs::Show({.title = title}, [&](const DialogAnswer& answer) { answers.push_back(answer.button); });
    }
    std::string shown;
    Dialogs::Reply held;
    Dialogs::SetPresenter([&](const Dialog& dialog, Dialogs::Reply reply) {
        shown = dialog.title;
        // Keeps the reply without using it, so "second" must not appear while "first" is
        // unanswered.
        held = reply;
    });
    RunFrames(3);
    EXPECT_EQ(shown, "first");
    held({DialogAnswer::Button::Negative});
    // A second answer to the same dialog has no effect; answers still holds one entry for "first".
    held({DialogAnswer::Button::Positive});
    RunFrames(2);
    EXPECT_EQ(shown, "second");
    // Letting go of the last copy of a reply counts as an answer, Dismissed, so the caller is not
    // left waiting.
    held = nullptr;
    RunFrames(2);
    EXPECT_EQ(answers, (std::vector{DialogAnswer::Button::Negative, DialogAnswer::Button::Dismissed}));
}

TEST(Startup, TellsThePlayerOfALostSaveAndFilesUncaughtErrors) {
    Stop();
    // Written while the platform is stopped, so the next start meets a preferences file it cannot
    // read. The player's message names the file kept from it.
    Files::Write(Files::DataPath("prefs.db"), std::string(5000, '?'));
    Restart();
    std::string message;
    Dialogs::SetPresenter([&](const Dialog& dialog, Dialogs::Reply) { message = dialog.message; });
    RunFrames(3);
    EXPECT_TRUE(Strings::Contains(message, "prefs.db.unreadable-1"));

    // Has to come before the error is thrown, as it announces a logged exception to the test
    // harness.
    ExpectLoggedException("burnt");
    Guarded("oven", [] { throw Error("burnt"); });
    EXPECT_TRUE(Strings::Contains(Files::Read(Files::DataPath("crashes.jsonl")), "burnt"));
}

TEST(TrustedClock, IgnoresTheWallClockAndNeverRunsBackwards) {
    const DateTime start = TrustedClock::Get().UtcNow();
    // Sets the wall clock back by one day, while ten seconds pass by the frames. The trusted time
    // must advance by those ten seconds.
    Clock::JumpWallClock(-86'400);
    RunFor(10);
    EXPECT_NEAR((TrustedClock::Get().UtcNow() - start).TotalSeconds(), 10, 0.1);
    TrustedClock::Reset();
    // Even a new instance, started while the wall clock is a day behind, may not report an earlier
    // time.
    EXPECT_GE(TrustedClock::Get().UtcNow(), start);
}

TEST(Device, KeepsItsIdAndOpensOnlyWebAndMailAddresses) {
    const std::string id = Device::Get().Info().uniqueId;
    Device::Reset();
    EXPECT_EQ(Device::Get().Info().uniqueId, id);
    EXPECT_TRUE(Device::Get().OpenUrl("https://example.org/terms"));
    for (const char* url : {"file:///bin/sh", "/bin/sh", "--help", ""}) EXPECT_FALSE(Device::Get().OpenUrl(url)) << url;
}

TEST(Credentials, AreForTheOwnerAloneAndErasedFromTheDisk) {
    namespace fs = std::filesystem;
    const std::string file = Files::DataPath("credentials.json");
    Credentials::Get().Write("token", "secret");
    // An exact comparison: reading and writing for the owner, and no bit for the group or others.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Credentials::Reset();
    EXPECT_EQ(Credentials::Get().Read("token"), "secret");
    Credentials::Get().Erase("token");
    // Looks at the raw file, since a failed Read would not show whether the text was still on the
    // disk.
    EXPECT_FALSE(Strings::Contains(Files::Read(file), "secret"));
}

TEST(SocialNetwork, OneNameIsOneAccount) {
    const Peer peer;
    Restart({.serverUrl = peer.Address()});
    SocialNetwork& network = SocialNetwork::Get();
    SocialResult result;
    const SocialNetwork::Done keep = [&](const SocialResult& given) { result = given; };
    // Logs out first so that each call is a fresh sign-in, and sets the dialog's answer before
    // LogIn asks for it. The returned id is empty if nobody is signed in.
    const auto logIn = [&](const char* name) {
        network.LogOut();
        AnswerDialogs(name);
        network.LogIn({}, keep);
        RunFrames(3);
        return network.UserId();
    };
    // A blank name counts as cancelling.
    EXPECT_EQ(logIn("  "), "");
    EXPECT_TRUE(result.cancelled);
    const std::string id = logIn("ada");
    EXPECT_NE(logIn("Bob"), id);
    // Case and outer spaces make no difference to the account.
    EXPECT_EQ(logIn(" Ada "), id);

    network.Query("me?fields=name,id", SocialNetwork::Method::Get, keep);
    RunFrames(2);
    // The queries answer for the last sign-in, whose name was trimmed to "Ada". The profile comes
    // back as JSON, the requests list as an encoded form.
    EXPECT_EQ(Json::Parse(result.raw)["name"].AsString(), "Ada");
    network.Query("/me/apprequests?limit=1000", SocialNetwork::Method::Get, keep);
    RunFrames(2);
    EXPECT_EQ(HttpForm::Decode(result.raw).Find("account_id"), id);
}

TEST(SystemSignIn, IsQuickOnlyAfterAFullSignIn) {
    std::vector<std::string> ids;
    const SystemSignIn::Done keep = [&](const SignInResult& result) { ids.push_back(result.userId); };
    AnswerDialogs("Ada");
    // The first quick attempt has no earlier sign-in to build on and gives an empty id. After the
    // full one, the quick one returns the same id.
    for (const auto step : {&SystemSignIn::QuickLogIn, &SystemSignIn::LogIn, &SystemSignIn::QuickLogIn}) {
        (SystemSignIn::Get().*step)(keep);
        RunFrames(3);
    }
    // An unsuccessful attempt must call back too, or there would be fewer than three ids.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], "");
    EXPECT_NE(ids[1], "");
    EXPECT_EQ(ids[2], ids[1]);
}

}  // namespace
