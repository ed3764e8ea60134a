// Which quests can be handed out now.

#include "data/config/upgrade_data.h"
#include "data/currency/boost_type.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/happiness/happiness_manager.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_one_time_task.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "server/login/data_login_utils.h"
#include "social/profile/profile_manager.h"
#include "social/teams/social_manager.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"

using Target = DailyQuestUtils::Target;

namespace {

// The finders in DailyQuestUtils answer a pair, and -1 in its first part means that nothing
// suitable was found.
bool HasTarget(const Target& target) {
    return target.first != -1;
}

// A parameter of -1 stands for a quest that accepts any booster, so one unlocked booster is
// enough. Other values are cast to BOOST_TYPE and that very booster must be unlocked.
bool BoosterAvailable(int booster) {
    return booster == -1 ? GameUtils::HasBoosterUnlocked()
                         : GameUtils::IsBoostUnlocked(static_cast<BOOST_TYPE>(booster));
}

// Keys still to win in the newest restaurant cover the quest's count.
bool KeysLeftFor(const DailyQuestData& row) {
    const int restId = DataManager::GetNewestResId();
    const ItemMapConfigure* map = APIItemMapSupport::GetItemMapConfigure(restId);
    // With 40 keys required and 37 held, 3 are left: a quest for 3 keys is offered, one for 5 is
    // not. A restaurant without a map configuration does not block the quest.
    return !map || map->require_key - DataManager::GetRestaurantKeys(restId) >= row.score;
}

}  // namespace

// Rebuilds listAvailableQuest from the table, in table order. The entries are copies of the rows,
// and pointers into the old list are invalid after this call.
void DailyQuestManager::CheckAvailableTasks() {
    // Without this, a second call would list the same quests twice.
    listAvailableQuest.clear();
    for (const DailyQuestData& row : DailyQuestContext::Table().config) {
        if (row.hide == 1) continue;
        // Only rows marked one_time are dropped after completion; other quests may be offered
        // again.
        if (row.one_time == 1 && DailyQuestOneTimeTask::IsCompleteTask(row.id)) continue;
        if (IsTaskAvailable(row)) listAvailableQuest.push_back(row);
    }
}

// Judges the action's own condition alone. Hidden rows and finished one-time quests are filtered
// by CheckAvailableTasks, so a direct caller has to check those itself.
bool DailyQuestManager::IsTaskAvailable(const DailyQuestData& row) {
    switch (row.action) {
        case DailyQuestAction::USE_BOOSTER:
        case DailyQuestAction::PURCHASE_BOOSTER:
            return BoosterAvailable(row.action_params);
        case DailyQuestAction::UPGRADE:
            // The search for an item runs only once upgrades are unlocked, thanks to the short
            // circuit.
            return UpgradeManager::IsUnlockUpgrade() &&
                   HasTarget(DailyQuestUtils::FindItemCanUpgradeByLevel(row.action_params));
        case DailyQuestAction::COMPLETE_HAPPINESS:
            return HappinessManager::Instance()->IsUnlockHappiness() &&
                   HappinessManager::Instance()->HasAvailableTasks();
        case DailyQuestAction::COMPLETE_ALL_HAPPINESS_TASK:
            return HappinessManager::Instance()->HasAvailableTasks();
        case DailyQuestAction::REACH_STARS:
            // action_params is the star tier, the same field that TrackReachXStarLevel's tier is
            // compared with later.
            return HasTarget(DailyQuestUtils::FindXStarLevel(row.action_params, row.exclude_key == 1));
        case DailyQuestAction::CONNECT_FB:
            return DataLoginUtils::SyncLoginType() != LoginType::kFacebook && !DataLoginUtils::IsDisableLogIn();
        case DailyQuestAction::JOIN_TEAM:
            return SocialManager::IsUnlockSocial() && !SocialManager::Instance()->IsJoinTeam();
        case DailyQuestAction::GET_KEY:
            return HasTarget(DailyQuestUtils::FindXLevelHasKey(row.action_params));
        case DailyQuestAction::UPGRADE_FULL:
            // The finder answers a restaurant id here rather than a pair, so -1 is tested
            // directly.
            return UpgradeManager::IsUnlockUpgrade() && DailyQuestUtils::FindResIdNotFullUpgradeAllItemUnlocked() != -1;
        case DailyQuestAction::ADD_TOPPING_IN_REST:
        case DailyQuestAction::SERVE_CUSTOMERS_IN_REST:
        case DailyQuestAction::EARN_STARS_IN_REST:
        case DailyQuestAction::EARN_COINS_IN_REST:
            // One restaurant with enough levels left is sufficient, after the row's excluded ones
            // are taken out.
            return !DailyQuestUtils::FindListResIdUnlockedAndHaveXLevelLeft(row.exclude_rest_id).empty();
        case DailyQuestAction::REACH_STARS_IN_REST:
            return HasTarget(DailyQuestUtils::FindXStarLevelNew(row.action_params, row.exclude_key == 1,
                                                                row.exclude_rest_id, row.level_start));
        case DailyQuestAction::COLLECT_KEYS:
            return KeysLeftFor(row);
        case DailyQuestAction::UPGRADE_ANY_ITEM_IN_REST:
            return UpgradeUtils::CanMakeUpgrade(DataManager::GetNewestResId(), UpgradeTab::Invalid, false);
        case DailyQuestAction::PLAY_WQT_LEVEL:
            // The button alone is not enough: an event with exactly 0 time remaining is no longer
            // offered.
            return EventControler::IsShowEventBtn() && APIEventManager::GetTimeRemainingEvent() > 0;
        case DailyQuestAction::UPGRADE_ANY_ITEM_ANY_REST: {
            std::vector<int> restaurants;
            // The count must reach the quest's target: with 2 possible upgrades a quest for 3
            // stays out. The list is filled but not read here; GoUpgradeAnyItemAnyRest uses it to
            // pick a restaurant.
            return UpgradeUtils::CanMakeUpgradeItemCount(restaurants) >= row.score;
        }
        case DailyQuestAction::UPDATE_PLAYER_NAME:
            return ProfileManager::NeedShowChangeProfile2();
        // Actions without a case, such as WATCH_ADS or EARN_STARS, have no condition to meet.
        default:
            return true;
    }
}
