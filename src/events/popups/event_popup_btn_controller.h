/*
 * Declares the component behind one event popup button, joining a Button and its Text to an
 * action, key/value lists and the state of a purchase. EventPopupController first stores itself in
 * `controller`, then calls Init for a built-in template that has a key/value list, or
 * UpdateButtonText for a popup with no template. When the window closes, it reads the purchase
 * fields back to report how the offer ended.
 */
#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "events/popups/event_button_action.h"
#include "events/popups/event_popup_btn_color.h"
#include "events/popups/event_popup_data.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "ui/i18n/key_value_obj.h"

class EventPopupController;
struct APIResultBase;

// One button of an event popup, and the action that a tap runs.
class EventPopupBtnController : public Component {
    COMPONENT(EventPopupBtnController, Component);

    // The window passes the same `list` to both of its buttons; only the colour, text and action
    // differ between them.
    void Init(const std::vector<KeyValueObj>& list, EVENT_POPUP_BTN_COLOR color, const std::string& text,
              EVENT_BUTTON_ACTION buttonAction);
    void UpdateButtonText();
    void OnClickButton();
    void OnHidePopup(bool checkListPopup);
    void SendEventPopupCallBack(const std::string& json);
    void SendIgnoredUser();
    void SetKeyClaim();
    void SetKeyOffer();
    void TrackPopupShow(const std::string& productId);
    void TrackBuyClick(const std::string& productId);
    void TrackBuySuccess(const std::string& productId);
    void TrackBuyFailed(const std::string& productId, PurchaseFailureReason reason);

    Ref<Button> btnComponent;
    Ref<Text> txtButton;
    EVENT_BUTTON_ACTION action = EVENT_BUTTON_ACTION::CLOSE_POPUP;
    std::vector<KeyValueObj> actionDatas;
    bool haveCallBack = false;
    std::vector<KeyValueObj> callback_data;
    Ref<EventPopupController> controller;
    std::string currentProductID;
    // When true, the window reports its close as AUTO_CLOSE, whichever way it was closed.
    bool isBuy = false;
    // False keeps this button out of the window's close tracking.
    bool isInAppPurchaseBtn = false;

protected:
    void OnEnable() override;

private:
    const std::string* Value(std::string_view key) const;
    void Buy();
    void StartPurchase(const std::string& product, const GameRewards& rewards);
    void OnBought(const std::shared_ptr<EventPopupData>& popup, const std::string& product, const GameRewards& rewards,
                  Vec2 from);
    void Claim();
    void OnClaimReply(const std::shared_ptr<EventPopupData>& popup, const std::shared_ptr<APIResultBase>& reply,
                      Vec2 from, const std::string& shown);
    void OpenWebUrl();
    void OpenPopup();
    void TrackClick() const;
    void Track(std::string_view event, const std::string& productId, Json extra = Json::MakeObject()) const;

    bool wired_ = false;
    bool busy_ = false;
};
