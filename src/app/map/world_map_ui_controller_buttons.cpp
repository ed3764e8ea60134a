/*
 * Decides which buttons around the world map are visible and what their labels, timers and dots
 * say, by asking the feature managers and passing the answer to the widgets. RefreshButtons sets
 * the whole set going; after that a single Update method can be called again when its feature
 * changes. The loops here run through Repeat, with a member handle for each, so a new call
 * replaces the former loop. Several of them stop themselves once their button has nothing left to
 * count, and then need a fresh Update call to start again.
 */
#include "app/map/world_map_ui_controller.h"

#include "app/guide/tutorial_map_manager.h"
#include "app/map/map_context.h"
#include "app/map_widgets/btn_activity_controller.h"
#include "app/map_widgets/map_button.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/happiness/happiness_button.h"
#include "events/happiness/happiness_manager.h"
#include "events/recipes/btn_event_collect.h"
#include "events/spin_wheel/spin_button_controller.h"
#include "events/spin_wheel/spining_manager.h"
#include "foundation/countdowns/count_down_times.h"
#include "foundation/routines/mono_extensions.h"
#include "level/booster_shop/booster_sales_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_button.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_segment.h"
#include "shop/ads/btn_watch_ad.h"
#include "shop/ads/watch_ad_manager.h"
#include "shop/dynamic_offers/ui_dynamic_offer_button.h"
#include "shop/dynamic_offers/ui_dynamic_offer_purchaser_button.h"
#include "shop/flavor_pack/ui_flavor_button.h"
#include "shop/piggy_bank/gem_pack_btn.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/special_offers/special_offer_button.h"
#include "shop/special_offers/special_offer_manager.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/special_offers/table_special_offer_v2.h"
#include "shop/special_offers/ui_special_offer_v2.h"
#include "shop/starter_packs/starter_pack_btn.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "shop/store/store_btn_controller.h"
#include "shop/store/store_manager.h"
#include "social/mail/email_data.h"
#include "social/mail/email_manager.h"
#include "social/teams/btn_social_controller.h"
#include "social/teams/social_helper.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/type_audio.h"
#include "ui/guide/tutorial_model.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "ui/widgets/bottom_ui.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "world_tour/screens/world_tour_button.h"

namespace {

constexpr int kHurrySeconds = 3600;
// Opening this restaurant brings the achievements with it.
constexpr int kAchievementRestaurant = 4;

// Below one hour the exact time gives way to a text that urges haste: 3599 seconds yields the
// hurry text, 3600 still yields a time. A negative value, from an end that has just passed, also
// falls on the hurry side.
std::string OfferTimeText(int secondsLeft) {
    if (secondsLeft < kHurrySeconds) return I18nExtension::GetTextI18n(WorldMapUIController::KeyMultiHurryUp);
    return GameUtils::GetTimeStringMapBtn(secondsLeft);
}

// No invite mail counts as nothing unread, so callers need no null check of their own.
bool HasUnreadTeamInvite() {
    const auto mail = SocialHelper::CreateEmailDataFromInviteTeam(SocialHelper::GetInviteTeamMergeToEmail());
    return mail && !mail->is_read;
}

// The setting that disables achievements wins over everything else. Past it, one true condition is
// enough: the restaurant is open, the tutorial flag is set, an alert is due and its tutorial
// exists, or the player has spent money.
bool AreAchievementsOpen() {
    if (MapContext::Settings().disable_achievement == 1) return false;
    return DataManager::GetDataRes(kAchievementRestaurant)->UnlockState() == 1 ||
           MapContext::TutorialFlags().GetInt("unlock_achi") == 1 ||
           (AchievementManager::IsShowAlertPopup() && TutorialMapManager::Instance()->CheckHasTutorialUnlockAchi()) ||
           DataManager::GetDataCurrency()->TotalMoneySpent() > 0;
}

// The upgrade button leads to the upgrade window, and shows only with it.
// The first upgrade tutorial is what sets the flag that shows the button, so the button shows while it teaches it.
bool UpgradeTutorialShows() {
    // Both the guide and its current tutorial may be null, so each is tested before the key is
    // read.
    const Ref<TutorialMapManager> guide = TutorialMapManager::Instance();
    return guide && guide->_currentTut && guide->_currentTut->key_tut == "tut_upgrade" &&
           UpgradeManager::IsUnlockUpgrade();
}

bool ShowsUpgrades() {
    return UpgradeManager::IsShowBtnUpgrade() || UpgradeTutorialShows();
}

// The caller passes the tween it keeps for that button. Killing the old one first stops two
// sequences from pulling at the same scale, and since the last step ends at 1, a punch cut short
// by another still leaves the button at normal size after 0.35 seconds.
void Punch(Node& button, Tween& punch) {
    punch.Kill();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Tap_Boost);
    punch = Tween::Sequence()
                .Append(Tween::Scale(button, 1.1f, 0.15f))
                .Append(Tween::Scale(button, 0.95f, 0.1f))
                .Append(Tween::Scale(button, 1, 0.1f));
}

}  // namespace

void WorldMapUIController::RefreshButtons() {
    storeBtnCtrl->SetActive(true);
    UpdateShopNotePoint();
    UpdateStarterPack();
    UpdateCoinPackBtn();
    // Has to follow UpdateCoinPackBtn: that call is made for the scroll guard it restarts, while
    // the coin pack button itself stays hidden.
    coinPackBtn->SetActive(false);
    UpdateGemPackBtn();
    UpdateBtnStarterPackV2();
    OnBoughtInAppEvent();
    SetupSpecialOfferV2Button();
    UpdateSpecialOfferV2Button();

    bool hasMail = false, hasGemMail = false;
    EmailManager::HasEmail(EmailManager::Instance()->emailDatas, hasMail, hasGemMail);
    UpdateMenuNotePoint(hasMail, hasGemMail);
    btnUpgrade->SetActive(ShowsUpgrades());
    // Must come before UpdateHappinessButton below, which returns at once while this button is
    // inactive.
    btnHappiness->SetActive(HappinessManager::Instance()->IsUnlockHappiness());
    // From the teams' restaurant on, the button is there: a teaser until their level, then the team window.
    const auto teams = MapContext::Settings().socialCfg;
    // Without a teams config the button is off, and the restaurant is not looked up.
    btnSocialController->SetActiveBtn(teams && GameUtils::IsRestaurantUnLocked(teams->RestID));

    UpdateUpgradeRedDot();
    UpdateSpecialOfferButton();
    UpdateDailyQuestButton();
    UpdateListEventPopupButtons();
    UpdateHappinessButton();
    CheckShowBtnSpin();
    worldTourButton->UpdateButtonUi();
    uibottom->CheckShowAll();
    InvokeCheckWatchAdsBtn();
    UpdateBtnIAPSale();
    CheckDeliveringTime();
}

void WorldMapUIController::Repeat(RoutineHandle& timer, Action tick, float interval) {
    // The old routine is stopped before its handle is overwritten; otherwise two loops could write
    // to the same label and only the newer one could be stopped.
    timer.Stop();
    timer = MonoExtensions::InvokeRepeatingSafe(this, tick, WaitRealSeconds(0), WaitRealSeconds(interval));
}

// The sale is asked about again every 2 seconds, so the dot and note follow its start and end
// without another call. This loop does not stop itself when there is no sale.
void WorldMapUIController::UpdateShopNotePoint() {
    const auto tick = [this] {
        const bool onSale = BoosterSalesManager::Instance()->IsAvailable();
        storeBtnCtrl->SetRedDot(onSale);
        if (!onSale) return storeBtnCtrl->HideNote();
        storeBtnCtrl->txtNote->SetActive(true);
        I18nExtension::SetTextI18n(storeBtnCtrl->txtNote, "ShopNote_Sale");
    };
    Repeat(shopNoteTimer, tick, 2);
}

void WorldMapUIController::UpdateStarterPack() {
    starterPackTimer.Stop();
    if (!starterPackBtn->IsAvailable(MapContext::Restaurant())) return starterPackBtn->Hide();
    Repeat(starterPackTimer, [this] {
        // When the pack runs out or the restaurant changes to one without it, the outer method is
        // called again: it stops this loop, finds the pack unavailable and hides the button. The
        // restaurant is read anew on each tick for that reason.
        if (!starterPackBtn->IsAvailable(MapContext::Restaurant())) return UpdateStarterPack();
        starterPackBtn->Show();
        starterPackBtn->CountDown(MapContext::Restaurant());
    });
}

void WorldMapUIController::UpdateBtnStarterPackV2() {
    // Run once directly, so the button is right in this very frame, and then repeated only if it
    // is shown. Stopping the timer in here serves both cases: a loop that has reached its end, and
    // one left from an earlier call when the offer is already gone.
    const auto refresh = [this] {
        TimeSpan left;
        const bool shown = StarterPackV2Manager::CanShowButton(left);
        btnStarterPackV2->SetState(shown);
        if (shown) btnStarterPackV2->SetText(OfferTimeText(left.WholeSeconds()));
        if (!shown) starterPackV2Timer.Stop();
        return shown;
    };
    if (refresh()) Repeat(starterPackV2Timer, refresh);
}

void WorldMapUIController::SetupSpecialOfferV2Button() {
    const int discount = GameConfigManager::Instance()->tableSpecialOfferV2->discount;
    I18nExtension::SetTextI18n(specialOfferV2Btn->txtSale, "UIPopup/bonus", {{"NUM", discount}});
    specialOfferV2Btn->onClick = [] {
        if (const auto offer = PopupManager::Open<UISpecialOfferV2>(UIConstants::UISpecialOfferV2)) {
            offer->SetOpenType(POPUP_SHOW_TYPE::CLICK_OPEN);
        }
    };
}

void WorldMapUIController::UpdateSpecialOfferV2Button() {
    const auto refresh = [this] {
        int secondsLeft = 0;
        const bool shown = SpecialOfferManagerV2::CanShowBtn(secondsLeft);
        specialOfferV2Btn->SetActive(shown);
        if (shown) specialOfferV2Btn->txtTime->SetText(OfferTimeText(secondsLeft));
        if (!shown) specialOfferV2Timer.Stop();
        return shown;
    };
    // The loop exists only while the offer is visible. Once it has been hidden, it comes back
    // through a new call to this method, not by itself.
    if (refresh()) Repeat(specialOfferV2Timer, refresh);
}

void WorldMapUIController::UpdateSpecialOfferButton() {
    // Unlike the V2 offer, nothing is decided in the calling frame: the first tick, one frame
    // later, shows or hides the button. A hidden offer therefore still costs one tick, in which
    // CheckIfNeedIgnoredTime runs before the loop stops.
    Repeat(specialOfferTimer, [this] {
        const bool shown = SpecialOfferManager::CanShowButton();
        specialOfferButton->SetActive(shown);
        if (!shown) {
            SpecialOfferManager::CheckIfNeedIgnoredTime();
            return specialOfferTimer.Stop();
        }
        TimeSpan left;
        DateTime end;
        bool isEmptyTimeKey = false;
        SpecialOfferManager::GetTimeLeft(left, end, isEmptyTimeKey);
        specialOfferButton->SetCountDown(OfferTimeText(left.WholeSeconds()));
    });
}

void WorldMapUIController::UpdateFlavorPackButton() {
    uiFlavorButton->UpdateUi();
}

void WorldMapUIController::UpdateDynamicOfferButton() {
    uiDynamicOfferButton->UpdateUi();
}

void WorldMapUIController::UpdateDynamicOfferPurchaserButton() {
    uiDynamicOfferPurchaserButton->UpdateUi();
}

void WorldMapUIController::OnBoughtInAppEvent() {
    UpdateFlavorPackButton();
    UpdateDynamicOfferButton();
    UpdateDynamicOfferPurchaserButton();
}

// Copies a countdown text that StoreManager keeps. There is no loop here, so the label is only as
// fresh as the last call.
void WorldMapUIController::UpdateBtnIAPSale() {
    const bool onSale = StoreManager::canShowCountDown && MapContext::Settings().enable_new_reward_logic;
    btnIapSale->SetState(onSale);
    if (onSale) btnIapSale->SetText(StoreManager::timeCountDownString);
}

void WorldMapUIController::InvokeCheckWatchAdsBtn() {
    const bool unlocked = WatchAdManager::IsUnLock();
    btnWatchAds->node().SetActive(unlocked);
    // A locked feature starts no loop, so unlocking it shows up only when this method is called
    // again.
    if (!unlocked) return;
    Repeat(watchAdTimer, [this] {
        TimeSpan wait;
        bool canWatch = false;
        WatchAdManager::CanWatchAd(wait, canWatch);
        btnWatchAds->SetActive(canWatch);
        btnWatchAds->SetState(wait, canWatch);
    });
}

void WorldMapUIController::UpdateGemPackBtn() {
    // Hidden first, so a locked pack simply stays hidden. For an unlocked one the first tick, a
    // frame later, decides whether it appears.
    gemPackBtn->SetActive(false);
    gemPackBtn->gemEffectRect->SetActive(false);
    if (!GemPackManager::IsUnlock()) return;
    gemPackBtn->txtQuantity->SetText(std::to_string(GemPackManager::GetGemPackAmount()));
    if (GemPackManager::needPlayEffect) gemPackBtn->PlayAddEffect();
    Repeat(gemPackTimer, [this] { TickGemPack(); });
}

void WorldMapUIController::TickGemPack() {
    const bool shown = GemPackManager::CanShowGemPackBtn();
    gemPackBtn->SetActive(shown);
    // The loop keeps running here, unlike those of the offers, so the button can return by itself
    // as soon as CanShowGemPackBtn allows it.
    if (!shown) return gemPackBtn->txtQuantity->SetText("0");

    // The reset comes before the amount is compared below, so a timer is never started on the
    // strength of gems that are about to be cleared.
    if (GemPackManager::NeedReset()) {
        GemPackManager::Reset();
        GemPackManager::SetGemPackReactiveTimeIfHasLogic();
        gemPackBtn->txtQuantity->SetText(std::to_string(GemPackManager::GetGemPackAmount()));
    }
    // An empty "gp_timer" means that no end time is stored yet. Without this test a full pack
    // would set its timer again on every tick, and the countdown would never get anywhere.
    const bool hasTimer = !DataManager::GetDataModel().store->GetString("gp_timer").empty();
    if (!hasTimer && GemPackManager::GetGemPackAmount() >= GemPackManager::GetCountDownAmount()) {
        GemPackManager::SetGemPackTimer();
    }
    if (!GemPackManager::IsCountDown()) return I18nExtension::SetTextI18n(gemPackBtn->txtTime, "piggy_bank_title");
    gemPackBtn->timeBar->SetActive(true);
    // The time left is worked out from the stored end on each tick instead of being counted down,
    // so late or skipped ticks add no error.
    gemPackBtn->txtTime->SetText(OfferTimeText((GemPackManager::GetGemPackTimer() - DateTime::Now()).WholeSeconds()));
}

// The menu dot and the mail dot change together here, which is why UpdateEmailRedDotTeamInvite can
// test just one of them. The arrow's note is checked last, after both dots have their new state.
void WorldMapUIController::ShowMailDots(bool shown) {
    notePointMenu->SetActive(shown);
    notePointEmail->SetActive(shown);
    txtNoteEmail->SetText("!");
    uibottom->CheckShowNoteBtnArrow();
}

void WorldMapUIController::UpdateMenuNotePoint(bool hasMail, bool hasGemMail) {
    const bool hasNews = hasMail || HasUnreadTeamInvite();
    // Gem mail decides the picture even when there is other news. With only an unread team invite,
    // the dots show with the plain note picture.
    notePointEmail->sprite = hasGemMail ? sprDotGem : sprDotNote;
    ShowMailDots(hasNews || hasGemMail);
}

// Only ever turns the dots on. If they already show, nothing is touched, so a gem picture chosen
// by UpdateMenuNotePoint survives; turning them off is left to that method.
void WorldMapUIController::UpdateEmailRedDotTeamInvite() {
    if (!notePointMenu->IsActiveSelf() && HasUnreadTeamInvite()) ShowMailDots(true);
}

void WorldMapUIController::UpdateUpgradeRedDot() {
    if (!UpgradeManager::IsUnlockUpgrade()) return;
    const int missing = UpgradeUtils::CanShowRedDotNewLogicByRecommendLevel(MapContext::Restaurant());
    // The number doubles as the switch: 3 shows a dot reading "3", while 0 hides it.
    upgradeRedDot->SetActive(missing > 0);
    txtUpgradeRedDot->SetText(std::to_string(missing));
}

void WorldMapUIController::CheckDeliveringTime() {
    btnUpgrade->SetActive(ShowsUpgrades());
    deliveringTimer.Stop();
    const float wait = UpgradeManager::GetMinTimeLeft(MapContext::Restaurant());
    // A wait of one second or less is treated as no delivery, so the label does not flash up just
    // to vanish.
    objDeliveringTime->SetActive(wait > 1);
    if (wait <= 1) return;

    // The finish is fixed once in real time and each tick subtracts from it. With a wait of 90
    // seconds, a tick 30.5 seconds later has 59.5 left and shows 59. The half-second interval
    // keeps the shown seconds from skipping.
    const auto tick = [this, finish = Clock::RealTime() + wait] {
        const double left = finish - Clock::RealTime();
        if (left > 0) return txtDeliveringTime->SetText(GameUtils::GetTimeStringMapBtn(static_cast<int>(left)));
        UpdateUpgradeRedDot();
        // Starts over when a delivery is due: the call stops this loop, asks for the shortest
        // remaining wait and begins a new countdown if there is another one.
        CheckDeliveringTime();
    };
    Repeat(deliveringTimer, tick, 0.5f);
}

void WorldMapUIController::UpdateDailyQuestButton() {
    // Clears the old time, since the first tick writes the new one only in the next frame.
    dailyQuestButton->SetText("");
    const bool unlocked = DailyQuestManager::IsUnLock();
    dailyQuestButton->SetActive(unlocked);
    if (!unlocked) return dailyQuestTimer.Stop();
    dailyQuestButton->UpdateRedDot();
    Repeat(dailyQuestTimer, [this] {
        dailyQuestButton->SetText(
            GameUtils::GetTimeStringMapBtn(DailyQuestSegment::GetTimeSegmentLeft().WholeSeconds()));
    });
}

void WorldMapUIController::UpdateHappinessButton() {
    if (!btnHappiness->IsActiveSelf()) return;
    happinessTimer.Stop();
    // The direct call settles the button at once and tells whether a loop is needed. Inside the
    // loop the result can be ignored, because TickHappiness stops the timer itself.
    if (TickHappiness()) Repeat(happinessTimer, [this] { TickHappiness(); });
}

bool WorldMapUIController::TickHappiness() {
    HappinessManager& tasks = *HappinessManager::Instance();
    int taskId = 0;
    const int secondsLeft = tasks.GetCurrentTaskTimer(taskId);
    const bool running = secondsLeft >= 1;
    happinessButton->timerRoot->SetActive(running);
    happinessButton->txtTimer->SetText(running ? GameUtils::GetTimeStringMapBtn(secondsLeft) : "");
    if (!running) happinessTimer.Stop();

    // A reward waits when the task's time is up, it is unclaimed, a timer was stored for it and
    // the second reset has not passed. For example, 0 seconds left, unclaimed, a stored timer and
    // 120 until the reset gives the gem dot.
    const bool rewardWaits = !running && !tasks.IsTaskClaimed(taskId) && !tasks.GetTaskTimerString().empty() &&
                             tasks.GetTimeReset2Remaining() >= 0;
    happinessButton->imgIconNote->sprite = rewardWaits ? sprDotGem : sprDotNote;
    // The dot has a second cause: a popup not yet seen today lights it too, then with the plain
    // note picture, even while a task is running.
    happinessButton->iconNote->SetActive(rewardWaits || !tasks.IsSeenPopupToday());
    return running;
}

void WorldMapUIController::CheckShowBtnAchievement() {
    // While the bottom buttons are folded away by a tap, the button's state is left alone, so a
    // refresh does not bring it out again.
    if (uibottom->isClickHide) return;
    btnAchievement->SetActive(AreAchievementsOpen());
}

void WorldMapUIController::ShowNoteIconAchi() {
    iconNoteAchi->SetActive(true);
    uibottom->CheckShowNoteBtnArrow();
}

void WorldMapUIController::CheckShowBtnEventCL() {
    // The book button's own component decides; btnBook must carry a BtnEventCollect, as the result
    // is used without a test.
    btnBook->GetComponent<BtnEventCollect>()->CheckShowBtn();
}

void WorldMapUIController::CheckShowBtnSpin() {
    // Goes away once the spins for the current restaurant are used up, not only while the wheel is
    // locked. The spin notice is checked in either case.
    btnSpin->SetActive(SpiningManager::IsUnlockSpin() && !SpiningManager::IsMaxTimeSpin(MapContext::Restaurant()));
    SpinButtonController::Instance()->CheckShowSpinNoti();
}

// The book and the upgrade button each have their own tween, so punching one does not cut off the
// other.
void WorldMapUIController::ScaleBtnBook() {
    Punch(btnBook->node(), twBook);
}

void WorldMapUIController::ScaleBtnUpgrade() {
    Punch(btnUpgrade->node(), twUpgrade);
}
