#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "events/daily_bonus/table_daily_bonus.h"
#include "ui/popups/ui_pop_windows.h"

class DailyBonusItem;
class DailyBonusMissOut;
class DailyBonusSaveLastDay;
enum class PurchaseFailureReason;

// The daily-bonus window: the six days of the calendar, today's claim with its fly to the top bar, the missed-day
// choice, and the two packs that raise the bonus.
class DailyBonusController : public UIPopWindows {
    COMPONENT(DailyBonusController, UIPopWindows);

    void OnShow() override;
    using UIPopWindows::Init;
    void Init();
    void ResetProgress();
    void ShowBtnClaimX2();
    void CheckShowTut();
    void SaveProgress();
    void SaveProgressD7();
    void OnClickBtnClaim();
    void OnClickBtnClaimBtnX();
    void OnClickBtnClaimX2();
    void OnClaim(bool claimX2);
    void OnClaimBtnX(bool claimX2);
    Routine IEOnClaim();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void HideAnimator() override;
    void CheckoutShowTutIap();
    void HideCircleTut();
    bool UnLockAdsBtn();
    void SetActiveBtnClosed(bool active);
    void OnLockButtons();
    void OnUnLockButtons();
    // Takes the rows of the copy built into the game, when it has one; they replace those of the table.
    void LoadConfig();

    // --- The packs (daily_bonus_controller_packs.cpp) ---

    void UpdatePrice();
    void SetUIPack1();
    void SetUIPack2();
    void FitLongLanguages();
    void OnClickBtnBuyIAP1();
    void OnClickBtnBuyIAP2();
    void UpdateRewardBonus();
    void TrackPopupShow();
    void TrackBuyClick(const std::string& productId);
    void TrackBuySuccess(const std::string& productId);
    void TrackBuyFailed(const std::string& productId, PurchaseFailureReason reason);
    void TrackPopupClose();

    // The rewards of a row, with its extra ones while a bought bonus period runs.
    std::vector<GameRewardItem> RewardsOf(const DailyBonusData& row) const;

    static Ref<DailyBonusController> Instance();

    std::vector<Ref<DailyBonusItem>> listDailyItem;
    std::vector<DailyBonusData> dailyBonusCfg;
    Ref<DailyBonusItem> m_dailyBonusItem;
    Ref<DailyBonusMissOut> missOut;
    Ref<DailyBonusSaveLastDay> saveLastDay;
    Ref<Button> btnClaim, btnClaimX2;
    Ref<Node> circleTut;
    int dayReward = 0;
    bool isClaimed = false;
    bool isInited = false;
    bool flagShowTut = false;
    bool isBonusReward = false;
    int numDayCoutIap = 0;
    std::string currentTrackProductID;
    bool isBuy = false;

    // The pack panel.
    Ref<Node> objPack1, objPack2, bgPackNormal, bgPackBonus;
    Ref<Text> txtTotal, txtContentIAP, txtContentIAP1, txtContentIAP2, txtSaleOff, txtPrice, txtPriceSale;
    Ref<Text> txtPack2Gems, txtPack2Days;
    Ref<Button> btnBuy;

protected:
    void Awake() override;
    void Start() override;

private:
    void FinishClaim();
    void CloseClaimed();
    void DrawCells();
    bool IsTodayCell(int index) const;

    bool closeAfterClaim = false;

    static inline Ref<DailyBonusController> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
