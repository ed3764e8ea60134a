#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "level/customers/customer_state.h"
#include "level/play/mode_gameplay.h"
#include "level/play/previous_gameplay_state.h"

namespace Vostrel {
enum class BOOL_EXTRA;
}

namespace Gameplay {

class HierachyItemPart;
class OrderFoodPanel;

// Runs one level at a time, from its set-up to its result.
class GameplayManager : public SingletonPersistent<GameplayManager> {
    COMPONENT(GameplayManager, SingletonPersistent<GameplayManager>);

    void OnSetupLevel();
    void OnCompletedServeItem(const std::string& itemName, const std::string& customerName, Vec3 bubblePosition,
                              Vec3 dishPosition, CUSTOMER_STATE state, bool handleCombo, OrderFoodPanel& bubble,
                              bool useByTutorial);
    void OnBurnt(HierachyItemPart* part);
    void OnTrashed(HierachyItemPart* part);
    void ReCheckCoinEarnByWinStreak();
    void OnShowSyncPopup();
    // The save was chosen or replaced: leaves a running level, or unloads the restaurant.
    void OnSync(bool local, bool loadtoSceneMap);

    // The level being played, or else the last one played.
    static inline int CurrentRestaurant = 1;
    static inline int LastPlayRestaurant = 1;
    static inline int CurrentLevel = 1;
    static inline int CurrentClass = 1;
    static inline bool IsEndless = false;
    static inline bool IsReplayedLevel = false;
    static inline bool LevelStarted = false;
    static inline Vostrel::BOOL_EXTRA IsPausedOrStoppedAllMotions{};
    static inline Vostrel::BOOL_EXTRA LastPlayModeIsEndless{};
    static inline PREVIOUS_GAMEPLAY_STATE PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::_COUNT;

    // The counters keep their values until the next set-up, so they also serve as the level's result.
    static inline int ToppingsServedNumber = 0;
    static inline int ServedCusNumber = 0;
    static inline int ServedFoodNumber = 0;
    static inline int LikeNumber = 0;
    static inline int Coin = 0;
    static inline int CoinByTips = 0;
    static inline int CoinByFood = 0;
    static inline int CoinByCombo = 0;
    static inline int ComboNumber = 0;
    static inline int ComboMaxNumber = 0;
    static inline int Combo5Count = 0;
    static inline int TipNumber = 0;
    static inline int BurntCount = 0;
    static inline int TrashedCount = 0;
    static inline int CusLeavedCount = 0;
    static inline int CusLeavedCount2 = 0;
    static inline int OrderCompleted50PercentBarCount = 0;

    bool IsUsingBoost_Teflon = false;
    bool IsUsingBoost_FlashFry = false;
    bool IsUsingBoost_MoneyMaker = false;
    bool IsUsingBoost_Combo = false;
    bool IsUsingBoost_HelpingHand_AutoServe = false;
    HierachyItemPart* LastTrashPart = nullptr;
};

}  // namespace Gameplay
