/*
 * Runs an event popup window from Init to its close. Init links the buttons and bubbles to the
 * window, fills in a built-in template, then starts the countdown and the video notice. User
 * closes go through HideAction, which saves the don't-show choice and decides what follows, and
 * are then tracked for purchase buttons; OnHideBack can instead close plainly. The closing_ flag
 * is shared by these paths, so one showing closes once.
 */
#include "events/popups/event_popup_controller.h"

#include "content/download/io_utils.h"
#include "data/rules/game_utils.h"
#include "events/popups/event_popup_btn_controller.h"
#include "events/popups/event_popup_files.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_msg_infor.h"
#include "foundation/routines/mono_extensions.h"
#include "shop/purchases/iap_data.h"
#include "shop/purchases/iap_utils.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"

COMPONENT_FIELDS(EventPopupController, Optional(countDownRoot), Optional(txtCountDown), Optional(endCountDownRoot),
                 Optional(txtSalePrice), sprBtnBlue, sprBtnGreen, sprBtnYellow, sprBtnRed, btnController0,
                 Optional(btnController1), Optional(imgBG), Optional(settingRoot), Optional(btnSetting),
                 Optional(txtSetting), Optional(imgSetting), Optional(eventPopupMsgInfors), Optional(pointerArea));

namespace {

constexpr float kCountDownSeconds = 0.5f;
constexpr float kPictureWaitSeconds = 5;

}  // namespace

void EventPopupController::OnEnable() {
    Base::OnEnable();
    // Once, whatever number of times the window wakes.
    if (wired_) return;
    wired_ = true;
    if (btnSetting) btnSetting->onClick.Add(this, &EventPopupController::OnClickBtnSetting);
    if (pointerArea) pointerArea->onDown.Add(this, [this](const Pointer&) { OnPointerDown(); });
}

void EventPopupController::OnDestroy() {
    // The repeating callback uses `this`, so it has to stop before the window goes away.
    countdown_.Stop();
    Base::OnDestroy();
}

void EventPopupController::OnShow() {
    Base::OnShow();
    // A window shown again must accept a close again; without this reset the close handlers would
    // return at once.
    closing_ = false;
}

void EventPopupController::Init(const std::shared_ptr<EventPopupData>& popup, POPUP_SHOW_TYPE showType) {
    popup_show_type = showType;
    data = popup;
    // The links are set before any button is initialised, and even when there is no popup. The
    // second button is optional, hence the check.
    for (const Ref<EventPopupBtnController>& button : {btnController0, btnController1}) {
        if (button) button->controller = Ref<EventPopupController>(this);
    }
    for (const Ref<EventPopupMsgInfor>& bubble : eventPopupMsgInfors)
        bubble->evtController = Ref<EventPopupController>(this);
    if (!data) return;
    // Without a template the window keeps its own layout and only the button labels are refreshed.
    if (data->template_type <= EVENT_POPUP_TEMPLATE::NONE) {
        for (const Ref<EventPopupBtnController>& button : {btnController0, btnController1}) {
            if (button) button->UpdateButtonText();
        }
    } else {
        InitTemplate();
    }

    EventPopupCondition* condition = data->ParseCondition();
    if (!condition) return;
    // An empty date means there is no countdown: the end state is shown and Init goes on to the
    // video. A date that has passed also shows the end state, but leaves Init there.
    if (condition->count_down_to.empty()) {
        OnEndCountDown();
    } else {
        if (condition->GetTimeCountDownRemaining() <= 0) return OnEndCountDown();
        // A second Init on the same window would otherwise leave the earlier countdown running
        // beside the new one.
        countdown_.Stop();
        // The first tick has no delay and later ones come every half second, so a display in whole
        // seconds changes promptly. Each tick reads the current popup: with 1 second left it
        // updates the text, with 0 it ends the countdown, which also stops this routine.
        countdown_ = MonoExtensions::InvokeRepeatingSafe(
            this,
            [this] {
                EventPopupCondition* rules = data ? data->ParseCondition() : nullptr;
                const int left = rules ? rules->GetTimeCountDownRemaining() : 0;
                if (left > 0) return OnCountDown(GameUtils::GetTimeStringMapBtn(left));
                OnEndCountDown();
            },
            WaitRealSeconds(0), WaitRealSeconds(kCountDownSeconds));
    }
    PlayVideo();
}

void EventPopupController::InitTemplate() {
    // The background stays hidden until a matching picture has loaded, and remains so if the
    // address is not allowed or the file cannot be used.
    if (imgBG) imgBG->SetActive(false);
    if (!data->img_url.empty() && EventPopupFiles::IsAllowedAddress(data->img_url)) {
        // The picture is fetched as the popup's other files are, and drawn only from a file that matches its digest.
        const EventPopupFiles::Job picture{data->img_url, data->img_sha256};
        UIUtils::ShowLoadIndicator(kPictureWaitSeconds, {}, {}, Bind([this, picture] {
                                       EventPopupFiles::Fetch(
                                           {picture}, Bind([this, picture] {
                                               // The indicator is hidden before the file is
                                               // checked, so a failed picture does not keep it on
                                               // screen.
                                               UIUtils::HideLoadIndicator();
                                               if (!imgBG || !EventPopupFiles::IsReady(picture.url, picture.sha256)) {
                                                   return;
                                               }
                                               const Sprite drawn =
                                                   IOUtils::LoadSpriteFromCache(EventPopupFiles::PathOf(picture.url));
                                               if (!drawn) return;
                                               imgBG->sprite = drawn;
                                               imgBG->SetActive(true);
                                           }));
                                   }));
    }
    // The picture is requested before this check, so it can still appear when the configuration
    // does not read, though the tick and the buttons are then not set up.
    const EventPopupCfg* cfg = data->ParseEventPopupCfg();
    if (!cfg) return Log::Error("eventPopupCfg == null");

    // The server's check_type selects the tick's meaning: NONE hides the row, DONT_SHOW gives the
    // first label and other values give the "today" label.
    setting = static_cast<EVENT_POPUP_SETTING>(data->check_type);
    if (settingRoot) {
        settingRoot->SetActive(setting != EVENT_POPUP_SETTING::NONE);
        if (txtSetting)
            txtSetting->SetText(setting == EVENT_POPUP_SETTING::DONT_SHOW ? "Don't show" : "Don't show today");
        // The configuration decides whether the box starts ticked: 1 does, any other value does
        // not.
        if (imgSetting) imgSetting->SetActive(cfg->settingCheckBox == 1);
    }

    Log::Info(std::string("keyValueCfg : ") + (cfg->keyValueCfg ? "True" : "False"));
    // A missing list skips both buttons, whereas a list that is present but empty still
    // initialises them.
    if (!cfg->keyValueCfg) return;
    const EventPopupBtnCfg& buttons = cfg->btnCfg;
    if (btnController0) {
        btnController0->Init(*cfg->keyValueCfg, buttons.btn0_color, buttons.btn0_text, buttons.btn0_action);
    }
    if (btnController1) {
        btnController1->Init(*cfg->keyValueCfg, buttons.btn1_color, buttons.btn1_text, buttons.btn1_action);
    }
}

void EventPopupController::PlayVideo() {
    EventPopupCondition* condition = data ? data->ParseCondition() : nullptr;
    // Nothing is fetched here: unless the clip is already on disk and matches its digest, the
    // popup opens without the notice.
    if (!condition || condition->video_url.empty() ||
        !EventPopupFiles::IsReady(condition->video_url, condition->video_sha256)) {
        return;
    }
    // The desktop has no video player: a still window names the clip, and a tap closes it.
    UIUtils::ShowMsgBox({.title = "EventPopup/video_title",
                         .message = "EventPopup/video_message",
                         .yesText = "OK",
                         .msgI18n_params = {{"NAME", condition->video_url}}},
                        Format("_video_{}", data->id));
}

void EventPopupController::OnClickBtnSetting() {
    // This only flips the tick; the choice is saved when the window closes.
    if (imgSetting) imgSetting->SetActive(!imgSetting->IsActiveSelf());
}

void EventPopupController::OnClickMsgInfor(int bubbleId) {
    for (const Ref<EventPopupMsgInfor>& bubble : eventPopupMsgInfors) {
        // The tapped bubble is left alone, so at most that one stays open.
        if (bubble->bubbleId != bubbleId && bubble->bubbleObj) bubble->bubbleObj->SetActive(false);
    }
}

void EventPopupController::OnPointerDown() {
    for (const Ref<EventPopupMsgInfor>& bubble : eventPopupMsgInfors) {
        if (bubble->bubbleObj) bubble->bubbleObj->SetActive(false);
    }
}

void EventPopupController::NeedCheckSalesPrice(const IAPData& price) {
    const EventPopupCondition* condition = data ? data->ParseCondition() : nullptr;
    // A ratio of 0 means no discount, and 1 would make the divisor below zero, so only values
    // strictly between them give an old price.
    if (!condition || condition->sale_ratio <= 0 || condition->sale_ratio >= 1 || !txtSalePrice) return;
    // Works back from the discounted price: 7.50 at a ratio of 0.25 is 7.50 / 0.75, so the old
    // price is 10.
    Decimal before = price.localizedPrice / Decimal::FromFloatSignificant(1.0f - condition->sale_ratio);
    // The current price, not the old one, decides the rounding. At a ratio of 0.25, 1999 gives
    // 2665.33 and shows 2665, while 800 gives 1066.67 and keeps its fraction.
    if (price.localizedPrice >= Decimal(1000)) before = before.Truncated();
    txtSalePrice->SetText(IAPUtils::FormatPrice(IAPUtils::GetCurrencySymbol(price.isoCurrencyCode), before));
}

void EventPopupController::SetEmptySalesPrice() {
    if (txtSalePrice) txtSalePrice->SetText("");
}

void EventPopupController::OnCountDown(const std::string& text) {
    // A window without a countdown node skips the text as well.
    if (!countDownRoot) return;
    countDownRoot->SetActive(true);
    if (endCountDownRoot) endCountDownRoot->SetActive(false);
    if (txtCountDown) txtCountDown->SetText(text);
}

void EventPopupController::OnEndCountDown() {
    // The routine stops even in a window with no end node; such a window leaves its countdown node
    // as it was.
    countdown_.Stop();
    if (!endCountDownRoot) return;
    if (countDownRoot) countDownRoot->SetActive(false);
    endCountDownRoot->SetActive(true);
}

void EventPopupController::SaveEventPopupSetting() {
    EventPopupManager::Instance()->SaveEventPoupSettings(setting, data);
}

void EventPopupController::NeedCheckShowBtn() {
    if (const Ref<MapHudView> hud = MapHudView::Instance()) hud->UpdateListEventPopupButtons();
}

Sprite EventPopupController::GetSpriteBtn(EVENT_POPUP_BTN_COLOR color) const {
    switch (color) {
        case EVENT_POPUP_BTN_COLOR::BLUE:
            return sprBtnBlue;
        case EVENT_POPUP_BTN_COLOR::GREEN:
            return sprBtnGreen;
        case EVENT_POPUP_BTN_COLOR::YELLOW:
            return sprBtnYellow;
        case EVENT_POPUP_BTN_COLOR::RED:
            return sprBtnRed;
        default:
            return {};
    }
}

void EventPopupController::HideAction() {
    // A tick counts only while its row is visible, so one left active inside a hidden row saves
    // nothing.
    if (imgSetting && imgSetting->IsActiveSelf() && settingRoot && settingRoot->IsActiveSelf()) {
        SaveEventPopupSetting();
    }
    if (onCloseNotBuy) {
        // The callback is emptied before it runs, so it fires once, and a new one set during the
        // call is kept. It replaces the automatic popup chain, which continues only in the other
        // branch.
        std::exchange(onCloseNotBuy, {})();
    } else {
        onHideCallBack = [] {
            if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
        };
    }
    Base::OnClickBtnClose();
    NeedCheckShowBtn();
}

void EventPopupController::OnClickBtnClose() {
    // A second tap, or an outside tap after the close button, stops here, so the choice is not
    // saved twice and the close is not tracked twice.
    if (closing_) return;
    closing_ = true;
    HideAction();
    TrackInAppCloses(POPUP_CLOSE_TYPE::CLICK_CLOSE);
}

void EventPopupController::OnClickBtnOutSide() {
    if (closing_) return;
    closing_ = true;
    HideAction();
    TrackInAppCloses(POPUP_CLOSE_TYPE::CLICK_OUTSIDE);
}

void EventPopupController::TrackInAppCloses(POPUP_CLOSE_TYPE notBought) {
    for (const Ref<EventPopupBtnController>& button : {btnController0, btnController1}) {
        // Ordinary buttons send nothing, while two purchase buttons send one event each. A bought
        // product overrides the user's way of closing.
        if (!button || !button->isInAppPurchaseBtn) continue;
        TrackPopupClose(button->isBuy ? POPUP_CLOSE_TYPE::AUTO_CLOSE : notBought, button->currentProductID,
                        button->isBuy);
    }
}

void EventPopupController::OnHideBack(bool checkListPopup) {
    // Delegates before touching closing_, since OnClickBtnClose makes the same check and would
    // return early if the flag were already set.
    if (checkListPopup) return OnClickBtnClose();
    if (closing_) return;
    closing_ = true;
    // The plain close skips onCloseNotBuy, the automatic chain and the close tracking, but still
    // refreshes the map buttons and saves a visible tick.
    Base::OnClickBtnClose();
    NeedCheckShowBtn();
    if (imgSetting && imgSetting->IsActiveSelf() && settingRoot && settingRoot->IsActiveSelf()) {
        SaveEventPopupSetting();
    }
}

void EventPopupController::TrackPopupClose(POPUP_CLOSE_TYPE closeType, const std::string& productId,
                                           bool bought) const {
    GameAnalyticManager::TrackEventIAP("IAP_POPUP_CLOSE", Json({{"show_type", EnumName(popup_show_type)},
                                                                {"show_name", "EVENT_POPUP"},
                                                                {"show_product", productId},
                                                                {"close_type", EnumName(closeType)},
                                                                {"is_bought", bought ? "1" : "0"}}));
}
