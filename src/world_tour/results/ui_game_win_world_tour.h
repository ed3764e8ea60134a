/*
 * Declares the win popup with the state that its amounts, count-up and info bubble share.
 * ShowAmounts sets the three amounts and the Earn explanation, PlayAddCoinAnimation plays them,
 * and the bubble handlers read the explanation when pressed. Two private marks pair the showing
 * and hiding of the screen with the coin booking and the top bar.
 */
#pragma once

#include "ui/popups/ui_pop_windows.h"

class OneItemReward;

// The win screen of a tour level: its title, the won star, and the level's coins counted up by kind. The tour's own
// bookkeeping of the win is done by the won-level fan-out.
class UIGameWinWorldTour : public UIPopWindows, public PressHandler {
    COMPONENT(UIGameWinWorldTour, UIPopWindows);

    void OnShow() override;
    void OnHide(Action onHideDone = {}) override;
    // Plays the count-up again from outside; a run still going is stopped first.
    void RunFxPanelWin() { PlayAddCoinAnimation(); }
    void OnCLickButtonGreat();
    void OnClickBtnEarn();
    void OnClickBtnTip();
    void OnClickBtnCombo();
    void OnClickBtnTotal();
    void SetBubbleInfor(Vec2 localPosition, const std::string& term, const std::map<std::string, std::string>& args);
    void AutoHideBubbleInfor();
    void HideBubbleInfor();
    void PlayAddCoinAnimation();
    void PlayAnimCoinTotal(int amount, Ref<OneItemReward> flyer);
    Routine PlaySoundAds();
    void OnPointerDown(const Pointer& pointer) override;

    Ref<Text> txtLevel, txtCoinEarn, txtCoinFood, txtTip, txtCombo, txtTotalCoin, txtTargetEarn;
    Ref<Node> groupTartgetEarn;
    Ref<Image> iconTypeLevel, iconTip, iconCombo, iconCoinAds;
    Sprite sprLike, sprDish, sprRushHour, sprCustomer, sprTipDisable, sprComboDisable, sprStarWin;
    std::vector<Ref<Image>> imgStarWin;
    Ref<Node> iconGift;
    Ref<Button> btnGreat, btnTotalCoin, btnEarn, btnTip, btnCombo;
    Ref<Node> flareCoinEarn, flareCoinTip, flareCoinCombo, flareCoinTotal;
    Ref<Skeleton> spineCoin;
    Ref<OneItemReward> flyCoinEarn, flyCoinTip, flyCoinCombo;
    Ref<Node> mainChar, bubbleInfor;
    Ref<Text> txtInfor;
    // Position of the open bubble, or the default value when none is open; it is how a second
    // press on the same button is recognised.
    Vec2 lastPositon;
    Tween tHide;

    int level = 1, idRes = 1, tier = 1;
    // Coins shown for each kind; 0 means that kind gets no step in the count-up.
    int numCoinEarn = 0, numCoinTip = 0, numCoinCombo = 0;
    std::string keyTextEarn;
    std::map<std::string, std::string> paramTextEarn;
    // Sum the total label is heading for, which can be ahead of the number on it.
    int currentValueCoinTotal = 0;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowAmounts();
    void ShowStar();
    void TrackWin() const;
    void BookCoins();

    Tween countUp;
    // True between OnShow and the next OnHide.
    bool topBarPushed = false;
    // Set by the first booking and cleared by OnHide.
    bool coinsBooked = false;
};
