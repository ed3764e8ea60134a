/*
 * Keeps the state of the tour and turns server replies, won levels and watched adverts into
 * changes of it. A get-all reply is sorted and stored as the tour, which starts the loading of the
 * level file; the reward steps are fetched next and bound to the sorted restaurants, so the tour
 * must be stored before they are applied. A win raises the stage of a level and the star total,
 * and the claim methods compare that total with the steps. Stars, claims and advert counts live in
 * the saved progress store, while the tour and its steps live in static members until they are
 * replaced or cleared.
 */
#include "world_tour/tour/world_tour_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/boost_type.h"
#include "data/records/data_world_tour.h"
#include "data/records/data_world_tour_progress.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/notifications/device_notification.h"
#include "world_tour/screens/world_tour_button.h"
#include "world_tour/tour/world_tour_requests.h"
#include "world_tour/tour/world_tour_user_data_manager.h"

using Gameplay::GameplayManager;

namespace {

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

DataWorldTourProgress& Progress() {
    return *DataManager::GetDataModel().dataWorldTourProgress;
}

}  // namespace

bool WorldTourManager::IsUnLock() {
    return GameUtils::IsFeatureUnlocked(Global().unlockWorldTour);
}

bool WorldTourManager::HasAllData() {
    return worldTourData.has_value() && listWorldTourRewardData.has_value();
}

// The pointer leads into worldTourData, so it holds only until a new reply replaces the tour or
// ClearEvent drops it; code that waits for a reply must ask again.
const WorldTourEventData* WorldTourManager::event_data() {
    return worldTourData ? worldTourData->GetEventData() : nullptr;
}

int64_t WorldTourManager::GetTimeRemain() {
    const WorldTourEventData* event = event_data();
    if (!event || event->time_to.empty()) return -1;
    DateTime end;
    if (!DateTimeUtils::TryParseExactFormat(event->time_to, end)) return std::numeric_limits<int32_t>::min();
    // The cast drops the fraction, so with 0.9 seconds left this gives 0 and IsFinished already
    // reports the end.
    return static_cast<int64_t>((end - TimeUtils::GetStableServerTime()).TotalSeconds());
}

bool WorldTourManager::IsFinished() {
    return !event_data() || GetTimeRemain() < 1;
}

void WorldTourManager::ShowFinishedPopup() {
    UIUtils::ShowMsgBox({.title = "Event/world_tour_finished_notice_title",
                         .message = "Event/world_tour_finished_notice_content",
                         .yesText = "OK"});
}

void WorldTourManager::ShowPopupPlayToUnLock(const Action& chooseOkCallBack) {
    const std::optional<LevelConfigure>& gate = Global().unlockWorldTour;
    // With no gate configured, a default LevelConfigure fills the message instead of an empty
    // optional being read.
    const LevelConfigure unlock = gate.value_or(LevelConfigure());
    UIUtils::ShowMsgBox({.title = "event_wt_unlock_title",
                         .message = "event_wt_unlock_content",
                         .yesText = "event_wt_unlock_button",
                         .msgI18n_params = {{"LEVEL", unlock.NumLevel},
                                            {"REST_NAME", APIItemMapSupport::GetNameRestI18(unlock.RestID)}},
                         .chooseYes = chooseOkCallBack});
}

bool WorldTourManager::IsUseNewLiveSystem() {
    return Global().world_tour_new_live_system == 1;
}

bool WorldTourManager::CanShowHelp() {
    // Help stays available while at least one of the two lesson marks is missing, and goes away
    // once both are 1.
    return event_data() && GetTimeRemain() > 0 && (!IsShowTut() || !IsShowTutIntro());
}

bool WorldTourManager::IsShowTut(int /*eventId*/) {
    return DataManager::GetDataModel().tutorial->GetInt("world_tour") == 1;
}

// The introduction plays until the map's tour lesson that follows it is finished; that lesson marks what IsShowTut
// reads.
void WorldTourManager::SetShowTut(int /*eventId*/) {
    Progress().SetInt("world_tour", 1);
}

bool WorldTourManager::IsShowTutIntro() {
    return Progress().GetInt("intro") == 1;
}

void WorldTourManager::SetShowTutIntro() {
    Progress().SetInt("intro", 1);
}

// One callback is held at a time, so a later call replaces the earlier one. It is not dropped
// after an answer, and each further reply calls it again.
void WorldTourManager::FetchEvent(const Callback<const WorldTourData*>& onLoaded) {
    onEventLoaded = onLoaded;
}

void WorldTourManager::FetchNewEvent() {}

void WorldTourManager::OnFetchEventResult(const std::shared_ptr<APIResultBase>& reply) {
    const auto result = std::dynamic_pointer_cast<APIWorldTourGetAllResult>(reply);
    // A copy, so that a callback which calls FetchEvent can replace the kept one without
    // destroying the one that is running.
    const Callback<const WorldTourData*> onLoaded = onEventLoaded;
    if (!result || !result->IsSucessRequest()) {
        if (onLoaded) onLoaded(nullptr);
        return;
    }
    // A reply that succeeds without a tour leaves the earlier tour in place, and that one is then
    // handed to the callback.
    if (result->config) {
        WorldTourData config = *result->config;
        if (config.rest_data) {
            // The order matters later: ApplyRewardConfig pairs restaurants with steps by position,
            // and GetNewestRestCanPlay walks from the back to meet the latest restaurant first.
            // The stable sort keeps the received order for equal indexes.
            std::stable_sort(
                config.rest_data->begin(), config.rest_data->end(),
                [](const WorldTourResData& a, const WorldTourResData& b) { return a.unlock_index < b.unlock_index; });
        }
        if (config.event_data) WorldTourUserDataManager::GetUserData(config.event_data->id);
        // Must come before LoadWorldTourData, which finds the file's address and version through
        // event_data().
        worldTourData = std::move(config);
        LoadWorldTourData();
    }
    FetchRewardConfig();
    // The answer is not chained to the reward reply, so HasAllData may still be false when the
    // callback runs.
    if (onLoaded) onLoaded(worldTourData ? &*worldTourData : nullptr);
}

void WorldTourManager::FetchRewardConfig(const Callback<const std::vector<WorldTourRewardData>*>& onLoaded) {
    APIHandler::SendPost(
        APIWorldTourGetReward(),
        [onLoaded](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = std::dynamic_pointer_cast<APIWorldTourGetRewardResult>(reply);
            if (!result || !result->IsSucessRequest()) {
                if (onLoaded) onLoaded(nullptr);
                return;
            }
            // The callback runs before the steps are applied, so it sees them as received: no
            // restaurant ids bound and no hearts changed. Its pointer leads into the reply, not
            // into listWorldTourRewardData.
            if (onLoaded) onLoaded(result->config ? &*result->config : nullptr);
            if (result->config) {
                ApplyRewardConfig(*result->config);
            } else {
                // A successful reply without steps clears the old ones, while a failed request
                // leaves them as they were.
                listWorldTourRewardData.reset();
            }
        },
        [onLoaded](int64_t, const std::string&) {
            if (onLoaded) onLoaded(nullptr);
        });
}

void WorldTourManager::ApplyRewardConfig(std::vector<WorldTourRewardData> list) {
    listWorldTourRewardData = std::move(list);
    std::vector<WorldTourRewardData>& steps = *listWorldTourRewardData;
    // The list is already stored here. Without tour restaurants it stays as received, since there
    // is nothing to bind it to.
    if (!worldTourData || !worldTourData->rest_data || steps.empty()) return;
    std::vector<WorldTourResData>& rests = *worldTourData->rest_data;
    if (rests.empty()) return;

    size_t step = 0;
    // Pairs the nth restaurant with the nth step that opens one. With steps at 0, 3, 6 and 10
    // stars, of which those at 3 and 10 open a restaurant, the first restaurant needs 3 stars and
    // the second 10; a third keeps the value it came with.
    for (WorldTourResData& rest : rests) {
        while (step < steps.size() && steps[step].is_reward_rest != 1) ++step;
        if (step >= steps.size()) break;
        rest.require_star = steps[step++].star;
    }

    const bool tourLives = IsUseNewLiveSystem();
    size_t restIndex = 0;
    for (WorldTourRewardData& entry : steps) {
        // With the tour's own lives in use, a heart reward has to pay out as a tour heart. Only
        // the first heart item of a step is changed.
        if (tourLives) {
            const auto heart = std::find_if(entry.reward.begin(), entry.reward.end(),
                                            [](const GameRewardItem& item) { return item.type == REWARD_TYPE::HEART; });
            if (heart != entry.reward.end()) heart->type = REWARD_TYPE::WORLD_TOUR_UNLIMIT_HEART;
        }
        if (entry.is_reward_rest != 1) continue;
        // The index is capped, so surplus steps bind to the last restaurant: with two restaurants
        // and four such steps the indexes are 0, 1, 1 and 1.
        const WorldTourResData& bound = rests[std::min(restIndex, rests.size() - 1)];
        entry.reward_rest_id = bound.rest_id;
        const auto restaurant = std::find_if(entry.reward.begin(), entry.reward.end(), [](const GameRewardItem& item) {
            return item.type == REWARD_TYPE::RESTAURANT;
        });
        if (restaurant != entry.reward.end()) restaurant->resId = bound.rest_id;
        ++restIndex;
    }
    // The reply can arrive while no map is shown, hence both checks before the button is redrawn.
    if (const Ref<MapHudView> hud = MapHudView::Instance()) {
        if (hud->worldTourButton) hud->worldTourButton->UpdateButtonUi();
    }
}

void WorldTourManager::SetPlayWorldTour() {
    isPlaying = true;
}

bool WorldTourManager::IsPlayWorldTour() {
    return isPlaying;
}

void WorldTourManager::ResetVariables() {
    isPlaying = false;
}

int WorldTourManager::TotalStars() {
    return Progress().TotalStars();
}

// Booked in the frame of the win, before the win screen shows anything.
void WorldTourManager::OnGameWin() {
    if (!isPlaying) return;
    DataWorldTour& stages = *DataManager::GetDataModel().dataWorldTour;
    const int stage = stages.GetLevelStage(currentRest, worldTourLvl);
    // Stages run up to 3, so a level gives at most three stars in total. A win at stage 2 stores 3
    // and adds a star; a further win at stage 3 changes neither number, which keeps replays from
    // earning stars.
    if (stage <= 2) {
        stages.SetLevelStage(currentRest, worldTourLvl, stage + 1);
        Progress().SetTotalStars(Progress().TotalStars() + 1);
    }
    playAnimCollectStar = true;
}

// Both indexes are 0 when nothing is found, so callers must go by the null result. The returned
// pointer is valid until the list is replaced.
const WorldTourRewardData* WorldTourManager::FindRewardData(int& prevIdx, int& currentIdx) {
    prevIdx = 0;
    currentIdx = 0;
    if (!listWorldTourRewardData) return nullptr;
    const int stars = TotalStars();
    const std::vector<WorldTourRewardData>& steps = *listWorldTourRewardData;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        // With 7 stars, steps at 0, 3, 6 and 10, and a claim index of 1, index 0 is skipped for
        // its zero stars and index 1 as claimed, so index 2 is returned with 1 as the previous
        // one.
        if (steps[i].star == 0 || steps[i].star > stars || IsClaimIndex(i)) continue;
        currentIdx = i;
        prevIdx = std::max(i - 1, 0);
        return &steps[i];
    }
    return nullptr;
}

// Searches from the top for the highest step both reached and claimed. With 7 stars, steps at 0,
// 3, 6 and 10, and a claim index of 1, it passes 3 (not reached) and 2 (not claimed) and gives 1.
int WorldTourManager::FindProgressIndex() {
    if (!listWorldTourRewardData) return 0;
    const int stars = TotalStars();
    const std::vector<WorldTourRewardData>& steps = *listWorldTourRewardData;
    for (int i = static_cast<int>(steps.size()) - 1; i >= 1; --i) {
        if (steps[i].star <= stars && IsClaimIndex(i)) return i;
    }
    return 0;
}

// One number stands for all claims: every index up to it counts as claimed. Steps must therefore
// be claimed in rising order, since storing 3 also marks 1 and 2.
bool WorldTourManager::IsClaimIndex(int idx) {
    return Progress().GetInt("claim_idx") >= idx;
}

void WorldTourManager::SetClaimIndex(int idx) {
    Progress().SetInt("claim_idx", idx);
}

bool WorldTourManager::CanWatchAdsHeart() {
    const std::string watched = Progress().GetString("time_watch");
    DateTime when;
    // Without a readable time of the last advert the count is not consulted at all.
    if (watched.empty() || !DateTimeUtils::TryParseExactFormat(watched, when)) return true;
    if (when.Date() == DateTime::Today()) {
        return Progress().GetInt("watch_ads_c") < Global().world_tour_max_watch_ads_per_day;
    }
    // This query also writes: on a new day it clears the old count, because OnWatchAdsHeartSuccess
    // only adds to what is stored. After 3 adverts yesterday, the count becomes 0 here and 1 after
    // today's first.
    if (Progress().GetInt("watch_ads_c") > 0) Progress().SetInt("watch_ads_c", 0);
    return true;
}

// Adds without looking at the date, so on a new day CanWatchAdsHeart has to run first, or the
// earlier day's count goes on growing.
void WorldTourManager::OnWatchAdsHeartSuccess() {
    Progress().SetInt("watch_ads_c", Progress().GetInt("watch_ads_c", 0) + 1);
    Progress().SetString("time_watch", DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}

std::string WorldTourManager::GetLevelTrackingFormat() {
    return GameAnalyticManager::GetLevelFormat(currentRest, currentTier, worldTourLvl);
}

Json WorldTourManager::LevelResultHead(int idRes, int tier) {
    // The warning counters are read from the level's manager and are reported as 0 once it is
    // gone.
    const Ref<GameplayManager> play = GameplayManager::Instance();
    return {
        {"level", Format("{}_{}_{}", idRes, tier, GameAnalyticManager::GetLevelFormat(GameplayManager::CurrentLevel))},
        {"flash_fry", GameAnalyticManager::GetBoostUsing(BOOST_TYPE::FLASH_FRY)},
        {"double_coin", GameAnalyticManager::GetBoostUsing(BOOST_TYPE::MONEY_MAKER)},
        {"teflon", GameAnalyticManager::GetBoostUsing(BOOST_TYPE::TEFLON)},
        {"happy_hour", GameAnalyticManager::GetBoostUsing(BOOST_TYPE::HAPPY_HOUR)},
        {"lollipop", GameAnalyticManager::GetBoostUsing(BOOST_TYPE::LOLLIPOP)},
        {"groceries", GameAnalyticManager::GetBoostUsing(BOOST_TYPE::GROCERIES)},
        {"needmoretime_count", play ? play->WarningPopupShowTimesIndex_NMT : 0},
        {"needmorecus_count", play ? play->WarningPopupShowTimesIndex_NMC : 0},
        {"needmore_secondchance", play ? play->WarningPopupShowTimesIndex_NSC : 0}};
}

void WorldTourManager::AddLevelResultTail(Json& parameters) {
    parameters["rest_coin"] = DataManager::GetRestaurantCoins(currentRest);
    parameters["upgrade_made"] = GameUtils::UpgradeMadeCount(currentRest);
    parameters["upgrade_able"] = GameUtils::GetUpgradeableCount(currentRest);
    parameters[worldtour_lvl] = GetLevelTrackingFormat();
}

void WorldTourManager::TrackingLevelStart() {
    // Two positions are reported: the restaurant's own level and class as played, and the tour's
    // restaurant, tier and level number. They differ because a tour level borrows one of the
    // restaurant's levels.
    const int rest = GameplayManager::CurrentRestaurant;
    const Ref<GameplayManager> level = GameplayManager::Instance();
    const auto uses = [&level](bool GameplayManager::* flag) { return level && (*level).*flag ? 1 : 0; };
    const std::shared_ptr<const Gameplay::GameplayDataRow> row =
        APIItemMapSupport::GetGamePlayDataRow(rest, GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
    GameAnalyticManager::TrackEvent(
        "WorldTour_GamePlayStart",
        {{"current_lvl",
          GameAnalyticManager::GetLevelFormat(rest, GameplayManager::CurrentClass, GameplayManager::CurrentLevel)},
         {worldtour_lvl, GetLevelTrackingFormat()},
         {"teflon", uses(&GameplayManager::IsUsingBoost_Teflon)},
         {"money_maker", uses(&GameplayManager::IsUsingBoost_MoneyMaker)},
         {"flash_fry", uses(&GameplayManager::IsUsingBoost_FlashFry)},
         {"rest_coin", DataManager::GetRestaurantCoins(currentRest)},
         {"target_value ", row ? row->winScore : 0},
         {"target_type", row ? row->isFinish : 0}});
}

void WorldTourManager::CheckPushNoti() {
    if (!IsUnLock()) return;
    const int64_t remaining = GetTimeRemain();
    // A missing event also stops here, as its remaining time is -1. Players without a star get no
    // reminder.
    if (remaining < 1 || TotalStars() < 1) return;
    for (const int offset : Global().eventWorldTourPushNoti) {
        // Each offset counts seconds back from the end. With 7200 seconds left, an offset of 3600
        // gives a notification in 3600 seconds, while one of 10800 has already passed and is
        // skipped.
        const int64_t seconds = remaining - offset;
        if (seconds <= 0) continue;
        DeviceNotification::SendNotification(static_cast<double>(seconds),
                                             I18nExtension::GetTextI18n("event_world_tour_push_noti"), "",
                                             LocalNotificationEnum::Event_World_Tour);
    }
}

// Clears what belongs to the loaded event. The callback kept by FetchEvent, the chosen restaurant
// and level, and the saved stars and claims stay.
void WorldTourManager::ClearEvent() {
    worldTourData.reset();
    listWorldTourRewardData.reset();
    worldTourFileData.reset();
    currentGamePlayDataRow.reset();
    isPlaying = false;
    playAnimCollectStar = false;
}
