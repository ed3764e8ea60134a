/*
 * Carries out the one action that a notification has left in currentDict: a gift, the mail box or
 * a support conversation. nextStep is the rest of the caller's chain; CheckOneSignalCustomAction
 * runs it at once when there is nothing to do, and otherwise passes it to whatever it opens. The
 * helpers follow the same rule, so a new action has to hand nextStep on as well, or the chain
 * stops there.
 */
#include "app/map/menu_map.h"
#include "app/map/world_map_ui_controller.h"
#include "server/api/api_result_base.h"
#include "support/ai_help_service_manager.h"
#include "ui/analytics/currency_change_location.h"
#include "ui/analytics/event_name.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/notifications/one_signal_custom_action.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

std::vector<GameRewardItem> ReadRewards(const std::string& data) {
    try {
        return ParseJson<std::vector<GameRewardItem>>(data);
    } catch (const JsonError&) {
        // Unreadable data counts as no reward, so OpenGift moves on instead of failing.
        return {};
    }
}

std::string OptionalText(const Json& dict, std::string_view key) {
    return dict.Has(key) ? JsonText(dict[key]) : std::string();
}

void OpenGift(const std::string& data, const std::string& msgText1, const std::string& msgText2, Action nextStep) {
    const std::vector<GameRewardItem> rewards = ReadRewards(data);
    if (rewards.empty()) return nextStep();
    const auto box = UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From({0, 1}, 0.5f),
        .gameReward = {rewards},
        .onClaimCb = nextStep,
        .autoPlay = true,
        .analyticDatas = {{"change_type", EnumName(EVENT_NAME::NOTIFICATION_CLAIM_REWARD)},
                          {"location", EnumName(CURRENCY_CHANGE_LOCATION::MAP)}},
    });
    if (box) box->SetActiveMsgText(msgText1, msgText2);
}

void OpenMailBox(Action nextStep) {
    const auto map = WorldMapUIController::Instance();
    // Without the map or its menu there is no mail handler to call, so the step is skipped.
    if (!map || !map->menuMap) return nextStep();
    map->menuMap->OnClickBtnEmail(nextStep);
}

void OpenSupport(Action nextStep) {
    // Taken away as it runs, or every later visit to support would run the map's chain again.
    AIHelpServiceManager::onCloseAiHelpCallBack = [nextStep] {
        AIHelpServiceManager::onCloseAiHelpCallBack = nullptr;
        nextStep();
    };
    AIHelpServiceManager::ShowConversationWithConfig();
}

}  // namespace

void OneSignalCustomAction::CheckOneSignalCustomAction(Action nextStep) {
    // Both keys are required for every action, even though only the gift reads the data.
    if (!currentDict.Has("action") || !currentDict.Has("data")) {
        currentDict = nullptr;
        return nextStep();
    }
    // Copied out because currentDict is emptied before the action runs.
    const std::string action = JsonText(currentDict["action"]);
    const std::string data = JsonText(currentDict["data"]);
    if (action.empty() || data.empty()) return nextStep();
    const std::string msgText1 = OptionalText(currentDict, "msg_text1");
    const std::string msgText2 = OptionalText(currentDict, "msg_text2");
    // Forgotten first, so that a chain that starts over from within cannot hand out the gift twice.
    currentDict = nullptr;
    if (action == ONESIGNAL_ACTION::REWARD) return OpenGift(data, msgText1, msgText2, nextStep);
    if (action == ONESIGNAL_ACTION::OPEN_MAIL_BOX) return OpenMailBox(nextStep);
    if (action == ONESIGNAL_ACTION::OPEN_AI_HELP) return OpenSupport(nextStep);
    // An unknown action is simply dropped, as currentDict has already been emptied.
    nextStep();
}
