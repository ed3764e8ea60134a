/*
 * Drives the map's team quest buttons from the list of quests to the countdown text and on to the
 * popup that a tap opens. Each test enters the map before it shows quests, since without the
 * button controller there are no buttons to return. Quests then go into the manager's static list,
 * and the controller's refresh hands them to the buttons in list order. What a tap opens depends
 * on membership: UITeamQuestIntro for a player in a team, UITeamQuestIntro2 for one without.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/map_test.h"
#include "server/network/internet_manager.h"
#include "social/guild_quest/guild_quest_button.h"
#include "social/guild_quest/guild_quest_button_controller.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_popup_logic.h"
#include "social/guild_quest/ui_team_quest_intro.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

class TeamQuestMap : public MapTest {
protected:
    TeamQuestMap() {
        // Reachable, though nothing answers: the tap asks no server.
        Settings::Set("server_url", "http://127.0.0.1:9");
        engine::Network::SetEnabled(true);
        // Called only to bring the singleton up; the result is not used.
        InternetManager::Instance();
        GameConfigManager::Instance()->tableGlobal->socialCfg = LevelConfigure(1, 0, 1);
    }
    // The network switch is global and outlives the fixture, so it is turned off again for the
    // tests that follow.
    ~TeamQuestMap() override { engine::Network::SetEnabled(false); }

    // The end is counted from the server's time, and negative seconds put it in the past. The
    // status stays 1 even then, so a button that hides for such a quest does so because of
    // time_to.
    static std::shared_ptr<GuildQuestServerConfig> QuestEndingIn(int id, double seconds) {
        auto quest = std::make_shared<GuildQuestServerConfig>();
        quest->id = id;
        quest->count_by = GuildQuestType::Tips_Earned;
        quest->status = 1;
        quest->time_to =
            DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + TimeSpan::FromSeconds(seconds));
        return quest;
    }

    // Lists the quests and lets the map's buttons take them, as a fetch does.
    static std::vector<Ref<GuildQuestButton>> Show(const GuildQuestConfigs& quests) {
        // The list has to be in place before UpdateButton, which fills the buttons from it.
        GuildQuestManager::listGuildQuestConfigs = quests;
        const Ref<GuildQuestButtonController> buttons = GuildQuestButtonController::Instance();
        // An empty result means that no map is up, so callers assert the size before they index.
        if (!buttons) return {};
        buttons->UpdateButton();
        return buttons->listButtons;
    }
};

}  // namespace

TEST_F(TeamQuestMap, EachButtonCountsItsQuestDownAndAnEndedQuestLeavesItsButtonHidden) {
    EnterMap();
    const std::string closing = I18nManager::GetTextI18n("GamePlay/level_time_close_text");
    struct Case {
        double seconds;
        bool shown;
        bool hoursShown;
    };
    // 7230 seconds show the time left, 1800 show the closing text instead, and -5 hide the button.
    // The 30 seconds above two hours keep the first case clear of the hour's edge while the test
    // runs.
    for (const Case& each : {Case{2 * 3600 + 30, true, true}, Case{1800, true, false}, Case{-5, false, false}}) {
        const auto quest = QuestEndingIn(7, each.seconds);
        // A quest that ended before the running one keeps its place, and the running one shows on the next button.
        const auto buttons = Show({QuestEndingIn(6, -60), quest});
        ASSERT_GE(buttons.size(), 2u);
        EXPECT_FALSE(buttons[0]->node().IsActiveSelf()) << each.seconds;
        ASSERT_EQ(buttons[1]->node().IsActiveSelf(), each.shown) << each.seconds;
        // A hidden button's text is left unchecked.
        if (!each.shown) continue;
        EXPECT_EQ(buttons[1]->txtTimeRemain->GetText(),
                  each.hoursShown ? GameUtils::GetTimeStringMapBtn(GuildQuestManager::GetTimeLeft(quest)) : closing)
            << each.seconds;
    }
}

// The button stays up, saying so, until the next refresh; a teamless player who taps it then is told of that quest,
// not of none.
TEST_F(TeamQuestMap, AQuestThatEndsUnderItsButtonSaysFinishedAndStillIntroducesItself) {
    EnterMap();
    const auto buttons = Show({QuestEndingIn(8, 2)});
    ASSERT_FALSE(buttons.empty());
    ASSERT_TRUE(buttons[0]->node().IsActiveSelf());
    // Three seconds pass the quest's end, set at two, with no call to Show in between: the button
    // changes its text by itself but does not hide.
    RunFor(3);
    EXPECT_TRUE(buttons[0]->node().IsActiveSelf());
    EXPECT_EQ(buttons[0]->txtTimeRemain->GetText(), I18nManager::GetTextI18n("Finished"));

    // Stops here if the fixture's settings do not count as a connection, before the tap that
    // relies on them.
    ASSERT_TRUE(GameUtils::HasInternet());
    buttons[0]->OnClickBtnEvent();
    RunFor(1);
    const auto intro =
        PopupManager::Instance()->GetActiveUIPopup(UIConstants::UITeamQuestIntro2).As<UITeamQuestIntro2>();
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->txtTime->GetText(), I18nManager::GetTextI18n("Finished"));
    // A search rather than an equality, as the popup may put more text around the description of
    // the quest's kind.
    EXPECT_NE(intro->txtContent->GetText().find(I18nManager::GetTextI18n("Event/ev_gq_des6")), std::string::npos)
        << intro->txtContent->GetText();
}

// From the map button, the introduction's Continue asks for the team window twice (its own action and the map's team
// button): the window comes once, on the team quest.
TEST_F(TeamQuestMap, TheIntroductionsContinueOpensTheTeamWindowOnceOnTheQuest) {
    // The joined team is set before the map is entered, so that the map and the later tap both
    // find a member.
    auto team = std::make_shared<TeamData>(TeamData{.id = 5, .name = "Copper Pots", .avatar_id = 1});
    team->join_status = JOIN_TEAM_STATUS::JOINED;
    SocialManager::Instance()->m_teamData = team;
    SocialManager::Instance()->fetchDataSucess = true;
    EnterMap();
    const auto quest = QuestEndingIn(9, 5 * 3600);
    auto own = std::make_shared<GuildQuestRankingData>();
    own->team_id = 5, own->score = 40;
    GuildQuestManager::dictMyRankingData[quest->id] = own;
    const auto buttons = Show({quest});
    ASSERT_FALSE(buttons.empty());
    buttons[0]->OnClickBtnEvent();
    Settle();
    const auto intro = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UITeamQuestIntro).As<UITeamQuestIntro>();
    ASSERT_TRUE(intro);
    // Opening the introduction from the button also marks it as shown, under this quest's id.
    EXPECT_TRUE(GuildQuestPopupLogic::HasShowIntroPopup(quest->id));
    intro->OnClickBtnContinue();
    RunFor(2);
    int windows = 0;
    // Counts the windows in the whole scene tree, because Instance() gives a single controller and
    // would not reveal a second window. Only those active in the tree add to the count, so a
    // hidden one does not matter.
    for (const auto& root : Scenes::Roots()) {
        for (const auto& social : root->GetComponentsInChildren<SocialController>())
            windows += social->node().IsActiveInTree();
    }
    EXPECT_EQ(windows, 1);
    const Ref<SocialController> social = SocialController::Instance();
    ASSERT_TRUE(social);
    EXPECT_EQ(social->currentTab, SOCIAL_TAB::GUILD_QUEST);
}
