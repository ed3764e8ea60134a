#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

namespace EventSP {

// The end of a won special event level: its coins split into earned, tips and combo, counted up into a total, and
// Great back to the map. The level's progress is stored by the win itself, not here.
class UIGameWin : public UIPopWindows {
    COMPONENT(UIGameWin, UIPopWindows);

    void OnShow() override;
    void OnHide(Action onHideDone = {}) override;
    void OnClickBtnGreat();
    void OnClickBtnClose() override {}
    void OnClickBtnOutSide() override {}
    // For controls that bind it; the window itself takes no presses, so a tap on it leaves the bubble open.
    void OnPointerDown(const Pointer&) { HideBubble(); }
    void ShowBubble(Vec2 position, const std::string& term, const OrderedMap<std::string, std::string>& params);
    void HideBubble();

    Ref<Node> normalRoot, hardRoot, superHardRoot;
    Ref<Text> txtLevel, txtHardLevel, txtSuperHardLevel;
    Ref<Text> txtCoinEarn, txtTip, txtCombo, txtCoinFood, txtTotalCoin, txtTargetEarn;
    Ref<Node> groupTartgetEarn, comboRow;
    Ref<Button> btnGreat, btnTotalCoin, btnEarn, btnTip, btnCombo;
    Sprite sprLike, sprDish, sprRushHour, sprCustomer, sprStarWin, sprTipDisable, sprComboDisable;
    std::vector<Ref<Image>> imgStarWin;
    Ref<Node> iconGift, mainChar;
    Ref<Image> iconTypeLevel, iconTip, iconCombo;
    Ref<Node> flareCoinEarn, flareCoinTip, flareCoinCombo, flareCoinTotal;
    Ref<Text> txtInfor;
    Ref<Node> bubbleInfor;
    Ref<Skeleton> spineCoin;

    int level = 0;
    int idRes = 0;
    int tier = 0;
    int numCoinEarn = 0;
    int numCoinTip = 0;
    int numCoinCombo = 0;
    int currentValueCoinTotal = 0;
    std::string keyTextEarn;
    OrderedMap<std::string, std::string> paramTextEarn;
    Vec2 recttransformInit;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLevelAndCoins();
    void PlayStar();
    void TrackWin();
    void PlayCoins();
    Tween CountRow(int amount, Ref<Text> label, Ref<Node> flare);
    void CountTotal(int amount);

    Vec2 lastPositon;
    Tween bubbleTimer;
};

}  // namespace EventSP
