#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "events/popups/event_popup_btn_color.h"
#include "events/popups/event_popup_data.h"
#include "events/popups/event_popup_setting.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

class EventPopupBtnController;
class EventPopupMsgInfor;
struct IAPData;

ENUM(POPUP_CLOSE_TYPE, CLICK_CLOSE = 0, CLICK_OUTSIDE = 1, AUTO_CLOSE = 2);

// The window of an event popup, built in or from its bundle: a countdown, a picture, a don't-show tick, bubbles and
// two buttons. Each window keeps its own popup, so that two open at once never act on each other's.
class EventPopupController : public UIPopWindows {
    COMPONENT(EventPopupController, UIPopWindows);

    void Init(const std::shared_ptr<EventPopupData>& popup, POPUP_SHOW_TYPE showType);
    using Base::Init;
    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    // After a button's action: as the close button, or a plain close that keeps the chain where it is.
    void OnHideBack(bool checkListPopup);
    void OnClickMsgInfor(int bubbleId);
    void OnPointerDown();
    void NeedCheckSalesPrice(const IAPData& price);
    void SetEmptySalesPrice();
    void OnCountDown(const std::string& text);
    void OnEndCountDown();
    void SaveEventPopupSetting();
    void NeedCheckShowBtn();
    Sprite GetSpriteBtn(EVENT_POPUP_BTN_COLOR color) const;
    void TrackPopupClose(POPUP_CLOSE_TYPE closeType, const std::string& productId, bool bought) const;

    std::shared_ptr<EventPopupData> data;
    POPUP_SHOW_TYPE popup_show_type = POPUP_SHOW_TYPE::AUTO_POP;
    EVENT_POPUP_SETTING setting = EVENT_POPUP_SETTING::NONE;
    bool buyInApp = false;
    Action onCloseNotBuy;

    Ref<Node> countDownRoot;
    Ref<Text> txtCountDown;
    Ref<Node> endCountDownRoot;
    Ref<Text> txtSalePrice;
    Sprite sprBtnBlue, sprBtnGreen, sprBtnYellow, sprBtnRed;
    Ref<EventPopupBtnController> btnController0, btnController1;
    Ref<Image> imgBG;
    Ref<Node> settingRoot;
    Ref<Button> btnSetting;
    Ref<Text> txtSetting;
    Ref<Node> imgSetting;
    std::vector<Ref<EventPopupMsgInfor>> eventPopupMsgInfors;
    // Where a tap hides the bubbles.
    Ref<PointerEvents> pointerArea;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InitTemplate();
    void OnClickBtnSetting();
    void HideAction();
    void TrackInAppCloses(POPUP_CLOSE_TYPE notBought);
    void PlayVideo();

    RoutineHandle countdown_;
    bool closing_ = false;
    bool wired_ = false;
};
