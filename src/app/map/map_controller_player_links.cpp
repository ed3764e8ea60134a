/*
 * Builds the links of the map's chain that deal with notices, login, invitations, alerts and
 * tutorials. Building a link decides nothing: the returned action makes its checks when it runs,
 * so it sees the state that earlier links left behind. A link with nothing to show calls next at
 * once, while one that opens a window through MapContext::OpenThen hands next over and must not
 * call it as well. Some links, such as the ban box, leave next uncalled and so end the run. Saved
 * flags and a controller field keep certain steps from coming back.
 */
#include "app/map/map_controller.h"

#include "app/guide/tutorial_map_manager.h"
#include "app/map/map_context.h"
#include "app/map/world_map_ui_controller.h"
#include "data/config/booster_item_cfg.h"
#include "data/config/game_config_manager.h"
#include "data/config/level_configure.h"
#include "data/config/table_booster.h"
#include "data/config/table_global.h"
#include "data/currency/boost_type.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "level/results/ui_game_lose.h"
#include "progression/level_select/level_item.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_alert.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "server/login/data_login_utils.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "social/invites/invite_claim_controller.h"
#include "social/invites/invite_manager.h"
#include "social/invites/invite_notice_controller.h"
#include "social/teams/api.h"
#include "social/teams/social_helper.h"
#include "social/teams/ui_social_invite_join_team.h"
#include "support/ai_help_service_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/get_world_pos.h"
#include "ui/notifications/one_signal_custom_action.h"
#include "ui/popups/popup_manager.h"

using MapContext::Restaurant;

namespace {

// Without a connection the player gets only the notice, and the help service is not touched.
void ContactSupport() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    AIHelpServiceManager::ShowConversationWithConfig();
    AIHelpServiceManager::Reset();
}

// The first restaurant has been played to its end, but not for every key.
bool IsShortOfFirstKeys() {
    // On other maps the first test fails, so neither the save nor the list is read. Any stage
    // above 0 on level 20 counts as played to the end. The list needs at least one row, because
    // at(0) throws on an empty one.
    constexpr int kFirstRestaurant = 1, kLastLevel = 20;
    return Restaurant() == kFirstRestaurant && DataManager::GetLevelStage(kFirstRestaurant, kLastLevel) > 0 &&
           DataManager::GetRestaurantKeys(kFirstRestaurant) < APIItemMapSupport::ListItemMap.at(0).require_key;
}

// Gives the tutorial the recommended level to point at. False when the list does not show one.
bool MarkRecommendedLevel() {
    const LevelConfigure level = APILevelSupport::GetLevelRecoment(Restaurant());
    // Stored before the item is looked up, so the cached level stays set even when this returns
    // false.
    APIItemMapSupport::cacheLevelRecommendTut = level;
    const Ref<UISelectLevel> levels = UISelectLevel::Instance();
    const Ref<Node> item = levels ? levels->GetItemWithLevel(level.NumLevel) : nullptr;
    if (!item || !item->GetComponent<LevelItem>()) return false;
    // Reuses the component that an earlier run may have added, so repeated calls do not stack a
    // second one on the same item.
    item->GetOrAddComponent<GetWorldPos>()->ConfigureName = "recommend_key_lvl";
    return true;
}

// Picks out a booster that unlocks with the very next level of the current restaurant: with
// GetRestaurantLevels at 4, its unlockLvl must be 5. A single tutorial key already at 1 rules the
// booster out.
bool IsIntroducedByNextLevel(const BoosterItemCfg& booster) {
    constexpr std::array kTaught = {BOOST_TYPE::FLASH_FRY, BOOST_TYPE::TEFLON, BOOST_TYPE::MONEY_MAKER,
                                    BOOST_TYPE::COMBO, BOOST_TYPE::HAPPY_HAND};
    const auto isDone = [](const std::string& key) { return MapContext::TutorialFlags().GetInt(key) == 1; };
    // The test for an empty key list is needed: AnyOf finds nothing done in an empty list, so a
    // booster without a tutorial would otherwise pass as not yet taught.
    return Contains(kTaught, static_cast<BOOST_TYPE>(booster.type)) && booster.unlockRes == Restaurant() &&
           booster.unlockLvl == DataManager::GetRestaurantLevels(Restaurant()) + 1 && !booster.tutorialKeys.empty() &&
           !AnyOf(booster.tutorialKeys, isDone);
}

}  // namespace

// The whole decision lies with the callee, which receives next and has to go on with the chain
// itself.
Action MapController::CanClaimNotificationReward(const Action& next) {
    return [next] { OneSignalCustomAction::CheckOneSignalCustomAction(next); };
}

Action MapController::CanAutoPopupServerError(const Action& next) {
    return [next] {
        const TableGlobal& settings = MapContext::Settings();
        if (!settings.enable_server_error_popup || DataLoginUtils::IsShowServerError()) return next();
        // Players who are logged in to the server have a gate of their own. A gate that is still
        // locked skips the popup without setting its key, so a later run can still show it.
        const auto& gate =
            DataLoginUtils::IsLoginedServer() ? settings.unlock_server_error_user_id : settings.unlock_server_error;
        if (!GameUtils::IsFeatureUnlocked(gate)) return next();
        MapContext::OpenThen(UIConstants::UIServerError2, next);
        DataLoginUtils::SetKeyShowPopupError();
    };
}

// Only the value 1 counts as banned. The box is not given next, so for a banned player the links
// after this one do not run from here.
Action MapController::CanAutoBannedPopup(const Action& next) {
    return [next] {
        if (DataLoginUtils::IsBanned() != 1) return next();
        UIUtils::ShowMsgBox(
            {
                .title = "UIPopup/banned_popup_title",
                .message = "UIPopup/banned_popup_content",
                .yesText = "UIPopup/banned_popup_button",
                .chooseYes = &ContactSupport,
                .hideCloseBtn = true,
                .hideOutSideBtn = true,
                .dontClosePopup = true,
            },
            "_banned");  // A key of its own, or the no-internet notice would take its place and lift the ban.
    };
}

Action MapController::CanAutoRecomentLogin(const Action& next) {
    return [next] {
        // The last test relies on the order of the LoginType values: a player whose type is
        // kFacebook or anything after it is not asked.
        const bool isDue = !DataLoginUtils::IsDisableLogIn() && MapContext::TutorialFlags().GetInt("show_login") == 0 &&
                           MapContext::IsAtLevel(MapContext::Settings().levelConnectFb) &&
                           DataLoginUtils::SyncLoginType() < LoginType::kFacebook;
        if (!isDue) return next();
        // Written before the popup opens, so the offer counts as made even if the player quits
        // without answering.
        MapContext::TutorialFlags().SetInt("show_login", 1);
        DataLoginUtils::ShowLoginPopup(next);
    };
}

Action MapController::CanAutoPopupInviteClaim(const Action& next) {
    return [next] {
        if (!InviteManager::CanShowInviteClaim()) return next();
        // Opening and filling are separate steps: next travels with the opening, and the list of
        // ids is passed only if the window really is an InviteClaimController.
        if (const auto window = MapContext::OpenThen(UIConstants::UIInviteClaim, next).As<InviteClaimController>()) {
            window->Init(InviteManager::listInvitedIds);
        }
    };
}

Action MapController::CanAutoPopupInviteNotice(const Action& next) {
    return [next] {
        if (!InviteManager::CanShowInviteNotice()) return next();
        if (const auto window = MapContext::OpenThen(UIConstants::UIInviteNotice, next).As<InviteNoticeController>()) {
            window->Init(InviteManager::userInviteMe);
        }
    };
}

Action MapController::CanAutoSocialTeamInvite(const Action& next) {
    return [next] {
        if (!SocialHelper::CanAutoPopupInvite()) return next();
        if (const auto window = MapContext::OpenThen(UIConstants::UISocialInvite, next).As<UISocialInviteJoinTeam>()) {
            // If no invite data has arrived, Init gets an empty list instead of an unset optional.
            window->Init(API::currentTeamInviteData.value_or(std::vector<std::shared_ptr<TeamData>>{}));
        }
        // Both lines run even when the cast above yields nothing, so the attempt counts as made
        // either way.
        SocialHelper::autoPopupInviteCalled = true;
        SocialHelper::ResetLevelWinAutoPopupInvite();
    };
}

// The unclaimed items are checked first, so that the test below rests on a fresh look. The alert
// also gives way to any popup that is already active, and the chain goes on without it.
Action MapController::CanAutoDailyQuestAlert(const Action& next) {
    return [next] {
        DailyQuestUtils::CheckUnClaimItems();
        if (!DailyQuestUtils::HasUnClaimItem() || !PopupManager::Instance()->IsNoActivePopup()) return next();
        if (const auto alert = MapContext::OpenThen(UIConstants::UIDailyQuestAlert, next).As<DailyQuestAlert>()) {
            std::string title;
            // Stays -1 unless GetUnClaimData, which reports through its two arguments, puts a
            // quest's id here.
            int questId = -1;
            DailyQuestUtils::GetUnClaimData(title, questId);
            alert->Init(title, questId);
        }
    };
}

// Has three outcomes once an alert is due. Without an achievement tutorial the alert opens and
// carries next; with one, the guide starts if no popup is active; if a popup is active, the chain
// simply goes on.
Action MapController::CanAutoAlertAchievement(const Action& next) {
    return [next] {
        if (!AchievementManager::IsShowAlertPopup() || MapContext::Settings().disable_achievement != 0) return next();
        const Ref<TutorialMapManager> guide = TutorialMapManager::Instance();
        if (!guide->CheckHasTutorialUnlockAchi()) {
            MapContext::OpenThen(UIConstants::UIAlertAchievement, next);
        } else if (PopupManager::Instance()->IsNoActivePopup()) {
            guide->ActiveTutorial();
        } else {
            next();
        }
    };
}

Action MapController::CheckHasTutorial(const Action& next) {
    return [next] {
        // Its overlay would cover a window that the player opened meanwhile, and leave no way out: it waits for the
        // next map.
        if (!MapContext::IsTutorialDue() || !PopupManager::Instance()->IsNoActivePopup()) return next();
        TutorialMapManager::Instance()->ActiveTutorial();
        // Here the guide receives next, so the chain can resume from the tutorial. The other links
        // that call ActiveTutorial do not pass it on.
        TutorialMapManager::Instance()->SetNextStepAction(next);
    };
}

Action MapController::CheckHasTutRecommendLevel(const Action& next) {
    return [next] {
        const Ref<TutorialMapManager> guide = TutorialMapManager::Instance();
        // The order of these tests matters. MarkRecommendedLevel changes things, as it fills the
        // cache and labels the list item, so it runs only after the flag and key tests have
        // passed, and before the guide is asked about its tutorial.
        const bool isDue = MapContext::TutorialFlags().GetInt("recommend_key") != 1 && IsShortOfFirstKeys() &&
                           MarkRecommendedLevel() && guide->CheckHasTutRecommendKeyLevel();
        if (!isDue) return next();
        guide->ActiveTutorial();
    };
}

Action MapController::CanShowTutPiggyBankFull(const Action& next) {
    return [next] {
        if (!GemPackManager::IsFull() || !TutorialMapManager::Instance()->CheckHasTutorialFullPiggy()) return next();
        // The button is scrolled to before the guide starts, so that the tutorial does not begin
        // while it is still out of view.
        WorldMapUIController::Instance()->ScrollToButtonGemPack();
        TutorialMapManager::Instance()->ActiveTutorial();
    };
}

// Opens the next level's window for the player when that level brings in a booster with an
// untaught tutorial. The field allows this once per controller; a second run falls through to
// next. After the button press next is not called, so the chain stops there.
Action MapController::CheckAutoPopupLevelGoalForTutorialBoost(const Action& next) {
    return Bind([this, next] {
        const std::vector<BoosterItemCfg>& boosters = GameConfigManager::Instance()->tableBooster->datas;
        if (autoPopupLevelGoalForTut || !AnyOf(boosters, IsIntroducedByNextLevel)) return next();
        autoPopupLevelGoalForTut = true;
        UISelectLevel::Instance()->OnClickBtnNextLevel();
    });
}

Action MapController::CanAutoAnimFinger(const Action& next) {
    return [next] {
        const int lostLevel = UIGameLose::lvGameLose;
        // Zero means that no loss is remembered. If level 7 was lost and level 9 is now
        // recommended, the hand appears and the memory is cleared; if 7 is still the recommended
        // one, nothing shows and the 7 is kept for a later run.
        if (lostLevel != 0 && lostLevel != APILevelSupport::GetLevelRecoment(Restaurant()).NumLevel) {
            UISelectLevel::Instance()->ShowAnimHandBtnNextLv();
            UIGameLose::lvGameLose = 0;
        }
        next();
    };
}
