/*
 * Decides when the rating, upgrade and starter pack prompts are due, and opens the map's message
 * boxes and level goals. The decisions compare flags in the tutorial store with limits in the
 * global table, so that table must be loaded before they are asked. Asking and recording are
 * separate steps: `CountLevelRate` and `CountShowUpgradePopup` write what the next check will
 * read. The remaining methods either move the map or go through the popup helpers.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "level/play/gameplay_manager.h"
#include "platform/device.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_pages_view.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;

namespace {

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}
DataManagerBase& Flags() {
    return *DataManager::GetDataModel().tutorial;
}
const std::string& AppVersion() {
    return platform::Device::Get().Info().appVersion;
}

// The number is the gate's place in `showUpgradePopup`, as in "upg_count_0". Reordering that table
// would tie saved flags to other gates.
std::string UpgradePopupKey(int index) {
    return Format("upg_count_{}", index);
}

bool IsJustPast(const LevelConfigure& gate) {
    return gate.RestID == GameplayManager::CurrentRestaurant &&
           gate.NumLevel == DataManager::GetRestaurantLevels(gate.RestID);
}

}  // namespace

bool APIItemMapSupport::CanShowRatePopup() {
    if (Flags().GetInt("tut_rate") == 0) return false;
    // A new app version starts the counts afresh, so this check can write to the save. It happens
    // only after the tutorial flag is set.
    if (Flags().GetString("rate_ver") != AppVersion()) {
        Flags().SetString("rate_ver", AppVersion());
        Flags().SetInt("rate_click_c", 0);
        Flags().SetInt("time_show_rate", 1);
        Flags().SetInt("count_show_rate", 0);
    }
    const std::vector<int>& levelsBetween = Global().countLvRate;
    // The list must not be empty, or the upper bound of the clamp below would be -1.
    if (Flags().GetInt("rate_click_c") >= Global().max_rate_click_in_version || levelsBetween.empty()) return false;
    // Past the end, the last entry keeps applying. With 3, 5, 10 in the list, a value of 1 asks
    // for 5 counted levels, and 2 or more asks for 10.
    const int timesShown = Clamp(Flags().GetInt("time_show_rate"), 0, Count(levelsBetween) - 1);
    return Flags().GetInt("count_show_rate") >= levelsBetween[timesShown];
}

bool APIItemMapSupport::CanShowRatePopup2() {
    // The unlock test comes first, so the per-version reset in `CanShowRatePopup` does not run
    // before the feature is open.
    return GameUtils::IsFeatureUnlocked(Global().lvl_rate) && CanShowRatePopup();
}

bool APIItemMapSupport::IsShowTutRate() {
    return Flags().GetInt("tut_rate") == 1;
}

// The common store's version, not the one the star window keeps: showing the star window does not stop the count.
bool APIItemMapSupport::IsRate() {
    return Flags().GetInt("is_rate") == 1 && DataManager::GetDataModel().common->GetString("rate_ver") == AppVersion();
}

void APIItemMapSupport::CountLevelRate() {
    // `CanShowRatePopup` compares this count with the table and sets it back to 0 on a new
    // version.
    Flags().SetInt("count_show_rate", Flags().GetInt("count_show_rate") + 1);
}

bool APIItemMapSupport::CheckShowPopupUpgrade() {
    countShowUpgrade = 0;
    for (int index = 0; index < Count(Global().showUpgradePopup); ++index) {
        const LevelConfigure& gate = Global().showUpgradePopup[index];
        if (Flags().GetInt(UpgradePopupKey(index)) != 0 || !IsJustPast(gate)) continue;
        // The saved stage must equal the gate's class exactly, and a fully upgraded restaurant has
        // nothing left to suggest. A gate that fails is skipped without being marked, so it can
        // still match later.
        if (gate.Class != DataManager::GetLevelStage(gate.RestID, gate.NumLevel) ||
            GameUtils::IsFullUpgrade(gate.RestID))
            continue;
        // Remembered for `CountShowUpgradePopup`, which takes no argument.
        countShowUpgrade = index;
        return true;
    }
    return false;
}

void APIItemMapSupport::CountShowUpgradePopup() {
    // Call this only after `CheckShowPopupUpgrade` returned true and before it is asked again.
    // After a false answer the index is 0, and the first gate would be marked as shown.
    Flags().SetInt(UpgradePopupKey(countShowUpgrade), 1);
}

bool APIItemMapSupport::CheckShowStarterPack() {
    // The pointer test must stay ahead of `IsJustPast`, which needs the gate itself.
    return Flags().GetInt("tut_sttpack") != 1 && Global().showStarterPack && IsJustPast(*Global().showStarterPack);
}

void APIItemMapSupport::OpenLevelGoal(int restId, int level) {
    if (RestCanPlayNow(restId)) {
        // The map has to be on the right restaurant before the level list scrolls to the level and
        // opens its goal.
        if (restId != GameplayManager::CurrentRestaurant) MapPagesView::Instance()->SrollToPageWorldMap(restId, true);
        UISelectLevel::Instance()->ScrollToIndexAndOpenGoal(level);
        return;
    }
    // The restaurant can't be played yet, so the player is taken to its entry in the navigation
    // window. That window is addressed by position, not by id.
    const int position = GetIndexResById(restId);
    const auto navigation = PopupManager::Open<UINavigation>(UIConstants::UINavigation);
    if (!navigation) return;
    navigation->ScrollToIndex(position, false);
    // The download is asked for from the window's show callback, not while it is still being
    // opened.
    navigation->onShowCallBack = [navigation, position] { navigation->Download(position, true); };
}

void APIItemMapSupport::ShowPopupWarring() {
    UIUtils::ShowMsgBox({.title = "title_collect_key", .message = "collect_keys_to_unlock", .yesText = "OK"});
}

void APIItemMapSupport::ShowPopupPlayMiniGame(int restId) {
    // Runs when the player chooses OK, long after this method returned, so the id is captured by
    // value. Whether the restaurant can be played is tested at that point; if not, the map stays
    // where it is.
    const auto goThere = [restId] {
        if (const auto navigation = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UINavigation))
            navigation->OnClickBtnClose();
        const auto map = MapPagesView::Instance();
        if (map && RestCanPlayNow(restId)) map->SrollToPageWorldMap(restId, false);
    };
    UIUtils::ShowMsgBox({.title = "title_warring_minigame",
                         .message = "collect_minigame_to_unlock",
                         .yesText = "OK",
                         .chooseYes = goThere});
}

void APIItemMapSupport::ShowPopupWait() {
    UIUtils::ShowMsgBox(
        {.title = "title_download_pause", .message = "wait_download_finish_previous_res", .yesText = "OK"});
}

void APIItemMapSupport::ShowMessage(const std::string& text) {
    UIUtils::ShowMsgBox({.message = text, .yesText = "OK"});
}
