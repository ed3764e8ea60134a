/*
 * Holds the level's state and works out its modes, goal, coin value and resets. ResetForSetup
 * clears the counters, then CalculateModes fills modeGameplays, which IsMode and the methods built
 * on it read. The current restaurant, level and stage have to be set before that, because the
 * replay check and the modes depend on them. Most of the state is static and so is shared by the
 * whole program, while the booster flags and continuation counts belong to the instance.
 */
#include "level/play/gameplay_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "foundation/countdowns/countdown.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/popups/gameplay_popup_base_controller.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {

using enum MODE_GAMEPLAY;

COMPONENT_FIELDS(GameplayManager);

void GameplayManager::Awake() {
    Base::Awake();
#if VELMORA_DEVELOPER_TOOLS
    DeveloperSeam::KeepLogsOn(node());
#endif
    // The countdowns are created together here, so code that runs after Awake can use them without
    // creating them first.
    for (Shared<Countdown>* countdown :
         {&timeCountdown, &comboCountdown, &happyHourBoostCountdown, &moneyMakerBoostCountdown, &flashFryBoostCountdown,
          &teflonBoostCountdown, &comboBoostCountdown, &helpingHandBoostCountdown}) {
        *countdown = Make<Countdown>(this);
    }
}

Ref<UIManager> GameplayManager::UI() {
    return UIManager::Instance();
}

bool GameplayManager::IsShowingGameplayPopup() {
    return GameplayPopupBaseController::Instance().Get() != nullptr;
}

void GameplayManager::SetStage(int stage) {
    CurrentClass = stage;
    // Stage 0 is endless and stage 1 is not.
    IsEndless = stage < 1;
}

bool GameplayManager::IsMode(MODE_GAMEPLAY mode) const {
    const auto found = modeGameplays.find(mode);
    // A missing entry is an error and not a false, so asking before CalculateModes has run shows
    // up at once.
    if (found == modeGameplays.end()) {
        throw ExceptionMan::GetException("IsMode not found (Maybe not calculated yet): " + EnumName(mode));
    }
    return found->second;
}

bool GameplayManager::IsMode_Coin_or_Like_or_ServedFood() const {
    return IsMode(COIN) || IsMode(SERVED_FOOD) || IsMode(LIKE);
}

void GameplayManager::CalculateModes() {
    // Endless play takes a fixed set of modes and needs no data row. A normal level reads its row
    // without a check, so the row must be selected before the set-up.
    if (IsEndless) {
        for (const MODE_GAMEPLAY mode : {TIME, LIKE, SERVED_FOOD, SERVED_CUSTOMERS, RUSH_HOUR})
            modeGameplays[mode] = false;
        for (const MODE_GAMEPLAY mode : {COIN, CUSTOMER_NO_LEAVES, NO_BURNT, NO_TRASH}) modeGameplays[mode] = true;
    } else {
        const int code = GameplayDataManager::Instance()->GetCurrentGamePlayDataRow()->isFinish;
        for (const MODE_GAMEPLAY mode : EnumValues<MODE_GAMEPLAY>()) {
            modeGameplays[mode] = ConfigsManager::Instance()->IsGamePlayMode(mode, code);
        }
    }
    if (DeveloperSeam::LogsGameModes()) {
        for (const auto& [mode, on] : modeGameplays) Log::Info(Format("{}: {}", EnumName(mode), Strings::ToString(on)));
    }
}

bool GameplayManager::CalculateIsComboMode() const {
    // Level debugging turns combos on before the tables are looked at, so it works without them.
    if (APIManager::IsLevelDebugMode()) return true;
    const Ref<GameConfigManager> tables = GameConfigManager::Instance();
    if (!tables || !tables->tableGlobal) throw ExceptionMan::GetException("The global table is not loaded");
    const std::vector<std::string>& names = tables->tableGlobal->comboAvailableGameplayModes;
    // An empty list allows combos everywhere. Otherwise one active mode in the list is enough,
    // given by its enum name, such as COIN, or by its number written as text.
    return names.empty() || AnyOf(modeGameplays, [&](const auto& entry) {
               const auto& [mode, on] = entry;
               return on &&
                      (Contains(names, EnumName(mode)) || Contains(names, std::to_string(static_cast<int>(mode))));
           });
}

int GameplayManager::GoalCounter() const {
    // COIN is tested first, so it decides when several modes are on, as in endless play. Modes
    // without a counter of their own fall through to the served customers.
    if (IsMode(COIN)) return Coin;
    if (IsMode(SERVED_FOOD)) return ServedFoodNumber;
    return IsMode(LIKE) ? LikeNumber : ServedCusNumber;
}

bool GameplayManager::CurrentIsWin() const {
    const GameplayDataRow* row = GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    // Reaching the score exactly is a win: with a winScore of 20, a counter of 20 wins and 19 does
    // not. Endless play and a missing row give false.
    return !IsEndless && row && GoalCounter() >= row->winScore;
}

int GameplayManager::CoinValueOf(int counter) {
    const GameplayDataRow* row = GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    // With 12 likes, a ratio of 5, 10 combo coins and 4 coins of tips, the result is 12 * 5 + 10 +
    // 4 = 74. Without a row the ratio is 0, which leaves the 14.
    return counter * (row ? row->convertCoinRatio : 0) + CoinByCombo + CoinByTips;
}

int GameplayManager::GetCoinByMode() const {
    if (IsMode(LIKE)) return CurrentCoinValueByMode_Like();
    if (IsMode(SERVED_FOOD)) return CurrentCoinValueByMode_Dish();
    return IsMode(SERVED_CUSTOMERS) ? CurrentCoinValueByMode_ServedCus() : Coin;
}

void GameplayManager::ResetStatusVariables(bool onStartGame) {
    // The two resets are separate halves. This one clears the counters and keeps the booster
    // flags; the one below clears the flags and leaves the counters alone.
    if (onStartGame) return ResetForSetup();
    IsUsingBoost_Teflon = IsLimitTimeBoost_Teflon = false;
    IsUsingBoost_FlashFry = IsLimitTimeBoost_FlashFry = false;
    IsUsingBoost_MoneyMaker = IsLimitTimeBoost_MoneyMaker = false;
    IsUsingBoost_Combo = IsLimitTimeBoost_Combo = false;
    IsUsingBoost_HelpingHand_AutoServe = IsLimitTimeBoost_HelpingHand = false;
    LevelStarted = false;
    // A popup still queued is dropped, so it cannot open after the level it was meant for.
    waitingPopup.reset();
    TutorialManager::ResetLastTutorialEvent();
}

// The booster flags stay: they carry what was chosen before the level.
void GameplayManager::ResetForSetup() {
    for (int* counter :
         {&ToppingsServedNumber, &ServedCusNumber, &ServedFoodNumber, &LikeNumber, &Coin, &CoinByTips, &CoinByFood,
          &CoinByCombo, &ComboNumber, &ComboMaxNumber, &Combo5Count, &TipNumber, &BurntCount, &TrashedCount,
          &CusLeavedCount, &CusLeavedCount2, &OrderCompleted50PercentBarCount}) {
        *counter = 0;
    }
    WarningPopupUseGemsIndex_NMC = WarningPopupUseGemsIndex_NMT = WarningPopupUseGemsIndex_NSC = 0;
    WarningPopupShowTimesIndex_NMC = WarningPopupShowTimesIndex_NMT = WarningPopupShowTimesIndex_NSC = 0;
    WarningPopupShowTimesIndex_GiveUp = 0;
    continuousServedCount = -1;
    LevelStarted = false;
    DelayingForGameOver = false;
    // The replay check uses the current restaurant and level, so both must already name the level
    // being set up.
    IsReplayedLevel = APIManager::Instance()->IsReplay(CurrentRestaurant, CurrentLevel, -1);
    // The modes come first because CalculateIsComboMode searches them. In the other order it would
    // judge by the modes of the level before.
    CalculateModes();
    IsComboMode = CalculateIsComboMode();
    PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::_COUNT;
    StopCombo5Delay();
    lastCoinUpEffectLean = {};
    TutorialManager::ResetLastTutorialEvent();
    // These references are let go so that a new level does not start with the parts that failed in
    // the last one.
    LastTrashPart = nullptr;
    LastBurntPart = nullptr;
    // The COUNT value stands for no booster here.
    BeingTutorialBoost = BOOST_TYPE::BOOST_TYPE_COUNT;
}

}  // namespace Gameplay
