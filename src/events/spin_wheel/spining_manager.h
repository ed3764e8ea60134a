#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "events/spin_wheel/table_spin_wheel.h"
#include "ui/popups/ui_pop_windows.h"

class RewardItem;
class SpinRewardItem;
class SpiningRewardFx;

// The prize wheel of a restaurant, for its coins. A spin is drawn, paid for, granted and counted at the tap; the turn
// and the reveal only show it.
class SpiningManager : public UIPopWindows {
    COMPONENT(SpiningManager, UIPopWindows);

    static constexpr const char* KEY_COUNT_SPIN = "count_spin";

    static bool IsUnlockSpin();
    // True when the restaurant has no spin left. A table of N wheels gives N - 1 spins.
    static bool IsMaxTimeSpin(int restId);
    static int GetCountSpin(int restId);
    // The slot that a number from 1 to 1000 lands in.
    static int DrawSlot(const std::vector<std::vector<GameRewardItem>>& slots, int roll);

    void SetDataReward();
    void OnClickBtnSpin();
    void SpinTheWheel(float angle);
    void ShowReward();
    void OnClickBtnCollect();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnShow() override;

    Ref<Node> wheel;
    std::vector<Ref<SpinRewardItem>> listRewardUI;
    Ref<Button> btnSpin, btnCollect;
    Ref<Text> txtPrice;
    Ref<Image> imgCoin;
    Ref<RewardItem> rewardSingle;
    Ref<SpiningRewardFx> fxReward;
    // The wheels that this window turns, as the configuration held them when it filled.
    std::shared_ptr<TableSpinWheel> tableSpin;
    int indexSpin = 0;
    std::vector<std::vector<GameRewardItem>> listReward;
    int maxReward = 0;
    int priceSpin = 0;
    float anglePerItem = 45;
    int itemNumber = 0;
    bool isSpining = false;

protected:
    void Start() override;

private:
    void ResetSpin();
    void Close();

    float targetAngle = 0;
    Tween turn;
};
