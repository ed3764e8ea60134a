/*
 * CanAutoPopup wraps the next link of the popup chain in an action that checks the switch, the
 * unlock and the days away. If the player was away long enough it opens a gift box, which gets the
 * next link as its claim callback; otherwise it calls the next link directly. The check itself
 * records the visit, so it both reads and moves the date that it compares with.
 */
#include "ui/welcome_back/welcome_back_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

// Stores today's visit, and gives the days since the midnight that began the last one.
std::optional<double> RecordVisit() {
    DataCommon& common = *DataManager::GetDataModel().common;
    const DateTime now = WelcomeBackManager::Now();
    // Read before today's date overwrites it, as the difference is taken from the old value.
    const std::string lastVisit = common.GetString(WelcomeBackManager::KeyTime);
    const std::string today = DateTimeUtils::ToShortDateStringExact(now);
    if (lastVisit != today) common.SetString(WelcomeBackManager::KeyTime, today);
    DateTime lastDay;
    // A first visit has no readable date: today is stored, but there is no span to measure and so
    // no gift.
    if (!DateTimeUtils::TryParseExactShortDateFormat(lastVisit, lastDay)) return std::nullopt;
    // The stored date has no time of day, so the result has a fraction: a visit stored on the 1st
    // and a check on the 4th at 18:00 give 3.75 days. A second check on the same day gives less
    // than 1.
    return (now - lastDay).TotalDays();
}

void OpenGift(const std::vector<GameRewardItem>& rewards, const Action& nextAction) {
    const Ref<GameRewardController> box = UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From({0, 1}, 0.5f),
        .gameReward = {rewards},
        .onClaimCb = nextAction,
        .autoPlay = true,
        .analyticDatas = {{"change_type", "WELCOME_BACK"}, {"location", "MAP"}},
    });
    if (!box) return;
    box->ShowWelcomeBackUi();
    box->SetTexTitle("welcome_back_giftbox_title");
}

}  // namespace

DateTime WelcomeBackManager::Now() {
    return TimeUtils::GetStableLocalTime();
}

Action WelcomeBackManager::CanAutoPopup(const Action& nextAction) {
    // The link is captured by copy because the action outlives this call. The conditions are read
    // when the action runs, not when the chain is built.
    return [nextAction] {
        const TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
        const bool isOn = TimeUtils::useServerTime && global.enable_welcome_back != 0 &&
                          GameUtils::IsFeatureUnlocked(global.welcome_back_unlock);
        // While the feature is off no visit is recorded, so the stored date stays as it was.
        const std::optional<double> daysAway = isOn ? RecordVisit() : std::nullopt;
        if (daysAway && *daysAway >= global.welcome_back_days) {
            OpenGift(global.welcome_back_reward, nextAction);
        } else {
            nextAction();
        }
    };
}
