#include "events/tournament/ui_quest.h"
#include "data/save/data_manager.h"
#include "events/tournament/event_ct_api_manager.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"
#include "server/login/data_login_utils.h"
#include "social/profile/profile_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_progress_bar.h"

// Play asks for a name once a run: after the profile window has been offered, a player still called "Chef" goes on.
TEST_F(GameTest, TheQuestsPlayAsksForANameOnceARun) {
    DataManager::SetRestaurantLevels(4, 20);
    DataLoginUtils::SetSyncFullName("Chef");
    for (const bool offered : {false, true}) {
        ProfileManager::SetHaveShowPopup(offered);
        const auto quest = PopupManager::Open<UIQuest>(UIConstants::UIQuestEventCT);
        ASSERT_TRUE(quest);
        RunFor(0.6f);
        quest->OnClickBtnPlay();
        RunFor(0.6f);
        EXPECT_EQ(Shows("UIUserProfile"), !offered) << offered;
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIUserProfile);
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIQuestEventCT);
        RunFor(0.6f);
    }
}

// The quest counts up only what the player gained since they last saw it, and the score text takes the focus colour
// from half of the join score; the next opening shows the score at once.
TEST_F(GameTest, TheQuestCountsUpFromTheScoreLastSeen) {
    using EventCT::APIManager;
    const std::string inAnHour = TimeUtils::GetStableServerTime().AddSeconds(3600).ToString("yyyy/MM/dd HH:mm:ss");
    APIManager::eventModel =
        std::vector<EventCT::ModelEvent>{{.id = 7, .time_to = inAnHour, .count_by = 2, .join_require = 100}};
    APIManager::currentEventId = 7;
    APIManager::SetOldScoreEvent(7, 20);
    for (const int score : {60, 49}) {
        SCOPED_TRACE(score);
        APIManager::dicUserInfor[7] = {.rest_id = 1, .event_id = 7, .score = score};
        for (const bool again : {false, true}) {
            const auto quest = PopupManager::Open<UIQuest>(UIConstants::UIQuestEventCT);
            ASSERT_TRUE(quest);
            if (!again && score == 60) {
                EXPECT_NEAR(quest->progressBar->FillAmount(), 0.2f, 0.01f);
                RunFor(0.5f);
                const int shown = std::stoi(quest->txtScore->GetText());
                EXPECT_TRUE(shown > 20 && shown < 60) << shown;
                RunFor(1);
            }
            EXPECT_EQ(quest->txtScore->GetText(), Format("{}/100", score)) << again;
            EXPECT_NEAR(quest->progressBar->FillAmount(), score / 100.f, 0.01f) << again;
            EXPECT_EQ(quest->txtScore->outlineColor,
                      score >= 50 ? quest->colorProgressFocus : quest->colorProgressDefault);
            PopupManager::Instance()->DestroyUIPopup(UIConstants::UIQuestEventCT);
            RunFor(0.6f);
        }
        EXPECT_EQ(APIManager::GetOldScoreEventId(7), 60) << "a lower score is never remembered as seen";
    }
}
