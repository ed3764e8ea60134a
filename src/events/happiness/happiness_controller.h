#pragma once

#include <deque>

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/pointer.h"
#include "events/happiness/table_happiness.h"
#include "ui/popups/ui_pop_windows.h"

class HappinessItem;
class RewardBoxHappiness;
namespace EventCT {
class MsgRewardInfor;
}

// The happiness window: the day's tasks, each started and collected here, and above them the streak bar whose boxes
// the days of more than three collected tasks open.
class HappinessController : public UIPopWindows, public PressHandler {
    COMPONENT(HappinessController, UIPopWindows);

    void OnShow() override;
    using UIPopWindows::Init;
    void Init(bool checkForceReset);
    void InitNewItem(bool playAnim);
    // Takes the tasks of the copy built into the game in place of the table's.
    void LoadJsonCfg();
    void InitHappinessItem(const HappinessData& task, int state, int index);
    bool ClaimedAllHappiness() const;
    void UpdateHappinessSpecial();
    void SaveHappinessState(const HappinessItem& row);
    void CheckCompleteAllTasks();
    void ShowConfetti();
    void CheckForceRefreshNewTask() { Init(true); }
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnPointerDown(const Pointer&) override { HideRewardInfor(); }
    bool IsOldMember() const { return isOldMember; }

    // --- The streak bar (happiness_controller_streak.cpp) ---

    void CheckShowStreak();
    void UpdateProcess();
    void CreatGift(int count);
    void RunAnimProgress();
    void ShowRewardClaimStreak();
    // Advances the streak in the frame of the collection that earns it, paying its day; the bar and the box only
    // show it later. True when the collection advanced it.
    bool BookStreakDay();
    void ForceDestroyGift();
    void ShowRewarBox(Vec2 position, int index);
    void HideRewardInfor();
    bool CheckHasClaimStreak() const;

    std::vector<HappinessData> happinessDatas;
    std::vector<Ref<HappinessItem>> listHappinessItem;
    std::vector<int> listIds;
    bool isOldMember = false;
    bool lockClose = false;
    // The seconds that "time_reset2" had left when the last timed task was collected; spares the streak once.
    static inline int cacheTimeReset = -1;
    static inline const engine::FreshStart::Keep atLaunch{cacheTimeReset};

    Ref<Node> itemTemplate, container, confetti, character;

    // The streak.
    StreakHappinessData maxStreakStage;
    int streakStage = 0;
    int maxDayStreak = 0;
    std::vector<StreakHappinessData> listStreak;
    int numDay = 0;
    int startDay = 0;
    int lastDay = 0;
    int currentDay = 0;
    std::vector<Ref<RewardBoxHappiness>> listGift;
    float speedModifier = 1;
    Ref<Node> streakGroup, listRoot, smallBoxTemplate, bigBoxTemplate;
    Ref<Image> progressFill;
    int startPosProcess = -420;
    int endPosProcess = 420;
    Ref<EventCT::MsgRewardInfor> msgReward;

protected:
    void Awake() override;

private:
    // A day that the streak was advanced to, waiting for the bar to show it.
    struct BookedStreakDay {
        int day = 0;
        int index = -1;  // Its entry in its stage; -1 when the day pays nothing.
        GameRewards rewards;
        bool lastOfStage = false;
    };

    void PickMaxStreakStage();
    void ClearRows();
    float Fill() const;
    void OpenStreakBox(const BookedStreakDay& booked);
    void OnStreakBoxClaimed();

    std::optional<Vec2> lastBubblePosition;
    std::deque<BookedStreakDay> pendingStreak;
    Tween progressTween;
};
