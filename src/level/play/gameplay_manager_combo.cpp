/*
 * Tracks a chain of quick serves, pays coins for it and drives the combo bar. At a serve,
 * HandleCombo lengthens the chain if the window is still open and otherwise starts again at 0,
 * then opens a new window. comboCountdown and continuousServedCount are the shared state, with -1
 * meaning that no chain is running. A window that runs out leads to EndComboChain, while a full
 * chain goes to FinishFullCombo and opens no further window.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "foundation/countdowns/countdown.h"
#include "foundation/countdowns/tween_tag.h"
#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/config/configs_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

// The fifth serve.
constexpr int kFullChain = 4;
// A window counts in tenths of a second.
constexpr float kTicksPerSecond = 10;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// Null where the table's own times hold.
const ComboTimeConfig* FindComboTimes(int restId) {
    // Endless play has its own switch and rows. A row listing the restaurant wins over the default
    // row; with neither, the result is null and the callers use the global times.
    const bool endless = GameplayManager::IsEndless;
    if (!(endless ? Global().enable_time_combo_per_rest_wqt : Global().enable_time_combo_per_rest)) return nullptr;
    const std::vector<ComboTimeConfig>& rows = endless ? Global().combo_time_config_wqt : Global().combo_time_config;
    const ComboTimeConfig* own =
        FindIf(rows, [&](const ComboTimeConfig& row) { return Contains(row.rest_ids, restId); });
    return own ? own : FindIf(rows, [](const ComboTimeConfig& row) { return row.is_default == 1; });
}

bool HasMetComboBooster() {
    return !APIManager::IsLevelDebugMode() && APIManager::Instance()->IsUnlockedBoost(BOOST_TYPE::COMBO) &&
           DataManager::GetDataModel().tutorial->GetInt("combo") == 1;
}

}  // namespace

float GameplayManager::GetTimeCombo(int restId) {
    if (APIManager::IsLevelDebugMode()) return 3;
    const ComboTimeConfig* times = FindComboTimes(restId);
    return times ? times->combo_time : Global().timeComboGamePlay;
}

float GameplayManager::GetTimeComboBoost(int restId) {
    const ComboTimeConfig* times = FindComboTimes(restId);
    return times ? times->combo_boost_time : Global().boostTimeComboGamePlay;
}

void GameplayManager::HandleCombo(Vec3 dishPosition) {
    if (!IsComboMode) return;
    // A full chain just finished may still have its one-second delay pending, which would blank
    // the bar and index of the chain starting now.
    StopCombo5Delay();
    if (comboCountdown->IsCountdowning()) {
        AdvanceCombo(dishPosition);
    } else {
        continuousServedCount = 0;
    }
    UI()->SetComboIndex(continuousServedCount);
    if (continuousServedCount >= kFullChain) return FinishFullCombo();

    const float seconds = IsUsingBoost_Combo ? GetTimeComboBoost(CurrentRestaurant) : GetTimeCombo(CurrentRestaurant);
    const int tenths = RoundToInt(DeveloperSeam::OverrideOr(CHEAT_TAG::COMBO_TIME, seconds) * kTicksPerSecond);
    OpenComboWindow(tenths, static_cast<float>(tenths));
    if (IsUsingBoost_Combo && HasMetComboBooster()) {
        Tween::Delay(0.2f, [] { TutorialManager::OnComboUnlocked(); }).SetTag(TWEEN_TAG::GAMEPLAY);
    }
    // Has to follow OpenComboWindow, whose Start sets the tag to GAMEPLAY.
    if (TutorialManager::PauseCombo) comboCountdown->SetTag(COUNTDOWN_TAG::COMBO_PAUSE);
}

void GameplayManager::AdvanceCombo(Vec3 dishPosition) {
    comboCountdown->Stop();
    ++continuousServedCount;
    GetCurrentCombo();
    const int servesToCombo = ConfigsManager::Instance()->Main()._ServeTimesToCombo;
    // With _ServeTimesToCombo at 2, a count of 2 gives effect number 1.
    UI()->PlayEffectComboOnBubble(continuousServedCount - servesToCombo + 1, dishPosition);
    if (continuousServedCount != kFullChain) return;
    ++ComboMaxNumber;
    ++Combo5Count;
}

void GameplayManager::GetCurrentCombo() {
    const int coins = ConfigsManager::Instance()->GetComboAddingCoin(continuousServedCount);
    // A count that earns no coins is left out of ComboNumber too.
    if (coins < 1) return;
    CoinByCombo += coins;
    ++ComboNumber;
    OnAddCoin(coins);
    if (!IsMode(MODE_GAMEPLAY::SERVED_FOOD)) UpdateProcessBarText();
}

void GameplayManager::FinishFullCombo() {
    // The count drops at once, though the bar stays full for a second. AdvanceCombo has already
    // stopped the window, so the next serve starts a new chain at 0.
    continuousServedCount = -1;
    UI()->SetComboFill(1);
    combo5Delay = Tween::Delay(1, [] {
        UI()->SetComboFill(0);
        UI()->SetComboIndex(-1);
    });
}

void GameplayManager::StopCombo5Delay() {
    combo5Delay.Kill();
}

// The full length is passed apart from the ticks left because a converted window can open with the
// bar partly filled.
void GameplayManager::OpenComboWindow(int tenths, float tenthsOfFullBar) {
    if (tenths <= 0) return EndComboChain();
    const auto showLeft = [=](int left) { UI()->SetComboFill(static_cast<float>(left) / tenthsOfFullBar); };
    comboCountdown->Start(COUNTDOWN_TAG::GAMEPLAY, tenths, 0, -1, 1 / kTicksPerSecond, showLeft,
                          Bind(&GameplayManager::EndComboChain));
}

void GameplayManager::EndComboChain() {
    continuousServedCount = -1;
    UI()->SetComboIndex(-1);
}

void GameplayManager::CheckAndForceCompleteCombo() {
    if (!IsComboMode || !comboCountdown->IsCountdowning()) return;
    comboCountdown->Stop();
    EndComboChain();
    UI()->SetComboFill(0);
}

// Keeps the share of the window left, not the seconds. With a normal time of 3 seconds and 15
// ticks left, the share is 15 / 10 / 3 = 0.5; a boosted time of 5 seconds then gives 25 ticks
// against a full bar of 50. The chain count is untouched.
void GameplayManager::ConvertComboToBoostFromPause() {
    if (!comboCountdown->IsCountdowning()) return;
    const float shareLeft =
        static_cast<float>(comboCountdown->Current) / kTicksPerSecond / GetTimeCombo(CurrentRestaurant);
    const float boosted = GetTimeComboBoost(CurrentRestaurant);
    comboCountdown->Stop();
    OpenComboWindow(RoundToInt(shareLeft * boosted * kTicksPerSecond), boosted * kTicksPerSecond);
}

}  // namespace Gameplay
