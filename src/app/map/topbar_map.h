#pragma once

#include "engine/engine.h"
#include "ui/top_bar/top_bar_view.h"

enum class DATA_CURRENCY;

// The bar of coins, gems and hearts above the map and its windows. Its tick is what regenerates hearts, so
// UITopbarManager hides it by scale and never switches it off.
class TopbarMap : public TopBarView {
    COMPONENT(TopbarMap, TopBarView);

    // Takes the flights of the rewards that it counts.
    TopbarMap();

    static Ref<TopbarMap> Instance() { return static_cast<TopbarMap*>(TopBarView::Instance().Get()); }

    Ref<TopbarMap> MapBar() override { return this; }

    static constexpr float ANIM_COUNT_DURATION = 0.6f;

    // --- Layout ---

    static float GetTopBarScale();
    static float GetTopBarPos();
    // Where the bar stands across the screen, on phones and tablets.
    static constexpr float topBarPosX = 0;
    static constexpr float topBarIPadPosX = 0;
    // Scales both strips for the screen. On a tablet the settings button also moves by `barTopTabletShift`, so that it
    // stands left of the map's menu button as on other screens.
    void ScaleStrips() override;
    Vec2 barTopTabletShift;
    Ref<Image> heartPill;
    void ShowTopBarCustom(bool showGem, bool showCoin, bool showHeart, bool showAllBoosters, bool blockClick,
                          bool showAddGem) override;
    void HideTopBarCustom() override;
    // False while a window has its own choice of counters.
    bool IsFullBar() const { return rootRect->Parent() == transBgBarCoinGem; }
    int GetOrderInLayer() const override;
    void OnSetLayerTopbar(int sortingOrder) override;
    void BlockClick();
    void UnBlockClick();

    // --- Figures ---

    // Whose coins to show; -1 for the current restaurant.
    void SetRestId(int id) override { restId = id; }
    void OnSetDataUI() override;
    void UpdateCoinGemTopbar() override;
    void UpdateUIAnimation(DATA_CURRENCY type, int delta);
    // These three are about the figure on show, not the save.
    void UpdateCoinText(int coin) override;
    int GetCoin() const override;
    void CheckNewRewardLogicLoop();

    // --- Hearts (topbar_map_hearts.cpp) ---

    void UpdateNumHeart() override;
    void OnUpdateTimeHeart();

    // --- Effects ---

    Vec3 GetPosCoin() const override;
    Vec3 GetPosGem() const override;
    void ZoomGemTopbar() override;
    void ZoomCoinTopbar() override;
    void BounceCoinBar() override;
    virtual void ScaleAllBooster();
    virtual void ScaleIconGem();
    virtual void ScaleIconCoin();
    void PlayAnimMove(Action onCompleted) override;
    void EmitGotCoinEffect() override;

    Ref<Node> rootRect, transBgBarCoinGem, objBarTop, objBarCoinGem;
    Ref<Text> txtCoin, txtGem, txtHeart, txtHeartTimerSmall, txtCountInfinity, txtTimerNew, storeFreeGemCountdownTxt;
    Ref<Button> btnAddCoin, btnAddGem, btnAddGemOverlap, btnAddHeart, btnSetting;
    Ref<Node> rewardTimerRoot, addGemIcon, storeFreeGemCountdownGo, storeFreeGemAvailableGo;
    Ref<Image> imgNumHeart, allBoostBar, coinBar;
    Ref<Node> groupHeartNormal, groupHeartInfinity;
    // One for each number of hearts, from none to all.
    std::vector<Sprite> lstSprHeart;
    // Lives held above the maximum: a plain heart with their number written over it.
    Sprite sprHeartMore;
    Ref<Text> txtNumHeartMore;
    Ref<Animator> iconAllBoosterScale, iconCoinScale, iconGemScale;
    Ref<Particles> particleGotCoin;

    int restId = -1;
    Vec2 posTxtGem{-3.8f, 1};
    Vec2 posTxtGemCenter{18, 1};
    Vec2 posTxtTimeCoutHeart{93, 1.5f};
    Vec2 posTxtTimeCoutHeartCenter{115, 1.5f};
    Vec2 distanceAnchoredPos{0, 500};
    float durationMoveAnchoredPos = 1;
    Ease easeMoveAnchoredPos = Ease::OutBack;

protected:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    std::optional<Vec2> barTopHome_;
    int ShownRestaurant() const;
    void ShowAddGem(bool showPlus, bool clickable);
    void PlaceSmallTimer(Vec2 position, float width);
    void OnClickAddGem();
    void OnClickAddHeart();

    void StartTimer(RoutineHandle& timer, void (TopbarMap::*tick)());
    void OnCheckInfinityHeart();
    void SetStatusHeartInfinity();
    void OnCountDownTimeInfinity();
    void SetStatusHeartNormal();
    void SetStatusFullHeart();
    void OnCountDownTimeHeart();
    void ReadPeriodStart();
    static bool CanShowAddHeartButton();
    void UpdateStateBtnAddHeart(bool on);
    void StopCountDownInfinity() { infinityTimer.Stop(); }
    void StopCountDownRecover() { recoverTimer.Stop(); }
    void StopCheckInfinity() { checkTimer.Stop(); }

    DateTime timeCountDownHeart;
    RoutineHandle checkTimer, recoverTimer, infinityTimer;
    Tween coinCount, gemCount;
};
