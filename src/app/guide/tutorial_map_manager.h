#pragma once

#include <optional>

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_params.h"

enum class BOOST_TYPE;
struct BoosterItemCfg;

// Runs the guided tutorials outside the levels: it chooses the one that is due, shows its steps one by one over the
// focus overlay with the mascot's bubble, does what their taps name, and remembers which are finished. The features
// reach it through `TutorialMapView`, which it answers.
class TutorialMapManager : public SingletonPersistent<TutorialMapManager>, public TutorialMapView {
    COMPONENT(TutorialMapManager, SingletonPersistent<TutorialMapManager>);

    // The booster purchase tutorials: the key of each, and the flag that it is due.
    static constexpr const char* MONEY_MAKER_BUY_TUT_KEY = "buy_double_coin";
    static constexpr const char* MONEY_MAKER_CACHE_KEY = "cache_double_coin_2";
    static constexpr const char* TEFLON_TUT_BUY_KEY = "buy_teflon";
    static constexpr const char* TEFLON_CACHE_KEY = "cache_teflon";
    static constexpr const char* FLASH_FRY_BUY_TUT_KEY = "buy_flashfry";
    static constexpr const char* FLASH_FRY_CACHE_KEY = "cache_flashfry_2";
    static constexpr const char* COMBO_TUT_BUY_KEY = "buy_combo";
    static constexpr const char* COMBO_CACHE_KEY = "cache_combo";
    static constexpr const char* HAPPY_HAND_BUY_TUT_KEY = "buy_happy_hand";
    static constexpr const char* HAPPY_HAND_CACHE_KEY = "cache_happy_hand";

    // --- Choosing (tutorial_map_manager.cpp). A check that says yes has made its tutorial the current one. ---

    // Level and tier are -1 on the map; in the level goal popup they are the level's.
    bool CheckHasTutorialByLevel(LocationTutorial localtion, int lvOnSelectLv = -1, int tier = -1) override;
    bool CheckHasTutorialDailyBonus() override;
    bool CheckHasTutorialDailyBonusIap() override;
    bool CheckHasTutorialCombo() override;
    bool CheckHasTutorialHappyHand() override;
    bool CheckHasTutorialUpgradeReminder() override;
    bool CheckHasTutWorldTour() override;
    bool CheckHasTutUpgradeDelivery() override;
    bool CheckHasTutorialUnlockAchi();
    bool CheckHasTutorialFullPiggy();
    bool CheckHasTutRecommendKeyLevel();
    bool CheckHasTutByKeyTut(const std::string& key) override;
    bool CheckHasTutByKeyTutAndNotFinish(const std::string& key) override;
    // Null when the table has no such tutorial. The current one stays.
    std::shared_ptr<TutorialModel> GetTutDataByKey(const std::string& key) const override;
    void SetDataAndActiveTut(std::shared_ptr<TutorialModel> tutorial) override;

    // --- Running ---

    // Shows the current tutorial's next step, or ends it when none is left.
    void ActiveTutorial() override;
    bool CheckHasCurrentTutorial() const override;
    bool IsShowingTut() const override;
    bool IsShowingUpgradeDeliveryTut() const override;
    // Stores the flag unless the tutorial may run again.
    static void SetFinishTutorial(const std::shared_ptr<TutorialModel>& tutorial);
    // Both end the current tutorial; the first stores its flag in any case.
    void SetFinishCurrentTut() override;
    void HideTut() override;
    // Marks as finished the restaurant's tutorials that show up to that level.
    void ForceSaveTutorial(int level, int restId);
    void ResetStepTutorial() override;
    void CheckHeartToDeleteTutorial();
    // Where the map's chain of automatic popups goes on after a tutorial that it started.
    void SetNextStepAction(Action action) { nextStepAction = std::move(action); }

    // --- What the steps' taps do (tutorial_map_manager_actions.cpp). An unknown name gives no action. ---

    Action GetActionFocus(const std::string& name);
    Action GetActionBubble(const std::string& name);
    Action GetActionBackground(const std::string& name);
    // The two buttons of a bubble; the action goes on with the tutorial.
    Action GetActionBtnOke(const std::string& name);

    static void ClickButtonPlayMap();
    static void Open7Stage2();
    static void OpenRecommendLevel();
    static void PlayLv8();
    static void PlayRecommendLevel();
    // Pays back the gems that the tutorial's booster purchase took, in the frame of the purchase.
    static void PayBackForBuyBoost(BOOST_TYPE type, int taken);
    // Shows the gems paid back flying to the top bar.
    static void RewardForBuyBoost(BOOST_TYPE type);

    // --- A step on screen (tutorial_map_manager_step.cpp) ---

    void CreateStep(const TutorialModel& tutorial, Action bubbleAction, Action focusAction, Action backgroundAction,
                    Action okAction);
    // The parts of a step: the bubble with its buttons, then the holes, which follow their targets as they move.
    void ShowStepBubble(const TutorialModel& tutorial, Action bubbleAction, Action okAction);
    void ShowStepFocus(const TutorialModel& tutorial, Action focusAction, Action backgroundAction);
    static Vec2 GetPosBubble(const TutorialModel& tutorial);
    // In the world; sizes are halves, in the overlay's units.
    static Vec2 GetPosCircle(const TutorialModel& tutorial);
    static Vec2 GetSizeCircle(const TutorialModel& tutorial);
    static Vec2 GetPosCircle2(const TutorialModel& tutorial);
    static Vec2 GetSizeCircle2(const TutorialModel& tutorial);
    // Moves the first focus of the step shown last to where its marker is now.
    void ReCheckPositonForcus();
    static Vec2 ReGetPosCircle(const TutorialModel& tutorial);
    static Vec2 ReGetSizeCircle(const TutorialModel& tutorial);
    // Where the map's ads button stands in the world; zero when there is none.
    Vec2 GetPosBtnAds() const override;
    // Null without names.
    static std::optional<I18nParams> GetTextParams(const std::vector<std::string>& names);
    static std::string GetTextParamValue(const std::string& name);
    // Null for a booster without a row.
    static const BoosterItemCfg* BoosterRow(BOOST_TYPE type);

    // --- The booster purchase tutorials (tutorial_map_manager_boosters.cpp) ---

    // Notes, after a level, which purchase tutorials that level made due.
    static void CheckInitTutorialBuyBoost();
    static void CacheTutBuyDoubleCoin();
    static void CacheTutBuyTeflon();
    static void CacheTutBuyBoost(BOOST_TYPE type, const std::string& buyKey, const std::string& cacheKey);
    // Links of the map's chain: each starts its tutorial when due, or goes on.
    Action CheckTutBuyBoostMoneyMaker(const Action& next);
    Action CheckTutBuyBoostTeflon(const Action& next);
    Action CheckTutBuyFlashFry(const Action& next);
    Action CheckTutBuyCombo(const Action& next);
    Action CheckTutBuyHappyHand(const Action& next);
    Action CheckTutBuyBoost(const Action& next, const std::string& cacheKey, const std::string& buyKey);
    // Notes what a lost level leaves for later tutorials.
    static void CheckInitTutorialCondition(bool isBackMap);

    // The loaded table, whose records carry their cursors.
    static inline std::vector<std::shared_ptr<TutorialModel>> ListTutorial;
    std::shared_ptr<TutorialModel> _currentTut;
    std::shared_ptr<TutorialModel>& CurrentTutorial() override { return _currentTut; }
    Tween tweenAutoNextStep;
    static inline Action nextStepAction;
    // What the last booster lesson paid back, for the step that shows it; unknown after a restart.
    static inline std::optional<int> paidBackGems;
    static inline const engine::FreshStart::Keep atLaunch{ListTutorial, nextStepAction, paidBackGems};

protected:
    void Awake() override;
    // The hole of the step shown last follows its marker, which may still be sliding in. A step that only its hole
    // can end, and whose hole stays off the screen or without its marker, goes, so the player is never stranded.
    void Update() override;

private:
    // The screen that a step points into is gone: the step goes, and the tutorial resumes when chosen again.
    void OnSceneUnloaded();
    void Follow(const StepTutorialModel& step);
    // The tutorial starts over when it is chosen again.
    void DropUnreachableStep();
    std::shared_ptr<TutorialModel> FirstByKey(const std::string& key, std::optional<LocationTutorial> at = {}) const;
    bool SelectByKey(const std::string& key);
    bool FinalChecks();
    void EndCurrent(bool storeWhatever);
    static Action Then(Action first, Action second);

    // The step whose hole follows its marker, and where the hole was put last.
    std::shared_ptr<StepTutorialModel> followed;
    Vec2 followedAt;
    float followAfter = 0;
    int followedFocus = 0;
    float unreachableFor = 0;
};
