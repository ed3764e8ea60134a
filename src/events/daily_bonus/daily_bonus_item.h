#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "events/daily_bonus/table_daily_bonus.h"
#include "ui/reward_flight/route_setup.h"

class DailyBonusController;
class EffectFlyReward;
class RewardItem;

// One day of the calendar: its day, its first three rewards, and whether it is today's or already claimed.
class DailyBonusItem : public Component {
    COMPONENT(DailyBonusItem, Component);

    void Init(const DailyBonusData& row, Ref<DailyBonusController> window);
    // `reward` draws it as today's cell.
    void UpdateUI(bool reward, bool isDone);
    // Flies copies of its rewards to the top bar; the last carries `onFinish`.
    void PlayFlyAnim(Action onFinish, int day);
    void OnClickBtnClaim();
    bool HasRow() const { return hasRow; }

    DailyBonusData dailyBonusData;
    Ref<DailyBonusController> dailyBonusController;
    Ref<RewardItem> reward1, reward2, reward3;
    // What flies each reward to the top bar, its pop as it appears on the reward, and the trail behind it.
    Ref<RewardItem> flyItemReward;
    Qavi::Tools::ScaleSetup scaleItemSpawn;
    Ref<EffectFlyReward> effectRewardItem;
    // The speed along its route of each day's rewards, day 1 first.
    std::vector<float> lstSpeedRouteFly;
    int dayReward = 0;
    Ref<Button> btnClaim;
    Ref<Text> txtDay, txtBonus;
    Ref<Image> imgIcon, bgToday, bgNormal, bgClaimed, bgClaimedBonus;
    Ref<Node> objTick, objRewards, bgBonus;
    // The tag that carries the bonus amount label.
    Ref<Node> bonusTag;
    // The main picture of each day, day 1 first, and those of a bonus period.
    std::vector<Sprite> dayIcons;
    Sprite sprCoin, sprBonusGem, sprBonusCoinGem;
    // The backgrounds: a plain day's, the sixth day's, and today's outside and inside a bonus period.
    Sprite sprBgNormal, sprBgDay6, sprTodayNormal, sprTodayBonus;
    // The day label's outline on today's cell.
    Color colorOutlineNormal, colorOutlineBonus;

protected:
    void Awake() override;

private:
    std::vector<Ref<RewardItem>> Slots() const { return {reward1, reward2, reward3}; }
    void DrawRewards();
    void DrawIcon(bool bonus);

    bool hasRow = false;
    Vec2 dayLabelAt;
};
