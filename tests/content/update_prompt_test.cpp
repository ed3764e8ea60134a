/*
 * Checks when the player is asked to update the game and what the answers lead to. Configure
 * writes the remote entry, NeedUpdateVersion decides and raises the alert, and a presenter records
 * each alert with its reply so that a test can answer in the player's place. Version comparison
 * and the text of the download bar are checked on their own.
 */
#include "content/update/download_controller.h"
#include "content/update/update_version_controller.h"
#include "data/remote/firebase_controller.h"
#include "harness/fake_services.h"
#include "harness/game_test.h"
#include "platform/device.h"

namespace {

class UpdatePromptTest : public GameTest {
protected:
    UpdatePromptTest() {
        FirebaseController::Instance()->firebaseInitialized = true;
        platform::Device::Get().Info().appVersion = "1.2";
        // Keeps every alert but only the latest reply. A test must let the alert appear before it
        // calls answer, which is empty until then.
        platform::Dialogs::SetPresenter([this](const platform::Dialog& dialog, platform::Dialogs::Reply reply) {
            alerts.push_back(dialog);
            answer = reply;
        });
    }

    // The entry is given without its outer braces. With "version": "1.2" the list becomes
    // [{"version": "1.2"}], which matches the app version set above, while 2.0 is the version on
    // offer.
    void Configure(std::string_view entry) {
        remote.values["REMOTE_UPDATE_VERSION_ANDROID"] =
            Format(R"({{"version": "2.0", "lstVersionShow": [{{{}}}]}})", entry);
    }
    // One letter a check: whether it prompted.
    static std::string Checks(int count) {
        std::string prompts;
        while (count-- > 0) prompts += UpdateVersionController::NeedUpdateVersion() ? 'Y' : '-';
        return prompts;
    }

    FixedRemoteConfig& remote = platform::RemoteConfig::Replace<FixedRemoteConfig>();
    std::vector<platform::Dialog> alerts;
    platform::Dialogs::Reply answer;
};

TEST_F(UpdatePromptTest, TheOptionalPromptComesEveryThirdCheckAndANewDayRestartsTheCount) {
    Configure(R"("version": "1.2", "resetSession": 1)");
    // Checks 1 and 4 prompt. The seventh would be next, but the new day restarts the count, and
    // the prompt comes only on the fourth check after it.
    EXPECT_EQ(Checks(6), "Y--Y--");
    Clock::JumpWallClock(24 * 3600);
    EXPECT_EQ(Checks(4), "---Y");
}

TEST_F(UpdatePromptTest, OtherVersionsAndOtherPlayersAreLeftAlone) {
    // In turn: another app version, a list of other players, a null list, and an entry that makes
    // the whole configuration invalid JSON.
    for (const char* entry : {R"("version": "1.1")", R"("version": "1.2", "lstUserid": [7])",
                              R"("version": "1.2", "lstUserid": null)", "broken"}) {
        Configure(entry);
        EXPECT_EQ(Checks(1), "-") << entry;
    }
}

TEST_F(UpdatePromptTest, TheForcedAlertComesBack) {
    Configure(R"("version": "1.2", "force_update": "YES")");
    EXPECT_EQ(Checks(1), "Y");
    RunFrames();
    answer({platform::DialogAnswer::Button::Positive});
    RunFrames(2);

    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_TRUE(Strings::Contains(alerts[1].message, "2.0"));
    // A forced alert has no second button and cannot be dismissed, so the positive answer only
    // brings it back.
    EXPECT_TRUE(alerts[1].negative.empty());
    EXPECT_FALSE(alerts[1].cancelable);
}

// Update opens the store and asks again; Next time goes on to the map.
TEST_F(UpdatePromptTest, TheOptionalAlertAsksAgainAfterTheStoreAndElseGoesOnToTheMap) {
    Configure(R"("version": "1.2")");
    int wentOn = 0;
    // The hook is static and outlives the test, so the old one is kept here and put back at the
    // end.
    const Action goOnToMap = std::exchange(UpdateVersionController::goOnToMap, [&] { ++wentOn; });
    EXPECT_EQ(Checks(1), "Y");
    RunFrames();
    answer({platform::DialogAnswer::Button::Positive});
    RunFrames(2);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_FALSE(alerts[1].negative.empty() || alerts[1].cancelable);
    EXPECT_EQ(wentOn, 0);

    answer({platform::DialogAnswer::Button::Negative});
    RunFrames(2);
    EXPECT_EQ(wentOn, 1);
    EXPECT_EQ(alerts.size(), 2u);
    UpdateVersionController::goOnToMap = goOnToMap;
}

// True means that the first version is older. The parts count as numbers, so 10 follows 2, where a
// comparison as text would put 1.4.10 first. With equal parts the shorter version is the older
// one, and equal versions give false.
TEST(UpdateVersion, VersionsCompareAsNumbers) {
    EXPECT_TRUE(UpdateVersionController::compareString("1.4.2", "1.4.10"));
    EXPECT_TRUE(UpdateVersionController::compareString("1.4.2", "1.4.2.0"));
    EXPECT_FALSE(UpdateVersionController::compareString("1.4.2.0", "1.4.2"));
    EXPECT_FALSE(UpdateVersionController::compareString("1.4.2", "1.4.2"));
}

TEST_F(UpdatePromptTest, TheBarShowsWholePercentsUpToAHundred) {
    drive::Open("Prefabs/Loading/DownloadBar");
    const Ref<DownloadController> bar = DownloadController::Instance();
    // This is 0.4 percent, less than one whole percent, and leaves the text empty; 1.7 below would
    // be 170 percent and is held at 100.
    bar->UpdateProgressBarProgress(0.004f);
    EXPECT_EQ(bar->txtPercentInner->GetText(), "");
    bar->UpdateProgressBarProgress(1.7f);
    EXPECT_EQ(bar->txtPercentInner->GetText(), "100%");
}

}  // namespace
