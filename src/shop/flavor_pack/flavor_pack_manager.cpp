/*
 * Decides when the flavor pack may be sold or pop up by itself, from three saved values: bought,
 * start time and last day shown. CanAutoPopup writes the start time at the first pop-up, and from
 * then on GetTimeRemaining and CanShowBtn count down from it. OnBuy ends the offer whatever time
 * is left.
 */
#include "shop/flavor_pack/flavor_pack_manager.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "shop/flavor_pack/table_flavor_pack.h"
#include "shop/flavor_pack/ui_flavor_pack.h"
#include "ui/popups/popup_manager.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const FlavorPackData& Pack() {
    return GameConfigManager::Instance()->tableFlavorPack->data;
}

}  // namespace

bool FlavorPackManager::IsUnlocked() {
    return GameUtils::IsFeatureUnlocked(Pack().unlock_at);
}

bool FlavorPackManager::IsAvailableForPurchase() {
    return IsUnlocked() && Common().GetInt(KEY_BUY) != 1 && !GameUtils::IsPurchasePlayer();
}

double FlavorPackManager::GetTimeRemaining() {
    DateTime start;
    if (!DateTimeUtils::TryParseExactFormat(Common().GetString(KEY_TIME), start)) return 0;
    // With a start 1000 seconds ago and a count_down of 3600, 2600 is left. Anything below the int
    // range becomes 0, as CanShowBtn casts the result to int.
    const double left = (start.AddSeconds(Pack().count_down) - DateTime::Now()).TotalSeconds();
    return left < -2147483648.0 ? 0 : left;
}

bool FlavorPackManager::CanShowBtn(int& secondsLeft) {
    secondsLeft = 0;
    if (!IsAvailableForPurchase()) return false;
    secondsLeft = static_cast<int>(GetTimeRemaining());
    return secondsLeft > 0;
}

void FlavorPackManager::OnBuy() {
    Common().SetInt(KEY_BUY, 1);
}

// Builds a step for a chain of pop-ups; nothing is checked until it runs. Each path either calls
// nextAction at once or hands it to the window, so the chain is not dropped here.
Action FlavorPackManager::CanAutoPopup(const Action& nextAction) {
    return [nextAction] {
        if (!IsAvailableForPurchase()) return nextAction();
        const std::string today = DateTimeUtils::ToShortDateStringExact(DateTime::Now());
        const std::string start = Common().GetString(KEY_TIME);
        if (start.empty()) {
            // The start is saved before the window opens, since the window's countdown reads it
            // through GetTimeRemaining.
            Common().SetString(KEY_TIME, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
        } else {
            // A start that cannot be read is a pack that is over, not one that pops at every visit.
            DateTime begun;
            if (!DateTimeUtils::TryParseExactFormat(start, begun)) return nextAction();
            const bool over = (DateTime::Now() - begun.AddSeconds(Pack().count_down)).TotalSeconds() > 0;
            if (over || Common().GetString(KEY_SHOWED_DAY) == today) return nextAction();
        }
        Common().SetString(KEY_SHOWED_DAY, today);
        PopupManager::Instance()->OpenPopupWindows(
            UIConstants::UIFlavorPack,
            [](Ref<UIPopWindows> window) {
                if (const auto pack = window.As<UIFlavorPack>()) pack->SetOpenType(POPUP_SHOW_TYPE::AUTO_POP);
            },
            {}, {}, nextAction);
    };
}
