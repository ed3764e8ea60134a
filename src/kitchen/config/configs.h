#pragma once

#include "data/config/level_configure.h"
#include "engine/engine.h"
#include "foundation/values/value_records.h"
#include "kitchen/config/specific_screen_scale_data.h"
#include "kitchen/level_data/gameplay_file_base.h"
#include "level/customers/customer_animation_state.h"
#include "level/customers/customer_sounds.h"
#include "level/play/mode_gameplay.h"
#include "level/tutorial/tutorial_event.h"

namespace Gameplay {

struct FoodTimerColor {
    Vostrel::ColorAsString background;
    Vostrel::ColorAsString fill;
    FIELDS(background, fill);
};

// The modes that one `isFinish` code stands for.
struct ModeGameplayArray {
    std::vector<MODE_GAMEPLAY> modes;
    FIELDS(modes);

    // The table of a file that has none of its own. Code 1 is its first entry.
    static std::vector<ModeGameplayArray> BuiltInTable();
};

// A tutorial that is skipped once a later level is won.
struct PreventTut {
    int rest = 0;
    int levelNeedToWin = 0;
    int levelToPrevent = 0;
    FIELDS(rest, levelNeedToWin, levelToPrevent);
};

// A tutorial that an event starts, in whichever level it first happens.
struct GeneralTutorialConfig {
    TutorialEvent trigger{};
    int id = 0;
    std::vector<std::string> ignore_keys;
    std::vector<LevelConfigure> ignore_levels;
    FIELDS(trigger, id, ignore_keys, ignore_levels);
};

// "WholeConfigs": the tunables that every restaurant shares. Times are in seconds.
struct Configs : GameplayFileBase {
    float _BoostRushHourFillFullBarTime = 0;
    float _BubbleEffect_TimeDelayBeforeClose = 0;
    std::vector<SpecificScreenScaleData> _DefaultSpecificScreenScaleData;
    std::vector<OverrideSpecificScreenScaleData> _OverrideSpecificScreenScaleDatas;
    int _ServeItemPreCloneNumber = 0;
    float _ServeItemMovingTime = 0;

    float _DefaultCustomerMoveTime = 0;
    std::vector<Vostrel::IntFloat> _CustomerMoveTime;  // By restaurant.
    CustomerAnimationState _DefaultCustomerAnimationState;
    std::vector<OverrideCustomerAnimationState> _OverrideCustomerAnimationState;
    // Whose voice each customer has.
    std::vector<std::string> males;
    std::vector<std::string> females;
    CustomerSounds maleSounds;
    CustomerSounds femaleSounds;

    float _DefaultBubbleWorldPositionY = 0;
    std::vector<Vostrel::IntFloat> _OrderFoodPanelWorldPositionY;  // By restaurant.
    int _OrderFoodPanelOffset_X = 0;
    // By customer, for the new seat layout and for the old.
    std::vector<Vostrel::StringFloat> _OverrideOrderFoodPanelOffset_X;
    std::vector<Vostrel::StringFloat> _OverrideOrderFoodPanelOffset_X_OLD;
    Vostrel::ColorAsString _OrderPanelTimeBar_IdleColor;
    Vostrel::ColorAsString _OrderPanelTimeBar_RushHourBoostColor;
    // Where on the patience bar the mood turns, and the bar's colour from there.
    Vostrel::FloatColor32AsString _OrderPanelTimeBar_Sad;
    Vostrel::FloatColor32AsString _OrderPanelTimeBar_Angry;
    std::vector<FoodTimerColor> _FoodTimerType;  // By FOOD_TIMER_TYPE.

    std::vector<ModeGameplayArray> _ModeGameplayArrays = ModeGameplayArray::BuiltInTable();
    bool _FreeGemToContinueRest1Class1 = true;
    int _OfferSecondsWhenOutOfTime = 30;
    int _OfferCusWhenRushHour = 3;
    std::vector<int> _TipBonuses{3, 2, 1};  // For a customer served idle, sad and angry.
    float _ComboTime = 3;
    int _ServeTimesToCombo = 3;
    std::vector<int> _RewardCombos;
    int _RushHourBoostTime = 10;
    int _BoostDoubleCoinMultiValue = 2;
    int _FlashFryCookingMultiValue = -1;
    float _FlashFryCookingTimeValue = 0.1f;

    std::vector<PreventTut> preventTuts;
    std::vector<GeneralTutorialConfig> generalTutorialConfigs;
    int _HeartsWhenQuitGameplay = 1;
    int _CoinMultiWithServedCusInRushHour = 10;
    int _MinOrderNumberEndless = 100;  // Counts dishes.
    float foodBurntDelay = 0.5f;
    float orderBubbleTimeOverDelay = 0.5f;

    FIELDS_WITH_BASE(GameplayFileBase, _BoostRushHourFillFullBarTime, _BubbleEffect_TimeDelayBeforeClose,
                     _DefaultSpecificScreenScaleData, _OverrideSpecificScreenScaleDatas, _ServeItemPreCloneNumber,
                     _ServeItemMovingTime, _DefaultCustomerMoveTime, _CustomerMoveTime, _DefaultCustomerAnimationState,
                     _OverrideCustomerAnimationState, males, females, maleSounds, femaleSounds,
                     _DefaultBubbleWorldPositionY, _OrderFoodPanelWorldPositionY, _OrderFoodPanelOffset_X,
                     _OverrideOrderFoodPanelOffset_X, _OverrideOrderFoodPanelOffset_X_OLD, _OrderPanelTimeBar_IdleColor,
                     _OrderPanelTimeBar_RushHourBoostColor, _OrderPanelTimeBar_Sad, _OrderPanelTimeBar_Angry,
                     _FoodTimerType, _ModeGameplayArrays, _FreeGemToContinueRest1Class1, _OfferSecondsWhenOutOfTime,
                     _OfferCusWhenRushHour, _TipBonuses, _ComboTime, _ServeTimesToCombo, _RewardCombos,
                     _RushHourBoostTime, _BoostDoubleCoinMultiValue, _FlashFryCookingMultiValue,
                     _FlashFryCookingTimeValue, preventTuts, generalTutorialConfigs, _HeartsWhenQuitGameplay,
                     _CoinMultiWithServedCusInRushHour, _MinOrderNumberEndless, foodBurntDelay,
                     orderBubbleTimeOverDelay);
};

}  // namespace Gameplay
