#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "quests/daily_quests/table_daily_quest.h"

class DailyQuestController;
class UIProgressBar;

// One quest's card: its title, reward, progress and time left, and buttons to claim it, go to its task, or swap it
// for another with gems or a video.
class DailyQuestItem : public Component {
    COMPONENT(DailyQuestItem, Component);

    void Init(const DailyQuestData& row, Ref<DailyQuestController> window);
    void OnUpdateScoreEvent(int questId);
    // Shows the new progress at once, and its text a moment later.
    void UpdateScore();
    void UpdateTimer();
    void UpdateWatchAdsButton();
    void UpdateOtherTaskWatchAdsButton();
    void OnRefreshQuest(bool byCompletion, bool backToLevelOne, bool byAdOrGems);
    void ForgetEndTime() { isParsedDateTime = false; }

    void OnClickBtnClaim();
    void OnClickBtnAction();
    void OnClickBtnRefresh();
    void OnClickBtnWatchAd();

    const DailyQuestData& Data() const { return data; }
    bool IsClaiming() const { return isClaiming; }
    bool IsClaimed() const { return isClaimed; }

    Ref<UIProgressBar> progressBar;
    Ref<Node> timerRoot;
    Ref<Text> txtTimer, txtTitle, txtPrice, txtProgress, txtReward;
    Ref<Button> btnClaim, btnAction, btnRefresh, btnWatchAd;
    Ref<Image> imgReward;
    Color colorProgressDefault = Color::FromBytes(74, 36, 24);
    Color colorProgressFocus = Color::FromBytes(46, 125, 28);

protected:
    void Awake() override;

private:
    void ChooseReward();
    void ShowProgress();
    // Only a change of progress recolours the count.
    void ShowProgressOutline();
    void ShowFill(bool animate);
    void ShowButtons(bool allowFinished);
    void HideButtons();
    bool IsComplete() const;
    Json RefreshAnalytics() const;
    void PayReward();

    DailyQuestData data;
    Ref<DailyQuestController> parent;
    GameRewardItem dailyQuestReward;
    bool isClaiming = false;
    bool isClaimed = false;
    bool isParsedDateTime = false;
    DateTime parsedDateTime;
    Tween fillTween;
};
