#pragma once

#include "foundation/singletons/singleton_tiny.h"
#include "kitchen/config/configs.h"
#include "kitchen/config/gameplay_config.h"
#include "kitchen/definition/kitchen_types.h"

namespace Gameplay {

// Keeps the whole game's and each restaurant's gameplay configuration, and answers for the level being played.
class ConfigsManager : public SingletonTiny<ConfigsManager> {
public:
    ConfigsManager() { LoadWholeConfig(); }

    // --- The files. One that cannot be read gives false, and is tried again the next time. ---

    bool LoadWholeConfig();
    bool LoadGameplayConfig(int rest);
    // Both load their file, and throw when they cannot. A restaurant below 1 means the current one.
    Configs& Main();
    GameplayConfig& GetRestConfig(int rest = -1);
    std::string GetFilepath(int rest) const;
    // -1 forgets every restaurant.
    void Reset(int rest = -1);

    // --- Rules ---

    bool IsGamePlayMode(MODE_GAMEPLAY mode, int code);
    float BoostRushHourFillFullBarTime() { return Main()._BoostRushHourFillFullBarTime; }
    float BubbleEffect_TimeDelayBeforeClose() { return Main()._BubbleEffect_TimeDelayBeforeClose; }
    int ServeItemPreCloneNumber() { return Main()._ServeItemPreCloneNumber; }
    float ServeItemMovingTime() { return Main()._ServeItemMovingTime; }
    int OfferSecondsWhenOutOfTime() { return Main()._OfferSecondsWhenOutOfTime; }
    int OfferCusWhenRushHour() { return Main()._OfferCusWhenRushHour; }
    int RushHourBoostTime() { return Main()._RushHourBoostTime; }
    int BoostDoubleCoinMultiValue() { return Main()._BoostDoubleCoinMultiValue; }
    const std::vector<int>& TipBonuses() { return Main()._TipBonuses; }
    float ComboTime() { return Main()._ComboTime; }
    int HeartsWhenQuitGameplay() { return Main()._HeartsWhenQuitGameplay; }
    int CoinMultiWithServedCusInRushHour() { return Main()._CoinMultiWithServedCusInRushHour; }
    // The price of more time, of more customers and of a second chance, by attempt from 0.
    int GemsToContinueWhenNMT(int index) const;
    int GemsToContinueWhenNMC(int index) const;
    int GemsToContinue(int index) const;
    // `count` is the number of serves that the latest one follows. The second gives what that serve adds.
    int GetRewardCombo(int count);
    int GetComboAddingCoin(int count) { return GetRewardCombo(count) - GetRewardCombo(count - 1); }

    // --- Customers and looks ---

    // Null when this screen needs none.
    const SpecificScreenScaleData* SpecificScreenScaleDataFromWholeConfig();
    float CustomerMoveTime();
    const CustomerAnimationState& GetCustomerAnimationState(const std::string& cusName);
    bool IsNewCustomerOrder() const;
    float GetOrderFoodPanelWorldPositionY();
    float GetOrderFoodPanelOffset_X(const std::string& nameCus, bool& newCusPosition);
    Color OrderPanelTimeBar_IdleColor() { return Main()._OrderPanelTimeBar_IdleColor.Value(); }
    Color OrderPanelTimeBar_RushHourBoostColor() { return Main()._OrderPanelTimeBar_RushHourBoostColor.Value(); }
    const Vostrel::FloatColor32AsString& OrderPanelTimeBar(bool sad);
    Color GetFoodTimerBGColor(FOOD_TIMER_TYPE type, Color defaultColor);

    // --- Tutorials ---

    void SetPreventTut();
    bool CurrentHasTutorial();

    // --- Kitchen items ---

    std::string GetItemNameFromUpgradeName(const std::string& upgradeName);
    std::string GetUpgradeNameFromItemName(const std::string& itemName);
    void UpdateLevelsSpineTimescale(const HierachyItem* item, const Vostrel::SpineController* animation,
                                    const std::string& itemName);
    // False without an item.
    bool UpdateLevelsSpineTimescale_Endless(const std::vector<GameplayDataRowEndless>& rows, const HierachyItem* item,
                                            const Vostrel::SpineController* animation = nullptr);
    // Bounces the ingredients in one after another as a level starts, with input off meanwhile.
    Routine PlayLaunchEffect_CRT();

private:
    std::shared_ptr<Configs> main;
    std::map<int, std::shared_ptr<GameplayConfig>> gameplayConfigs;
};

}  // namespace Gameplay
