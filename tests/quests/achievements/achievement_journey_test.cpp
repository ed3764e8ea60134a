#include "data/records/data_achievement.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "devserver/server.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "harness/fake_services.h"
#include "quests/achievements/achievement_item.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/table_achievement.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kWinStreak = 10;

// The real game, played offline, with the development server on loopback for when the player signs in.
class AchievementJourney : public GameTest {
protected:
    AchievementJourney() : server({.dataFolder = TestFolder() + "/server"}) {
        Settings::Set("server_url", server.Url());
    }

    // The first login of a device sends the whole save, and signing in ties it to an account that a tablet can use.
    static void SignIn(const std::string& name) {
        Network::SetEnabled(true);
        APIServerManager::Instance()->DoLogin();
        RunFor(4);
        AnswerDialogs(name);
        APIServerManager::Instance()->LoginByFacebook();
        RunFor(4);
    }

    static void Play(const std::string& steps) { drive::RunScriptFile(SourcePath("tests/journeys/shared/" + steps)); }
    static ModelAchievementData Streak() { return AchievementSupport::Store().GetAchievementData(kWinStreak); }

    // The game starts again on the same save: what was stored comes back, and nothing of the last run's lists.
    static void Restart() {
        PopupManager::Instance()->ClearAllPopWindows();
        RunFrames(2);
        Prefs::Close();
        Prefs::Open();
        DataManager::GetDataModel() = DataModel();
        AchievementManager::ListAchievement.clear();
        AchievementManager::listScore.clear();
    }

    devserver::Server server;
};

}  // namespace

TEST_F(AchievementJourney, AStreakWonInPlayIsClaimedKeptAndFoundOnAnotherPhone) {
    Play("win_five_levels.drive");
    Play("claim_win_streak.drive");
    EXPECT_EQ(Streak().Step, 1);
    EXPECT_EQ(Streak().Score, 0);
    SignIn("Margot");

    // The tablet that signs in with the same account gets the claimed step with the save.
    const Json snapshot = Json::Parse(OtherDevice("Margot").login["all_data"].AsString());
    const Json stored = Json::Parse(snapshot["achi"].AsString())[std::to_string(kWinStreak)];
    EXPECT_EQ(stored["st"].AsInt(), 1) << snapshot["achi"].AsString();

    Restart();
    EXPECT_EQ(Streak().Step, 1);
    AchievementManager::SortListAchievement();
    PopupManager::Open(UIConstants::UIAchievement);
    RunFor(1);
    const auto& ranked = AchievementManager::ListAchievement;
    const auto place = std::ranges::find(ranked, kWinStreak, [](const auto& row) { return row->idAchi; });
    Find("scrollAchievement").GetComponent<RecycledList>()->MoveToItem(static_cast<int>(place - ranked.begin()));
    RunFrames(2);
    const auto rows = Find("UIAchievement").GetComponentsInChildren<AchievementItem>();
    const auto streak = std::ranges::find(rows, kWinStreak, &AchievementItem::_idAchi);
    ASSERT_NE(streak, rows.end());
    EXPECT_EQ((*streak)->txtContent->GetText(), "Win 10 levels in a row");
    EXPECT_TRUE((*streak)->iconStar[0]->IsActiveInTree());
}
