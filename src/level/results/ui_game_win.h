#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class DropDownController;
class PiggyBankDropDown;

// Closes a won level: credits its coins, and offers to double them for a video. It stays up through the change to the
// map, where UIGameWinFx flies the rewards home and closes it.
class UIGameWin : public UIPopWindows, public PressHandler {
    COMPONENT(UIGameWin, UIPopWindows);

    // The silver stars won so far, counted up to 2.
    static int TotalWinGrey();
    // The level had been lost before at this tier.
    bool IsSilverStar() const;

    void OnShow() override;
    void OnHide(Action onHideDone = {}) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnCLickButtonGreat();
    void SetScoreEarnWinningStreak();
    void Close() { OnClickBtnClose(); }

    // What a win leaves for the map.
    static inline bool isWatchAds = false;
    static inline bool isWatchedAdsAndNotShowInterAds = false;
    static inline bool isLastKeyCollected = false;
    static inline bool isWinLevel = false;
    static inline bool isWinRePlay = false;
    static inline int lvWin = 0;
    static inline int tierWin = 0;
    static inline const engine::FreshStart::Keep atLaunch{
        isWatchAds, isWatchedAdsAndNotShowInterAds, isLastKeyCollected, isWinLevel, isWinRePlay, lvWin, tierWin};

    int level = 0;
    int idRes = 0;
    int tier = 0;
    bool IsReplayLevel = false;
    bool isCountWinningStreak = false;
    float targetAlphaWhenClose = 0.8f;
    float speedFadeBlurWhenClose = 0.8f;
    Vec2 recttransformInit;

    Ref<Node> rewardRoot, coinRoot, starRoot, keyRoot;
    Ref<Text> txtCoin;
    Ref<Image> imgTextLevelComplete;
    Ref<Node> groupBtn;
    Ref<Button> btnGreat, btnAds;
    Ref<Node> bubbleInfor;
    std::vector<Ref<Image>> imgStarWin;
    Ref<Image> starImage;
    Sprite sprStarWin, sprStarWinGrey, greyStarSprite;
    Ref<Node> starEffectYellow, starEffectSilver;
    Ref<Node> iconGift;
    Ref<Node> mainChar, characterAnimRoot;
    Ref<DropDownController> dropdownController;
    Ref<PiggyBankDropDown> piggyBankDropDown;
    Ref<Image> blurBackground;
    Ref<Canvas> blurCanvas;
    std::vector<Ref<Particles>> fireworkRoots;
    Ref<Node> loading;
    Ref<Node> objCoinStreak;
    Ref<Text> txtCoinStreak, txtCoinEarn;

    // The double-coins button, with a video ready and without.
    Ref<Image> iconCoinAds, btnWatchImg, btnWatchIconImg;
    Sprite watchAdsSprite_Active, watchAdsSprite_Inactive;
    Sprite watchAdsIconSprite_Active, watchAdsIconSprite_Inactive;
    Color watchAdsTextOutline_Active, watchAdsTextOutline_Inactive;

protected:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ReadLevel();
    void ShowStar();
    void TrackWin() const;
    void SortBackdrop();
    void SetButtonsInteractable(bool interactable);
    Routine ShowRewards_CRT();
    void PlayTitle();
    void CountCoins(int from, int to, Action onComplete = {});
    void ShowStreakBonus();
    Routine Leave_CRT();
    void OnSceneUnloaded(const std::string& scene);

    static bool CanOfferDoubleCoin();
    bool IsDoubleCoinTutorialPending() const;
    void OnClickButtonAds();
    void OnAdsCanShow(bool canShow);
    void OnAdsFinished(bool watched);
    void RecordDoubleCoin() const;

    std::vector<Ref<Text>> outlinesText;
};
