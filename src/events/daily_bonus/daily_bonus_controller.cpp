/*
 * Runs the daily bonus window: it finds the day that is due, draws the cells, and pays that day
 * singly, or doubled after a rewarded video. Init reads the day and picks today's cell, which the
 * later claim pays from. The ways of claiming set isClaimed and then meet in OnClaim, which stores
 * rewards and day before the flight starts. FinishClaim takes over when the flight ends, and
 * either closes the window or unlocks its close button. After a missed day the player may first be
 * offered a choice between starting over and keeping the progress.
 */
#include "events/daily_bonus/daily_bonus_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "engine/io/resources.h"
#include "events/daily_bonus/daily_bonus_item.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "events/daily_bonus/daily_bonus_miss_out.h"
#include "events/daily_bonus/daily_bonus_save_last_day.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/purchases/iap_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/get_world_pos.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

constexpr int kLastCell = DailyBonusManager::NUM_DAILY;
constexpr float kCloseDelay = 1;
// The base hide animation plays before the window goes.
constexpr float kHideSeconds = 0.3f;
constexpr char kAdPlacement[] = "DailyBonus";
constexpr char kBuiltInRows[] = "FileConfigs/daily_bonus_config";

void PlayButtonSound() {
    AudioManager::Instance()->PlaySoundBtn();
}

}  // namespace

COMPONENT_FIELDS(DailyBonusController, listDailyItem, missOut, Optional(saveLastDay), btnClaim, btnClaimX2, circleTut,
                 objPack1, objPack2, bgPackNormal, bgPackBonus, txtTotal, txtContentIAP, txtContentIAP1, txtContentIAP2,
                 txtSaleOff, txtPrice, txtPriceSale, txtPack2Gems, txtPack2Days, btnBuy);

Ref<DailyBonusController> DailyBonusController::Instance() {
    return instance;
}

void DailyBonusController::Awake() {
    Base::Awake();
    instance = this;
    btnClaim->onClick.Add(this, [this] { OnClickBtnClaim(); });
    btnClaimX2->onClick.Add(this, [this] { OnClickBtnClaimX2(); });
}

void DailyBonusController::Start() {
    Base::Start();
    IAPManager::onIAPEvent.Add(this, &DailyBonusController::UpdatePrice);
    UITopbarManager::Instance()->ShowTopBarUpgrade(true, DataManager::GetNewestResId(), false);
}

void DailyBonusController::OnShow() {
    Base::OnShow();
    // Init, called below, may set flagShowTut. The callback reads the flag only when it runs, and
    // clears it, so one Init leads to one check from here. A callback that was already set still
    // runs first.
    onShowCallBack = Bind([this, earlier = onShowCallBack] {
        if (earlier) earlier();
        if (!flagShowTut) return;
        flagShowTut = false;
        CheckShowTut();
    });
    UpdatePrice();
    Init();
}

std::vector<GameRewardItem> DailyBonusController::RewardsOf(const DailyBonusData& row) const {
    // Both lists are copies, so adding them up, or doubling the result in OnClaim, leaves the
    // configured row as it is.
    std::vector<GameRewardItem> rewards = row.rewards.config;
    if (!isBonusReward) return rewards;
    std::vector<GameRewardItem> extra = row.rewards_iap.config;
    return GameRewards::TotalGameReward(rewards, extra);
}

bool DailyBonusController::IsTodayCell(int index) const {
    // Days count from 1 and cells from 0, so day 3 is cell 2. From kLastCell on, each day falls on
    // the last cell: were kLastCell 7, day 9 would still mark cell 6.
    return index == dayReward - 1 || (index == kLastCell - 1 && dayReward > kLastCell - 1);
}

void DailyBonusController::DrawCells() {
    // Cleared first, so that no cell from an earlier drawing stays today's when the loop finds
    // none. The other methods test it for null.
    m_dailyBonusItem = nullptr;
    for (int i = 0; i < std::min(Count(listDailyItem), Count(dailyBonusCfg)); ++i) {
        const Ref<DailyBonusItem>& cell = listDailyItem[i];
        // Cells are drawn again after a reset, but take their row only once.
        if (!cell->HasRow()) cell->Init(dailyBonusCfg[i], this);
        if (IsTodayCell(i)) {
            m_dailyBonusItem = cell;
            cell->UpdateUI(!isClaimed, isClaimed);
        } else {
            cell->UpdateUI(false, i < dayReward - 1);
        }
    }
}

void DailyBonusController::Init() {
    // The flag is set only near the end, so a show that finds no configured rows returns early and
    // the next one tries again.
    if (isInited) return;
    HideCircleTut();
    dailyBonusCfg = GameConfigManager::Instance()->tableDailyBonus->datas;
    if (dailyBonusCfg.empty()) return;
    bool missADay = false, saveDay7 = false;
    int dayMissIndex = 0;
    dayReward = DailyBonusManager::GetDayRewards(missADay, dayMissIndex, saveDay7);
    DrawCells();

    missOut->SetActive(false);
    if (!missADay) {
        flagShowTut = true;
    } else if (GameConfigManager::Instance()->tableGlobal->enable_dailybonus_missout == 1) {
        // The choice needs the row of the missed day; without such a row the panel stays hidden.
        const auto missed = std::ranges::find(dailyBonusCfg, dayMissIndex, &DailyBonusData::day);
        if (missed != dailyBonusCfg.end()) {
            missOut->SetActive(true);
            // The first callback starts over from day 1, the second keeps the progress. The
            // tutorial check is made in either, as flagShowTut is not set on this path.
            missOut->Init(*missed, Bind([this] {
                ResetProgress();
                DailyBonusManager::ResetIndex();
            }),
                          Bind([this] { SaveProgress(); }));
        }
    } else {
        ResetProgress();
        DailyBonusManager::ResetIndex();
        flagShowTut = true;
    }

    isInited = true;
    // Comes after the cells are drawn, because the button depends on today's cell.
    ShowBtnClaimX2();
    GameAnalyticManager::TrackEvent("DAILY_BONUS_POPUP_SHOW", Json({{"day", Strings::ToString(dayReward)}}));
    TrackPopupShow();
}

void DailyBonusController::ShowBtnClaimX2() {
    // The test for a cell stands first, since the third condition reads that cell's row.
    btnClaimX2->SetActive(m_dailyBonusItem && UnLockAdsBtn() && m_dailyBonusItem->dailyBonusData.enable_x2 == 1 &&
                          IronSourceController::Instance()->IsRewardVideoAvailable(kAdPlacement));
}

void DailyBonusController::ResetProgress() {
    dayReward = 1;
    // Drawing moves today's mark to the first cell, and has to come before the tutorial check,
    // which points at the marked cell.
    DrawCells();
    CheckShowTut();
}

void DailyBonusController::SaveProgress() {
    missOut->SetActive(false);
    CheckShowTut();
    DailyBonusManager::SaveProgress();
}

void DailyBonusController::SaveProgressD7() {
    if (saveLastDay) saveLastDay->SetActive(false);
    CheckShowTut();
}

void DailyBonusController::CheckShowTut() {
    TutorialMapView* const tutorials = TutorialMapView::Find();
    if (!tutorials || !tutorials->CheckHasTutorialDailyBonus()) return;
    if (!m_dailyBonusItem || m_dailyBonusItem->node().ChildCount() == 0) return Log::Error("Get child tut null");
    // The row is arranged before the tutorial starts, so that the cell it points at is already in
    // its place.
    if (const auto row = m_dailyBonusItem->GetComponentInParent<LayoutGroup>()) row->Arrange(true);
    const Ref<Node> focus = m_dailyBonusItem->node().Child(0);
    focus->GetOrAddComponent<GetWorldPos>()->ConfigureName = "daily_item";
    tutorials->ActiveTutorial();
}

void DailyBonusController::OnClickBtnClaim() {
    // Once the day is claimed this button acts as the close button, which does nothing while the
    // rewards fly.
    if (isClaimed) return OnClickBtnClose();
    // Set before paying, so that a second tap cannot pay the day again.
    isClaimed = true;
    OnClaim(false);
    PlayButtonSound();
}

void DailyBonusController::OnClickBtnClaimBtnX() {
    isClaimed = true;
    OnClaimBtnX(false);
    PlayButtonSound();
}

void DailyBonusController::OnClickBtnClaimX2() {
    if (isClaimed) return;
    OnLockButtons();
    // A video closed before its reward gives the buttons back, so that the day can still be claimed.
    IronSourceController::Instance()->ShowRewardedVideo(kAdPlacement, Bind([this](bool watched) {
                                                            if (watched) {
                                                                // The buttons stay locked on this path; OnClaim
                                                                // hides them.
                                                                StartRoutine(IEOnClaim());
                                                                return;
                                                            }
                                                            OnUnLockButtons();
                                                        }),
                                                        Bind([this](bool canShow) {
                                                            if (!canShow) OnUnLockButtons();
                                                        }));
}

Routine DailyBonusController::IEOnClaim() {
    co_await NextFrame();
    // OnLockButtons leaves the close button alone, and that button claims too. Had it done so in
    // the meantime, going on here would pay the day twice.
    if (isClaimed) co_return;
    isClaimed = true;
    OnClaim(true);
    DailyQuestManager::TrackWatchAd();
}

void DailyBonusController::OnClaim(bool claimX2) {
    // A claim past the missed day's choice counts as if no day was missed, and ends the choice: saving afterwards
    // would spend gems to offer today a second time, and starting over would undo the day just paid.
    missOut->SetActive(false);
    // With no cell for today there is no row to pay from, so the day is only marked and the window
    // closes without a flight.
    if (!m_dailyBonusItem) {
        DailyBonusManager::SaveDailyBonusState();
        return CloseClaimed();
    }
    btnClaim->SetActive(false);
    btnClaimX2->SetActive(false);
    std::vector<GameRewardItem> paid = RewardsOf(m_dailyBonusItem->dailyBonusData);
    if (claimX2) {
        // Doubles the finished total, so the bonus part counts twice as well: 50 with 10 extra
        // pays 120.
        for (GameRewardItem& item : paid) item.quantity *= 2;
    }
    const int day = m_dailyBonusItem->dailyBonusData.day;
    // The rewards and the claimed day are stored in this frame; the flight only shows them.
    GameUtils::SaveListGameRewardItem(
        paid, false, {{"change_type", claimX2 ? "DAILY_BONUS_X2" : "DAILY_BONUS"}, {"detail", Format("Day {}", day)}});
    DailyBonusManager::SaveDailyBonusState();
    GameAnalyticManager::TrackEvent(claimX2 ? "DAILYBONUS_X2_REWARD" : "DAILYBONUS_REWARD",
                                    Json({{"location", "MAP"}}));
    // Keeps OnClickBtnClose from acting until FinishClaim has run and its delay is over.
    btnClose->SetInteractable(false);
    m_dailyBonusItem->PlayFlyAnim(Bind([this] { FinishClaim(); }), dayReward);
    GameAnalyticManager::TrackEvent("DAILY_BONUS_CLAIM_DAY",
                                    Json({{"day", Strings::ToString(day)}, {"claim_x2", claimX2 ? "1" : "0"}}));
}

void DailyBonusController::OnClaimBtnX(bool claimX2) {
    // Without a cell OnClaim closes the window itself, so there is no flight left to close it
    // after.
    if (!m_dailyBonusItem) return OnClaim(claimX2);
    OnClaim(claimX2);
    // The close button's claim closes the window once the rewards have landed.
    closeAfterClaim = true;
}

void DailyBonusController::FinishClaim() {
    // The gems were stored in OnClaim, so the event carries a change of 0.
    DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Fly_Item);
    if (closeAfterClaim) {
        // On this path the close button stays locked, since the window is about to go.
        Invoke("close", kCloseDelay, [this] { CloseClaimed(); });
        return;
    }
    if (m_dailyBonusItem) m_dailyBonusItem->UpdateUI(false, true);
    Invoke("unlock", kCloseDelay, [this] {
        CheckoutShowTutIap();
        btnClose->SetInteractable(true);
    });
}

void DailyBonusController::OnClickBtnClose() {
    // Not while a claim flies: the claim that closes the window would close it a second time.
    if (!btnClose->node().IsActiveSelf() || !btnClose->IsInteractable()) return;
    // Closing an unclaimed day claims it first, at the single amount; the window then goes when
    // the flight is over.
    if (!isClaimed) return OnClickBtnClaimBtnX();
    CloseClaimed();
}

void DailyBonusController::CloseClaimed() {
    TrackPopupClose();
    UITopbarManager::Instance()->UpdateTopBarState();
    // Calls the base directly, because this class's own version returns while the close button is
    // locked, as it still is after a claim that closes the window.
    Base::OnClickBtnClose();
}

// Does nothing, so this handler neither claims the day nor closes the window.
void DailyBonusController::OnClickBtnOutSide() {}

void DailyBonusController::HideAnimator() {
    Base::HideAnimator();
    UIUtils::DelayCall(kHideSeconds, [this] { root->SetActive(false); }).SetTarget(this);
}

void DailyBonusController::CheckoutShowTutIap() {
    TutorialMapView* const tutorials = TutorialMapView::Find();
    if (tutorials && tutorials->CheckHasTutorialDailyBonusIap()) tutorials->ActiveTutorial();
}

void DailyBonusController::HideCircleTut() {
    if (circleTut) circleTut->SetActive(false);
}

bool DailyBonusController::UnLockAdsBtn() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->unlock_ads_dailybonus);
}

void DailyBonusController::SetActiveBtnClosed(bool active) {
    if (btnClose) btnClose->SetActive(active);
}

void DailyBonusController::OnLockButtons() {
    btnClaim->SetInteractable(false);
    btnClaimX2->SetInteractable(false);
}

void DailyBonusController::OnUnLockButtons() {
    btnClaim->SetInteractable(true);
    btnClaimX2->SetInteractable(true);
}

void DailyBonusController::LoadConfig() {
    const std::optional<std::string> text = Resources::LoadText(kBuiltInRows);
    // A missing or blank text leaves the present rows alone, as a parse error does. Rows loaded
    // here last until Init next takes those of the config table.
    if (!text || Strings::IsBlank(*text)) return;
    try {
        dailyBonusCfg = ParseJson<std::vector<DailyBonusData>>(*text);
    } catch (const JsonError& error) {
        // The calendar keeps the rows it has.
        Log::Warning(Format("LoadConfig : {}", error.what()));
    }
}
