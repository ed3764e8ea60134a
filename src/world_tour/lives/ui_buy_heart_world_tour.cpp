/*
 * Runs the popup that gives tour lives for gems or for a rewarded advert, and the small window
 * that announces an advert's lives. Showing the popup pushes the gem top bar and starts a
 * one-second refresh, which switches between the full and the countdown view and picks the
 * buttons. Both ways to gain lives go through Lives::AddHeart, whose change event brings the count
 * up to date, and both end in CloseAndPop, which undoes what OnShow set up. The refresh only
 * displays the countdown: it adds no life when an interval runs out.
 */
#include "world_tour/lives/ui_buy_heart_world_tour.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/save/data_manager.h"
#include "engine/anim/tween.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/network/internet_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"
#include "ui/top_bar/top_bar_view.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "world_tour/lives/ui_reward_heart_world_tour.h"
#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/tour/world_tour_manager.h"

using Lives = WorldTourHeartController;

COMPONENT_FIELDS(UIBuyHeartWorldTour, txtPrice, txtContent, txtNumHeart, txtTimer, btnBuy, btnWatchAds, btnOk,
                 countDownObject, fullObject);
COMPONENT_FIELDS(UIRewardHeartWorldTour, txtNumber);

namespace {

constexpr float kAdvertPause = 0.5f;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

}  // namespace

void UIBuyHeartWorldTour::OnEnable() {
    Base::OnEnable();
    // Read again at each enabling, so the two texts and the later charge in OnClickBuy use the
    // same price.
    priceHeart = Global().world_tour_live_refill_cost;
    I18nExtension::SetTextI18n(txtContent, "UIBuyHeart/Content_wt", {{"PRICE", priceHeart}});
    I18nExtension::SetTextI18n(txtPrice, "UIBuyHeart/Price_wt", {{"HEART_PRICE", priceHeart}});
}

void UIBuyHeartWorldTour::Start() {
    Base::Start();
    btnBuy->onClick.Add(this, &UIBuyHeartWorldTour::OnClickBuy);
    btnWatchAds->onClick.Add(this, &UIBuyHeartWorldTour::OnClickWatchAds);
    btnOk->onClick.Add(this, &UIBuyHeartWorldTour::CloseAndPop);
    EventManager::onHeartChange.Add(this, &UIBuyHeartWorldTour::ShowCount);
}

void UIBuyHeartWorldTour::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarGem();
    topBarPushed = true;
    ShowCount();
    // A second show without a close in between would otherwise leave the earlier routine ticking
    // beside the new one.
    refresh.Stop();
    refresh = MonoExtensions::InvokeRepeatingSafe(this, [this] { Refresh(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    // Called once the handle is stored: with full lives Refresh stops the routine, and it must be
    // the new one that it stops.
    Refresh();
    btnWatchAds->node().SetActive(WorldTourManager::CanWatchAdsHeart());
}

void UIBuyHeartWorldTour::ShowCount() {
    txtNumHeart->SetText(std::to_string(Lives::GetCurrentHeart()));
}

void UIBuyHeartWorldTour::Refresh() {
    if (Lives::CheckMaxHeart()) {
        refresh.Stop();
        ShowCount();
        fullObject->SetActive(true);
        countDownObject->SetActive(false);
    } else {
        fullObject->SetActive(false);
        countDownObject->SetActive(true);
        // The timer's start is read once; only a spent interval has it read again.
        if (!recoverTime) recoverTime = Lives::GetTimeHeart();
        DateTime start;
        // An empty start means that no refill is running, and the timer label is then left alone.
        // A parsed start is kept, so later ticks skip the parsing.
        if (!parsedRecoverTime && !recoverTime->empty() && DateTimeUtils::TryParseExactFormat(*recoverTime, start))
            parsedRecoverTime = start;
        if (parsedRecoverTime) {
            // With an interval of 600 seconds and a start 45 seconds ago, 600 - 45 leaves 555 to
            // show.
            const int64_t left =
                Lives::RefillInterval() - static_cast<int64_t>((DateTime::Now() - *parsedRecoverTime).TotalSeconds());
            if (left < 1) {
                // Clearing only the text would keep the old parsed start in use; with both gone,
                // the next tick reads whatever start the store holds by then.
                recoverTime.reset();
                parsedRecoverTime.reset();
            } else {
                Lives::OnCountTimeHeart(txtTimer, static_cast<int>(left));
            }
        }
    }
    // One life is enough to play, so the window then offers only OK. Buying and the advert are for
    // a count of zero.
    const bool ok = Lives::GetCurrentHeart() >= 1;
    btnOk->node().SetActive(ok);
    btnBuy->node().SetActive(!ok);
    btnWatchAds->node().SetActive(!ok && WorldTourManager::CanWatchAdsHeart());
}

void UIBuyHeartWorldTour::OnClickBuy() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    if (currency.Gems() < priceHeart) {
        // Asks for the shortfall only: a price of 49 with 30 gems in hand passes 19. The popup
        // stays open, and nothing is charged or added.
        UIUtils::OpenSmallIAP(priceHeart - currency.Gems());
        return;
    }
    Lives::AddHeart(Global().world_tour_live_refill_buy_reward);
    currency.CostGem(priceHeart, {{"change_type", "BUY_HEART_WORLD_TOUR"}, {"location", "MAP"}});
    GameAnalyticManager::TrackEvent("BUY_HEART_WT",
                                    {{WorldTourManager::worldtour_lvl, WorldTourManager::GetLevelTrackingFormat()}});
    CloseAndPop();
}

void UIBuyHeartWorldTour::OnClickWatchAds() {
    if (!InternetManager::HasInternet()) return UIUtils::NoInternetNotice();
    // Locked until a callback answers, so a second tap cannot ask for another advert meanwhile.
    btnWatchAds->SetInteractable(false);
    IronSourceController::Instance()->ShowRewardedVideo(
        "HeartRecovery", Bind([this](bool rewarded) {
            btnWatchAds->SetInteractable(true);
            // An advert that ends without a reward only unlocks the button.
            if (rewarded) OnAdvertRewarded();
        }),
        Bind([this](bool canShow) {
            // When an advert can be shown the button stays locked, and the reward callback above
            // unlocks it.
            if (canShow) return;
            btnWatchAds->SetInteractable(true);
            TipText::Create(btnWatchAds->node(), TipDirection::Up, I18nExtension::GetTextI18n("no_ads_available_msg"));
        }));
}

// The lives are booked in the frame of the advert's reward; the window that tells of them follows.
void UIBuyHeartWorldTour::OnAdvertRewarded() {
    GameAnalyticManager::CountAds();
    Lives::AddHeart(Global().world_tour_reward_live_ads);
    WorldTourManager::OnWatchAdsHeartSuccess();
    DailyQuestManager::TrackWatchAd();
    GameAnalyticManager::TrackEvent("WATCH_ADS_HEART_WT",
                                    {{WorldTourManager::worldtour_lvl, WorldTourManager::GetLevelTrackingFormat()}});
    // Game time: the pause waits with the level's clock.
    Tween::Delay(kAdvertPause, Bind([this] {
                     DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
                     PopupManager::Open(UIConstants::UIRewardHeartWorldTour);
                     btnWatchAds->node().SetActive(WorldTourManager::CanWatchAdsHeart());
                     CloseAndPop();
                 }))
        .SetTarget(this);
}

void UIBuyHeartWorldTour::CloseAndPop() {
    // The flag is swapped to false as it is read, so the top bar is restored once per show even if
    // a tap and the delayed step after an advert both close the window.
    if (std::exchange(topBarPushed, false)) UITopbarManager::Instance()->UpdateTopBarState();
    refresh.Stop();
    Base::OnClickBtnClose();
}

void UIBuyHeartWorldTour::OnClickBtnClose() {
    CloseAndPop();
}

void UIBuyHeartWorldTour::OnClickBtnOutSide() {
    CloseAndPop();
}

void UIRewardHeartWorldTour::OnEnable() {
    Base::OnEnable();
    txtNumber->SetText(std::to_string(Global().world_tour_reward_live_ads));
}

void UIRewardHeartWorldTour::OnClickBtnClose() {
    // The top bar's number is brought up to date only where a map exists; elsewhere the window
    // just closes.
    if (MapView::Instance()) {
        if (const Ref<TopBarView> topBar = TopBarView::Instance()) topBar->UpdateNumHeart();
    }
    Base::OnClickBtnClose();
}

void UIRewardHeartWorldTour::OnClickBtnOutSide() {
    // Without a map a tap outside is ignored, and the window has to be closed by its button. On
    // the map the tap takes the same path as that button, top bar included.
    if (MapView::Instance()) OnClickBtnClose();
}
