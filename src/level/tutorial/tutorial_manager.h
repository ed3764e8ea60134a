#pragma once

#include "data/config/level_configure.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "kitchen/definition/kitchen_types.h"
#include "level/tutorial/mc_emotion.h"
#include "level/tutorial/tutorial_event.h"
#include "level/tutorial/tutorial_step.h"
#include "ui/i18n/i18n_params.h"

namespace Gameplay {

class HierachyItemPart;
struct TutorialBubble;
struct TutorialData;
struct TutorialFocusModel;

// What comes with an event: the kitchen part that raised it, or the dish that was served.
struct TutorialEventValue {
    HierachyItemPart* part = nullptr;
    std::string serveName;
};

// What the mascot says, and how.
struct TutorialSpeech {
    std::string content;  // A term.
    I18nParams contentParams;
    bool showTapToContinue = false;
    bool showEffect = true;
    Action onTapBubbleCallback;
    bool showKey = false;
    bool showMCOnRightSide = false;
    bool showOkBtn = false;
    Vec2 localPosition;
    Vec2 bubbleScale;  // Only without the effect; zero for 1.
    MC_EMOTION mcEmotion = MC_EMOTION::SMILE;
    Action actionBtnOk;
    std::string btnOkText;  // A term.
    // Asked for by the map's lessons; the bubble does not play it.
    std::string animation;
};

// Runs the scripted tutorials inside a level: a level's own, and those that an event starts in any level. Its speech
// bubble also serves the map's tutorials.
class TutorialManager {
public:
    // Stands for the general file in place of a restaurant, and for the level's own tutorial in place of an id.
    static constexpr int kGeneralFile = -1;
    static constexpr int kLevelTutorial = -1;

    // --- Loading and finishing (tutorial_manager.cpp) ---

    static bool HasTutorial() { return currentLevelIndex >= 0; }
    // The step that waits for its event, or null.
    static TutorialStep* Current();
    // Whether the running tutorial has a step, waiting or done, that this event triggers.
    static bool HasStepFor(TutorialEvent trigger);
    static bool CurrentStepHasAlreadyItem(const std::string& itemName, int partIdx);

    static void OnInit(bool onSyncServer);
    static void OnSetupLevel();
    static void OnQuitGameplay();
    static void Dispose();
    // Ends a tutorial that its level left unfinished: its data, bubble, focus and rules.
    static void Abandon();
    static void ResetThunderVariables();
    static void ResetLastTutorialEvent() { justShowBurntTutorial = false; }

    // False when the tutorial is to be skipped. A missing file or entry throws.
    static bool LoadDataAndSetupStep(int level);
    static std::shared_ptr<TutorialData> LoadData(int rest);
    static std::string Filepath(int rest);
    static std::string GetFileId(int rest);
    static bool CheckIgnoredKeyAndLevel(const std::vector<std::string>& ignoredKeys,
                                        const std::vector<LevelConfigure>& ignoredLevels);
    static bool SetupGeneralTut(TutorialEvent e);
    // Stores the running tutorial as done, and with `turnAllOff` ends it.
    static void SetFinish(bool turnAllOff);

    // --- Events and steps (tutorial_manager_steps.cpp). A result tells whether a step took the event. ---

    static void OnStartGameplay() { SetupStep(TutorialEvent::StartGameplay); }
    static void OnShowedFoodBubble(Vec3 barWorldPos, int cusPosIndex);
    static void OnChangedStateCooked() { SetupStep(TutorialEvent::ChangedStateCooked); }
    static bool OnBurnt(HierachyItemPart* part);
    static void OnAfterServe(const std::string& serveName);
    static void OnLostHeart() { SetupStep(TutorialEvent::GameplayLostHeart); }
    static bool OnComboUnlocked() { return SetupStep(TutorialEvent::ComboUnlocked); }
    static void OnCloseMenu() { SetupStep(TutorialEvent::CloseMenu); }
    static void OnShowedCompletedPopup() { SetupStep(TutorialEvent::ShowAdsButton); }

    static bool SetupStep(TutorialEvent tutorialEvent, const TutorialEventValue& value = {});
    static std::vector<std::vector<std::string>> GenerateOverrideOrders(const std::vector<OrderItems>& orders);
    static void SetAlreadyItems(const std::vector<TutorialStep::AlreadyItem>& items);
    static void CheckAndForceSpineTime(const TutorialStep& step);

    // --- Spots and taps (tutorial_manager_spots.cpp) ---

    static void ShowBubbleID(const std::string& id, const TutorialEventValue& value);
    static void ShowBubble(const TutorialBubble& bubble, const TutorialEventValue& value);

    static bool OnClickAnywhere();
    static void OnClickFocus();
    static void OnClickBtnOk();
    static void OnDoubleClickFocus() { SetupStep(TutorialEvent::OnDoubleClickFocus); }
    static void OnClickBackground();
    static void ActionOnClickBackground();
    static void SetTapBackgroundCallback(Action action) { OnClickEveryWhereCallBack = action; }

    // --- The speech bubble (tutorial_manager_view.cpp) ---

    static bool LoadBundle();
    static void ShowBubble(const TutorialSpeech& speech);
    // Neither calls back when the bubble already is as asked.
    static void Hide(Action onComplete = {}, bool hideEffect = false);
    static void SetActiveBubble(bool active, Action onComplete, Vec2 activeScale, bool showEffect);
    static bool IsBubbleActive();
    // Whether the node is part of the bubble.
    static bool HoldsNode(const Node& node);
    // Two more buttons for the bubble that is shown next. The texts are not terms.
    static void SetupButtons(const std::string& leftText, const std::string& rightText, Action leftAction,
                             Action rightAction);
    static Vec3 GetBubblePosition();

    // --- What the level reads while a tutorial runs ---

    static inline bool StartWithOneCustomer = false;
    static inline int StartWithOneCustomerNumber = 0;
    static inline bool NotCallNewCustomer = false;
    static inline bool PauseFoodBubbleAfterActive = false;
    static inline bool PauseClock = false;
    static inline bool PauseHappyHour = false;
    static inline bool PauseCombo = false;
    static inline bool FoodNotBurnt = false;
    static inline bool FastCustomersGoTime = false;
    static inline bool AngryFoodBar = false;
    static inline bool MustStartWithThisOverrideOrders = false;
    static inline int ForcePosCusIndex = -1;
    // Empty when the level's own orders stand.
    static inline std::vector<std::vector<std::string>> OverrideOrders;
    // A step took the dish that burnt last.
    static inline bool justShowBurntTutorial = false;

    // Each runs once, except the second.
    static inline Action OnTapBubbleCallback;
    static inline Action OnTapBubbleCallback2;
    static inline Action OnTapOkeBtnCallBack;
    static inline Action OnTapBackgroundCallback;
    static inline Action OnClickEveryWhereCallBack;

private:
    // Where a spot stands, and what a tap on it would do without the tutorial.
    struct Spot {
        Vec2 position;
        Action action;
    };

    static void LogTutorial(const std::string& line);
    static bool WaitsFor(TutorialEvent tutorialEvent);
    static bool Accepts(const TutorialStep& step, TutorialEvent tutorialEvent, const TutorialEventValue& value);
    static void ApplySwitches(const TutorialStep& step);
    static void ApplyToLevel(TutorialStep& step, HierachyItemPart* part);
    static void ApplyAfterBubble(const TutorialStep& step);

    static Spot PlaceSpot(const TutorialFocusModel& focus, HierachyItemPart* eventPart);
    static Action ChooseSpotTap(const TutorialBubble& bubble, const TutorialFocusModel& focus, Action spotAction,
                                bool& showSign);
    static void OnTapBubble();
    static void OnTapOkButton();

    static inline std::shared_ptr<TutorialData> data;
    static inline int dataRestaurant = kGeneralFile;
    static inline int currentLevelIndex = -1;
    static inline int currentStepIndex = -1;

    static inline int foodBubbleShowCount = 0;
    static inline Vec3 lastShowedFoodBubbleBarPos;
    static inline std::array<Vec3, 6> lastShowedFoodBubbleBarPos_WithCusPosIndex;

    // Of the speech bubble in its template.
    static inline Vec2 originScale{1, 1};

    static inline bool inited = false;
    // The trigger of the running event tutorial, or None.
    static inline TutorialEvent tutingGeneral = TutorialEvent::None;
    static inline const engine::FreshStart::Keep atLaunch{StartWithOneCustomer,
                                                          StartWithOneCustomerNumber,
                                                          NotCallNewCustomer,
                                                          PauseFoodBubbleAfterActive,
                                                          PauseClock,
                                                          PauseHappyHour,
                                                          PauseCombo,
                                                          FoodNotBurnt,
                                                          FastCustomersGoTime,
                                                          AngryFoodBar,
                                                          MustStartWithThisOverrideOrders,
                                                          ForcePosCusIndex,
                                                          OverrideOrders,
                                                          justShowBurntTutorial,
                                                          OnTapBubbleCallback,
                                                          OnTapBubbleCallback2,
                                                          OnTapOkeBtnCallBack,
                                                          OnTapBackgroundCallback,
                                                          OnClickEveryWhereCallBack,
                                                          data,
                                                          dataRestaurant,
                                                          currentLevelIndex,
                                                          currentStepIndex,
                                                          foodBubbleShowCount,
                                                          lastShowedFoodBubbleBarPos,
                                                          lastShowedFoodBubbleBarPos_WithCusPosIndex,
                                                          originScale,
                                                          inited,
                                                          tutingGeneral};
};

}  // namespace Gameplay
