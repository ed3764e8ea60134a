/*
 * Drives the countdown windows for the wait between requests for lives or coins, and the two ways
 * of cutting it short. Init stores the end of the wait and starts a tick that rewrites the text,
 * prices the gem button and closes the window once no time is left. The advert path and the gem
 * path both go through API::SpeedUpRequest and, on success, ask the socket for the player's
 * request times. OnGetRequestTimeEvent replaces the stored end, which the next tick reads. The
 * derived windows supply only a Describe record and, in the plain ones, three numbers from the
 * social table.
 */
#include "social/chat/speed_up_request.h"

#include <cmath>

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/time_utils.h"
#include "level/play/gameplay_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/login/data_login_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "social/teams/api.h"
#include "social/teams/game_socket_manager.h"
#include "social/teams/table_social.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/tip_text.h"

// The three optional fields belong to the plain windows alone. The reset windows leave them empty,
// so code that touches them tests them first.
COMPONENT_FIELDS(UISpeedUpRequestBase, btnWatchAd, btnWatchImg, watchAdsSprite_Active, watchAdsSprite_Inactive,
                 btnWatchIconImg, watchAdsIconSprite_Active, watchAdsIconSprite_Inactive, watchAdsTextOutline_Active,
                 watchAdsTextOutline_Inactive, txtContent, fakeAvailableAdsEditor, Optional(btnGem), Optional(txtGem),
                 Optional(txtSpeedUp));
COMPONENT_FIELDS(UISpeedUpRequest);
COMPONENT_FIELDS(UISpeedUpRequestHeart);
COMPONENT_FIELDS(UISpeedUpRequestCoinReset);
COMPONENT_FIELDS(UISpeedUpRequestHeartReset);

namespace {

// The config manager and its social table must be loaded before a window asks for its numbers,
// since both are dereferenced here without a test.
const TableSocial& Rules() {
    return *GameConfigManager::Instance()->tableSocial;
}

// One placement for both the availability check and the show call, so the look of the button
// speaks for the same advert that a tap asks for.
constexpr const char* kPlacement = "Social";

// The duration text keeps a blank for each part it leaves out ("1h" and two blanks); inside a sentence only one shows.
std::string Duration(int seconds) {
    return Strings::Join(Strings::Split(GameUtils::GetTimeString(seconds), ' ', Strings::Empties::Drop), " ");
}

}  // namespace

// Rounding comes after the multiplication, so a part block is charged in proportion: 90 seconds
// with blocks of 60 and a rate of 3 gives 1.5 * 3 = 4.5, hence 5 gems.
int UISpeedUpRequestBase::CalculateSpeedUpCost(int totalSecs, int timeSecs, int rate) {
    // A block length of zero or less cannot be divided by, so the price falls back to the minimum.
    if (timeSecs <= 0) return 1;
    const float blocks = static_cast<float>(totalSecs) / static_cast<float>(timeSecs);
    const float price = blocks * static_cast<float>(rate);
    return std::max(1, static_cast<int>(std::ceil(price)));
}

// Filled by position in the order of Kind: request, reset, intro, content, adLocation,
// afterAdEvent, gemLabel. The last five are all plain strings, so two that change places still
// compile.
UISpeedUpRequestBase::Kind UISpeedUpRequestBase::Describe() const {
    return {MESSAGE_TYPE::COIN,
            false,
            "Social/speed_up_for_coin",
            "Social/speed_up_request_content",
            "SPEED_UP_COIN",
            "WATCHAD_SPEEDUP_COIN",
            "BUY_SPEEDUP_COIN"};
}

void UISpeedUpRequestBase::Start() {
    Base::Start();
    if (btnWatchAd) btnWatchAd->onClick.Add(this, &UISpeedUpRequestBase::OnClickWatchAd);
    if (btnGem) btnGem->onClick.Add(this, &UISpeedUpRequestBase::OnClickGem);
    EventManager::onGetRequestTimeEvent.Add(this, &UISpeedUpRequestBase::OnGetRequestTimeEvent);
}

// Both the countdown and the short delay after an advert end here, so neither acts on a window
// that has been hidden.
void UISpeedUpRequestBase::OnDisable() {
    countdown_.Stop();
    pendingStep_.Kill();
    Base::OnDisable();
}

void UISpeedUpRequestBase::Init(DateTime expiry) {
    timeExpried = expiry;
    const Kind kind = Describe();
    // A null intro marks a window without that line; the reset windows return one.
    if (txtSpeedUp && kind.intro) {
        I18nExtension::SetTextI18n(txtSpeedUp, kind.intro, {{"TIME", Duration(SpeedUpSeconds())}},
                                   kind.request == MESSAGE_TYPE::COIN);
    }
    // Init may run again on the same window. Stopping the earlier countdown first keeps a single
    // Tick a second.
    countdown_.Stop();
    countdown_ = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

// Only the stored end changes. The countdown needs no restart, because Tick works out the time
// left from this field on each run.
void UISpeedUpRequestBase::OnGetRequestTimeEvent(DateTime, DateTime heart, DateTime coin, DateTime) {
    timeExpried = Describe().request == MESSAGE_TYPE::HEART ? heart : coin;
}

void UISpeedUpRequestBase::Tick() {
    // Measured against server time on each run rather than counted down, so a late or skipped tick
    // adds no error and a moved end shows at once.
    const double left = (timeExpried - TimeUtils::GetStableServerTime()).TotalSeconds();
    if (left <= 0) {
        // Stopped before the close, so no later tick asks for it a second time.
        countdown_.Stop();
        return OnClickBtnClose();
    }
    // The fraction is cut off. With 0.4 seconds left the window is still open, shows zero, and the
    // gem price is the minimum of 1.
    const int seconds = static_cast<int>(left);
    const Kind kind = Describe();
    I18nExtension::SetTextI18n(txtContent, kind.content, {{"TIME", GameUtils::GetTimeStringMapBtn(seconds)}},
                               kind.request == MESSAGE_TYPE::COIN && !kind.reset);
    // The price falls as the wait runs down. It is kept in the field as well as shown, because
    // OnClickGem compares the player's gems with it.
    if (btnGem && !kind.reset) {
        geemNeedBuySpeedUp = CalculateSpeedUpCost(seconds, CostTimeSecs(), CostRate());
        if (txtGem) txtGem->SetText(Strings::ToString(geemNeedBuySpeedUp));
    }
}

void UISpeedUpRequestBase::FixedUpdate() {
    if (!btnWatchAd) return;
    const Ref<IronSourceController> ads = IronSourceController::Instance();
    // Asked again on each fixed step, since an advert can become ready or run out while the window
    // is open. Only the look follows it: the button still takes a tap, and the notice in
    // OnClickWatchAd then explains.
    bool available = ads && ads->IsRewardVideoAvailable(kPlacement);
    if (btnWatchImg) {
        const Sprite& look = available ? watchAdsSprite_Active : watchAdsSprite_Inactive;
        // A state without a sprite of its own leaves the current picture in place.
        if (look) btnWatchImg->sprite = look;
    }
    if (btnWatchIconImg) {
        const Sprite& look = available ? watchAdsIconSprite_Active : watchAdsIconSprite_Inactive;
        if (look) btnWatchIconImg->sprite = look;
    }
    for (const Ref<Text>& label : btnWatchAd->node().GetComponentsInChildren<Text>(true)) {
        label->outlineColor = available ? watchAdsTextOutline_Active : watchAdsTextOutline_Inactive;
    }
}

void UISpeedUpRequestBase::OnClickWatchAd() {
    const Ref<IronSourceController> ads = IronSourceController::Instance();
    if (!ads) return;
    // Blocks a second tap while the advert is under way. Both callbacks below must be able to turn
    // the button on again, or it would stay dead.
    btnWatchAd->SetInteractable(false);
    const Ref<UISpeedUpRequestBase> self = this;
    ads->ShowRewardedVideo2(
        kPlacement,
        [self](bool watched) {
            // The window can be gone by the time the advert ends, so each callback tests its
            // reference before using it.
            if (!self) return;
            self->btnWatchAd->SetInteractable(true);
            // An advert broken off earns nothing: no count, no quest progress and no request.
            if (!watched) return;
            GameAnalyticManager::CountAds();
            DailyQuestManager::TrackWatchAd();
            GameAnalyticManager::TrackWatchAdsEvent(self->Describe().adLocation);
            // A window closed in this moment sends nothing: the step dies with it.
            self->pendingStep_ = Tween::Delay(0.1f, [self] {
                if (self && self->IsActiveSelf()) self->SpeedUp();
            });
        },
        [self](bool canShow) {
            // When the advert can be shown there is nothing to do here; the first callback takes
            // over once it ends.
            if (canShow || !self) return;
            self->btnWatchAd->SetInteractable(true);
            // The same notice window serves two cases: online but without an advert, and offline.
            if (GameUtils::HasInternet()) {
                UIUtils::NoInternetNotice({}, false, "no_ads_available", "no_available_ads");
            } else {
                UIUtils::NoInternetNotice({}, false, "no_internet_connection", "please_check_internet");
            }
        });
}

void UISpeedUpRequestBase::SpeedUp() {
    const Kind kind = Describe();
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Ref<UISpeedUpRequestBase> self = this;
    // The reset flag decides what the advert buys: false in the plain windows, where the wait is
    // shortened, and true in the reset windows, where it ends.
    API::SpeedUpRequest(DataLoginUtils::SyncUserId(), static_cast<int>(kind.request), kind.reset,
                        [self, kind](bool success, const std::string& error) {
                            // Hidden before any test of the window, because the indicator must go
                            // even if the window has closed.
                            UIUtils::HideLoadIndicator();
                            if (!success) {
                                if (self) TipText::Create(&self->btnWatchAd->node(), TipDirection::Up, error);
                                return;
                            }
                            // A reset leaves no wait to show, so the window closes. A plain window
                            // stays open and goes on counting to the new end.
                            if (kind.reset && self) self->OnClickBtnClose();
                            // Needs no window: the server has accepted the change, so the times
                            // are asked for even if this one is gone.
                            GameSocketManager::Instance()->EmitGetUserRequestTime();
                            GameAnalyticManager::TrackEvent(kind.afterAdEvent);
                        });
}

void UISpeedUpRequestBase::OnClickGem() {
    if (paying_) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // Too few gems leads to the purchase offer for this price. It comes before paying_ is set, so
    // the button stays usable after the offer.
    if (DataManager::GetDataCurrency()->Gems() < geemNeedBuySpeedUp) {
        return UIUtils::OpenSmallIAP(geemNeedBuySpeedUp, Gameplay::GameplayManager::CurrentRestaurant);
    }
    // One payment at a time: the button waits for the answer.
    paying_ = true;
    btnGem->SetInteractable(false);
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Kind kind = Describe();
    const Ref<UISpeedUpRequestBase> self = this;
    // Gems always ask for a full reset, whatever the window's own flag says; that flag only
    // governs the advert.
    API::SpeedUpRequest(DataLoginUtils::SyncUserId(), static_cast<int>(kind.request), true,
                        [self, kind](bool success, const std::string& error) {
                            UIUtils::HideLoadIndicator();
                            if (!self) return;
                            // Released before the result is looked at, so a refused payment can be
                            // tried again.
                            self->paying_ = false;
                            self->btnGem->SetInteractable(true);
                            if (!success) return TipText::Create(&self->btnGem->node(), TipDirection::Up, error);
                            GameSocketManager::Instance()->EmitGetUserRequestTime();
                            // Gems are taken only after the server has accepted the request; a
                            // failure returns above with the balance untouched.
                            DataManager::GetDataCurrency()->CostGem(self->geemNeedBuySpeedUp,
                                                                    {{"change_type", kind.gemLabel}}, true);
                            self->OnClickBtnClose();
                            GameAnalyticManager::TrackEvent(kind.gemLabel);
                        });
}

UISpeedUpRequestBase::Kind UISpeedUpRequest::Describe() const {
    return UISpeedUpRequestBase::Describe();
}
int UISpeedUpRequest::SpeedUpSeconds() const {
    return Rules().speedUpRequestTimeCoin;
}
int UISpeedUpRequest::CostTimeSecs() const {
    return Rules().speedUpCostCoinTimeSecs;
}
int UISpeedUpRequest::CostRate() const {
    return Rules().speedUpCostCoinRate;
}

// The HEART request kind also makes OnGetRequestTimeEvent follow the heart time instead of the
// coin time.
UISpeedUpRequestBase::Kind UISpeedUpRequestHeart::Describe() const {
    return {MESSAGE_TYPE::HEART,    false,
            "Social/speed_up_for",  "Social/speed_up_request_content_heart",
            "SPEED_UP_HEART_RESET", "WATCHAD_SPEEDUP_HEART",
            "BUY_SPEEDUP_HEART"};
}
int UISpeedUpRequestHeart::SpeedUpSeconds() const {
    return Rules().speedUpRequestTimeHeart;
}
int UISpeedUpRequestHeart::CostTimeSecs() const {
    return Rules().speedUpCostHeartTimeSecs;
}
int UISpeedUpRequestHeart::CostRate() const {
    return Rules().speedUpCostHeartRate;
}

// The null intro makes Init skip that line, and the reset flag keeps Tick from pricing, so the
// base's default numbers go unused. The gem label is null too, so this window must not be given a
// gem button: OnClickGem reads that label.
UISpeedUpRequestBase::Kind UISpeedUpRequestCoinReset::Describe() const {
    return {MESSAGE_TYPE::COIN,     true,   nullptr, "Social/speed_up_request_content", "SPEED_UP_COIN_RESET",
            "WATCHAD_SPEEDUP_COIN", nullptr};
}

// Built like the coin reset window, with the same two nulls and the same condition on the gem
// button.
UISpeedUpRequestBase::Kind UISpeedUpRequestHeartReset::Describe() const {
    return {MESSAGE_TYPE::HEART,     true,   nullptr, "Social/speed_up_request_content_heart", "SPEED_UP_HEART",
            "WATCHAD_SPEEDUP_HEART", nullptr};
}
