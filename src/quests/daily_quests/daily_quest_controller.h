#pragma once

#include "engine/core/fresh_start.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "ui/popups/ui_pop_windows.h"

class DailyQuestItem;
class DailyQuestProgress;
class UIProgressBar;
namespace EventCT {
class MsgRewardInfor;
}

// The daily quests' window: a card for each quest, and the week's bar of chests that claimed quests fill.
class DailyQuestController : public UIPopWindows, public PressHandler {
    COMPONENT(DailyQuestController, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnHideAnimation(Action onHideDone = {}) override;
    void OnPointerDown(const Pointer& pointer) override;

    void OnAdsReady();
    void UpdateOtherTaskWatchAdsButton(int questId);
    // Gives the row's slot its next quest in the save, and answers it; null when the slot keeps what it has.
    static const DailyQuestData* ReplaceQuest(const DailyQuestData& row, bool byCompletion, bool backToLevelOne,
                                              bool byAdOrGems);
    // The same, and sets the card up for the new quest.
    void OnRefreshNewItem(Ref<DailyQuestItem> card, bool byCompletion, bool backToLevelOne, bool byAdOrGems);
    // After a claim's reward has landed.
    void OnClaim(Ref<DailyQuestItem> card);
    // Pays the first chest that the week's points reach and that is not yet paid, and answers its row.
    static std::optional<size_t> PayReachedChest();
    // A chest that a claim has just paid still shows as it was until its box opens.
    void HoldChestUntilShown(size_t index);
    // Opens the box of the chest that a claim paid; without one, pays and opens the first chest reached, if any.
    void CanAutoShowGiftBox();
    void OnPreviewGift(const DailyQuestDifficulty& row, Ref<DailyQuestProgress> marker);
    void HidePreviewGift();
    void ShowTouchBlock();
    void HideTouchBlock();
    void SetCheckCanAutoPop() { checkCanAutoPopupAlert = true; }
    // Hands every slot a new quest, many times over: for trying the table out.
    void DoRefresh();
    void UpdateSegmentUi();

    // The window is open: its cards look after their quests' ends.
    static inline bool dailyQuestPoupActive = false;
    static inline const engine::FreshStart::Keep atLaunch{dailyQuestPoupActive};

    Ref<UIProgressBar> progressBar;
    Ref<Node> startPosObj, endPosObj;
    Ref<Button> touchBlock;
    Ref<EventCT::MsgRewardInfor> msgRewardInfo;
    Ref<Node> dailyQuestRoot;
    Ref<DailyQuestItem> dailyQuestItem;
    Ref<Node> segmentProgress, segmentTimer;
    Ref<Text> txtSegmentTimer, txtTimer, txtSegmentProgress;
    std::vector<Ref<DailyQuestProgress>> dailyQuestProgress;
    float speedModifier = 1.2f;

    std::vector<Ref<DailyQuestItem>> listDailyQuestItems;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Base::Init;
    void Init();
    void Tick();
    void InitGiftProgressBar();
    void UpdateScoreProgressBar();
    void PlaceProgressLabel(int points, int full);
    void PayAndShowReachedChest();
    void ShowChest(size_t index);
    bool ShowsAsPaid(size_t index) const;

    // Rows of chests paid and not yet shown, in the order they were paid.
    std::vector<size_t> chestsToShow;
    RoutineHandle timer;
    RoutineHandle touchBlockHide;
    Tween barTween;
    bool isInit = false;
    bool haveProgressAnim = false;
    bool checkCanAutoPopupAlert = false;
    bool holdsTopBar = false;
};
