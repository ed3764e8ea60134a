/*
 * Runs one button of an event popup: it takes its action and key-value data, shows a text or store
 * price, and on a tap opens a screen, sends a callback, buys an offer or claims a reward. Init
 * fills in the data that the later steps read through Value, and OnClickButton picks the path by
 * action. A purchase goes from Buy through StartPurchase to OnBought, and a claim from Claim to
 * OnClaimReply. Both store their marks first, then show a gift box, and close the window from that
 * box's callback. The popup data is held by shared pointer along the way, because the window may
 * be gone when the store or server answers.
 */
#include "events/popups/event_popup_btn_controller.h"

#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/popups/event_popup_controller.h"
#include "events/popups/event_popup_listener.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_requests.h"
#include "events/popups/event_popup_utils.h"
#include "events/tournament/btn_event_ct.h"
#include "events/tournament/event_ct_controller.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/ui_event.h"
#include "level/play/gameplay_manager.h"
#include "server/api/api_handler.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/iap_service_restore.h"
#include "shop/store/store_controller.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

// The text field is optional, so UpdateButtonText tests it before writing. The button component is
// not, and OnEnable uses it untested.
COMPONENT_FIELDS(EventPopupBtnController, btnComponent, Optional(txtButton), action, actionDatas, haveCallBack,
                 callback_data);

namespace {

// Must be the whole text of a button to be replaced by the store's price; a text that merely
// contains it is shown as it stands.
constexpr const char* kPrice = "[IAP_PRICE]";
// Given to the load indicator both while a product is being set up and while a claim waits for its
// reply.
constexpr float kWaitSeconds = 5;

// The popup data must already exist in the data model, as the pointer is followed without a test.
DataManagerBase& PopupStore() {
    return *DataManager::GetDataModel().evtPopupData;
}

// An empty key means the popup names no flag, so nothing is written. Otherwise the flag is stored
// as 1, and setting it again changes nothing.
void SetKey(const std::string& key) {
    if (!key.empty()) PopupStore().SetInt(key, 1);
}

// Handed to popups opened from here as their hide callback. The map may be gone by then, in which
// case nothing happens.
void RerunChain() {
    if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
}

// What a bought offer marks, in the frame that stores its goods: now, or when the grant step pays it after a restart.
void BookOffer(int eventId, const EventPopupCondition* condition) {
    // Marked before the condition is looked at, so an offer without a condition still counts as
    // bought.
    EventPopupUtils::AddToListBoughtEvent(eventId);
    if (!condition) return;
    SetKey(condition->set_key_buy_offer);
    SetKey(condition->set_key_claim);
    for (const int id : condition->set_ids_when_click_btn) EventPopupUtils::AddToListClickBtn(id);
}

// Packs what BookOffer needs into the purchase's own record, so the marks can be made after a
// restart, when no popup is there. The keys must match the fields read back into
// EventPopupCondition. Event 12 with click ids 3 and 4 gives event_id 12 and
// set_ids_when_click_btn [3, 4], while without a condition only event_id is kept.
Json OfferRecord(int eventId, const EventPopupCondition* condition) {
    Json record = Json({{"event_id", eventId}});
    if (!condition) return record;
    Json ids = Json::MakeArray();
    for (const int id : condition->set_ids_when_click_btn) ids.Append(id);
    record["set_key_buy_offer"] = condition->set_key_buy_offer;
    record["set_key_claim"] = condition->set_key_claim;
    record["set_ids_when_click_btn"] = ids;
    return record;
}

// Initialising this constant is what registers the handler, so no other code has to call it. The
// value itself carries nothing.
const bool kBooksLatePurchases = [] {
    Velmora::Purchasing::IAPServiceAlreadyRestored::SetActionForPurchasePack(
        PurchasePack::Event_Popup, [](const PurchaseRecord& record) {
            const Json& kept = record.additional_data;
            // Without a numeric event id there is nothing to mark, and an empty action is
            // returned.
            if (!kept["event_id"].IsNumber()) return Velmora::Purchasing::ActionForPurchasePack{};
            EventPopupCondition condition;
            try {
                FromJson(kept, condition);
            } catch (const std::exception&) {
                // Drops fields that were read before the failure. The event is still marked as
                // bought below, only without keys or click ids.
                condition = {};
            }
            const int eventId = kept["event_id"].AsInt();
            // Holds its own copies of the id and the condition, so it can run after the record is
            // gone. It marks first and raises the event second, in the same order as OnBought.
            return Velmora::Purchasing::ActionForPurchasePack{[eventId, condition] {
                BookOffer(eventId, &condition);
                EventPopupListener::RaiseOnBoughtEvent(eventId);
            }};
        });
    return true;
}();

}  // namespace

// Subscribes once, however often the component is enabled. A second subscription would run
// OnClickButton twice for one tap.
void EventPopupBtnController::OnEnable() {
    if (wired_) return;
    wired_ = true;
    btnComponent->onClick.Add(this, &EventPopupBtnController::OnClickButton);
    // Prices can become known after the button is shown, so the text is refreshed on store events.
    IAPManager::onIAPEvent.Add(this, &EventPopupBtnController::UpdateButtonText);
}

// Gives null for a key that the popup did not send, so callers test the result before using it.
const std::string* EventPopupBtnController::Value(std::string_view key) const {
    return FindKeyValue(actionDatas, key);
}

// Applies the popup's settings to the button. The controller has to be set beforehand, or the
// sprite stays as it was. Only a special offer with a product and the price placeholder as its
// text goes on to fetch a price; other buttons are finished once the text is set.
void EventPopupBtnController::Init(const std::vector<KeyValueObj>& list, EVENT_POPUP_BTN_COLOR color,
                                   const std::string& text, EVENT_BUTTON_ACTION buttonAction) {
    actionDatas = list;
    action = buttonAction;
    if (const Ref<Image> image = btnComponent->GetComponent<Image>(); image && controller) {
        image->sprite = controller->GetSpriteBtn(color);
    }
    const Ref<Text> label = btnComponent->node().GetComponentInChildren<Text>();
    if (label) label->SetText(text);
    const std::string* product = Value("bundle");
    if (action != EVENT_BUTTON_ACTION::BUY_IAP_SPECIAL_OFFER || !product || product->empty() || text != kPrice) return;
    // Keeps the raw placeholder from being seen while the price is on its way.
    if (label) label->SetText("");
    const std::string productId = *product;
    // Looks the label up again when it runs, since that may be well after Init has returned.
    const Action showPrice = Bind([this, productId] {
        const Ref<Text> shown = btnComponent->node().GetComponentInChildren<Text>();
        if (shown) shown->SetText(IAPManager::GetIAPData(productId).price);
    });
    // A product the store knows has its price written at once. An unknown one is set up first and
    // runs the same callback afterwards; if that fails, the label stays blank.
    if (IAPManager::IsProductInited(productId)) return showPrice();
    IAPManager::Instance()->IntializeNewProduct(productId, showPrice, {});
}

// Reads the wanted text from the data rather than from the label, because Init may have blanked
// the label or a price may have replaced the placeholder.
void EventPopupBtnController::UpdateButtonText() {
    const std::string* text = Value("btn_text");
    const std::string* product = Value("bundle");
    if (!text || action != EVENT_BUTTON_ACTION::BUY_IAP_SPECIAL_OFFER || !product || product->empty()) return;
    const std::string productId = *product;
    // An offer with a fixed text skips the price but is still recorded and tracked below.
    if (*text == kPrice) {
        const Action show = Bind([this, productId] {
            const IAPData price = IAPManager::GetIAPData(productId);
            if (txtButton) txtButton->SetText(price.price);
            // The window compares its sales price with the same store data, so it gets the whole
            // record and not just the price text.
            if (controller) controller->NeedCheckSalesPrice(price);
        });
        if (IAPManager::IsProductInited(productId)) {
            show();
        } else {
            // No sales price is shown until the product is known, and it is emptied again if the
            // setup fails.
            if (controller) controller->SetEmptySalesPrice();
            IAPManager::Instance()->IntializeNewProduct(productId, show, Bind([this](PurchaseFailureReason) {
                                                            if (controller) controller->SetEmptySalesPrice();
                                                        }));
        }
    }
    currentProductID = productId;
    isInAppPurchaseBtn = true;
    TrackPopupShow(productId);
}

// Taps are dropped while a claim is under way and after it has paid, which is what busy_ stands
// for. The cases that return for lack of internet skip TrackClick, so those taps are not counted.
// An early return inside Buy or Claim comes back here and is counted.
void EventPopupBtnController::OnClickButton() {
    if (!controller || busy_) return;
    switch (action) {
        case EVENT_BUTTON_ACTION::OPEN_IAP_GEM:
        case EVENT_BUTTON_ACTION::OPEN_IAP_BUNDLE:
        case EVENT_BUTTON_ACTION::OPEN_IAP_BOOST:
            // Only the boost action opens the booster tab; the gem and bundle actions both open
            // the bundle tab.
            UIUtils::OpenStoreTab(
                Gameplay::GameplayManager::CurrentRestaurant,
                action == EVENT_BUTTON_ACTION::OPEN_IAP_BOOST ? STORE_TYPE::BOOSTER : STORE_TYPE::BUNDLE, {}, false,
                POPUP_SHOW_TYPE::AUTO_POP);
            StoreController::openFromEventPopup = true;
            OnHidePopup(false);
            break;
        case EVENT_BUTTON_ACTION::OPEN_WEB_URL:
            OpenWebUrl();
            break;
        case EVENT_BUTTON_ACTION::BUY_IAP_SPECIAL_OFFER:
            if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
            Buy();
            break;
        case EVENT_BUTTON_ACTION::CLAIM_REWARD:
            if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
            Claim();
            break;
        case EVENT_BUTTON_ACTION::CALL_API:
            // Without the flag the button merely closes the window. With it, a missing entry is
            // sent as an empty JSON object.
            if (haveCallBack) {
                const std::string* json = FindKeyValue(callback_data, "callback_data");
                SendEventPopupCallBack(json ? *json : "{}");
            }
            controller->OnClickBtnClose();
            break;
        case EVENT_BUTTON_ACTION::OPEN_POPUP:
            OpenPopup();
            break;
        case EVENT_BUTTON_ACTION::OPEN_EVENT_CT: {
            // A popup without data or without a readable configuration has no tournament to look
            // for, so it just closes.
            const EventPopupCfg* cfg = controller->data ? controller->data->ParseEventPopupCfg() : nullptr;
            if (!cfg) {
                controller->OnClickBtnClose();
                break;
            }
            // The window goes only when a tournament button took the tap.
            EventCTController::Instance()->CheckAutoShowPopupEvent(cfg->event_ct_id, Bind([this](bool shown) {
                                                                       if (shown) OnHidePopup(false);
                                                                   }),
                                                                   {});
            break;
        }
        default:
            // CLOSE_POPUP has no case of its own and ends here, as does a value that is not
            // handled above.
            controller->OnClickBtnClose();
            break;
    }
    // Counts the tap, not its outcome: a purchase or claim started above may still fail.
    TrackClick();
}

// The callers in this class pass false, because another screen has been opened or has taken the
// tap.
void EventPopupBtnController::OnHidePopup(bool checkListPopup) {
    if (controller) controller->OnHideBack(checkListPopup);
}

void EventPopupBtnController::OpenWebUrl() {
    const std::string* url = Value("web_url");
    // A missing address opens nothing, yet the window closes all the same.
    if (url) UIUtils::OpenWebLink(*url);
    controller->OnClickBtnClose();
}

void EventPopupBtnController::OpenPopup() {
    const std::string* path = Value("open_popup_name");
    // With nothing to open, the window closes the ordinary way, as if its close button had been
    // tapped.
    if (!path || path->empty()) return controller->OnClickBtnClose();
    // Needs both the weekly screen's path and a loaded event model. Without the model even that
    // path goes through the general call below.
    if (*path == UIConstants::UIEvent && APIEventManager::eventModel) {
        // The weekly screen resumes the chain only from its close and outside taps, not when Play leaves it.
        if (const Ref<UIEvent> screen = PopupManager::Open<UIEvent>(*path)) screen->SetCustomHideCallBack(&RerunChain);
    } else {
        PopupManager::Open(*path, {}, &RerunChain);
    }
    // This window must not carry on the chain of popups itself; RerunChain does that after the
    // popup just opened.
    OnHidePopup(false);
}

// --- Purchase ---

void EventPopupBtnController::Buy() {
    const std::string* product = Value("bundle");
    if (!product) return controller->OnClickBtnClose();
    GameRewards rewards;
    // The reward entry may be missing, and the purchase then goes on with an empty list. An entry
    // that cannot be read stops it before the store is asked, so the player is not charged for
    // goods that cannot be worked out.
    if (const std::string* reward = Value("reward")) {
        try {
            rewards.config = ParseJson<std::vector<GameRewardItem>>(*reward);
        } catch (const std::exception& error) {
            return Log::Error(std::string("The popup's offer has unreadable rewards: ") + error.what());
        }
    }
    // Copied, because the callbacks below may run after the button's data has changed.
    const std::string productId = *product;
    if (IAPManager::IsProductInited(productId)) return StartPurchase(productId, rewards);
    UIUtils::ShowLoadIndicator(kWaitSeconds);
    IAPManager::Instance()->IntializeNewProduct(
        productId, Bind([this, productId, rewards] {
            // The indicator has to go before the purchase starts, as StartPurchase does not touch
            // it.
            UIUtils::HideLoadIndicator();
            Log::Info("InitCustomProduct success CallBack");
            StartPurchase(productId, rewards);
        }),
        [](PurchaseFailureReason reason) {
            UIUtils::HideLoadIndicator();
            UIUtils::FailedToPurchase();
            Log::Error("InitCustomProduct failed CallBack : " + EnumName(reason));
        });
}

// The window may have closed while the product was being set up, so the controller is tested
// again. The shared pointer then keeps the popup's data alive until the store answers.
void EventPopupBtnController::StartPurchase(const std::string& product, const GameRewards& rewards) {
    const std::shared_ptr<EventPopupData> popup = controller ? controller->data : nullptr;
    if (!popup) return;
    const EventPopupCondition* condition = popup->ParseCondition();
    // A popup without a condition has no price of its own, and 0 is passed on and reported.
    const float price = condition ? condition->product_price : 0;
    // Taken now, because the button may no longer exist when the gift box needs a point to fly
    // from.
    const Vec2 from = btnComponent->node().Position();
    const Json gift = Json({{"change_type", "EVENT_POPUP_BUY_SPECIAL_OFFER"},
                            {"change_location", "MAP"},
                            {"des", std::to_string(popup->id)},
                            {"detail", product},
                            {"product_id", product}});
    const Ref<IAPManager> store = IAPManager::Instance();
    // The offer record travels with the purchase. If the grant is made after a restart, the
    // handler registered above reads it and makes the marks that OnBought would have made.
    store->BuyProduct(PurchasePack::Event_Popup, product, rewards,
                      Bind([this, popup, product, rewards, from] { OnBought(popup, product, rewards, from); }),
                      Bind([this, product](PurchaseFailureReason reason) { TrackBuyFailed(product, reason); }),
                      "EVENT_POPUP", true, price, {}, gift, OfferRecord(popup->id, condition));
    store->analyticData = Json({{"change_type", "EVENT_POPUP_BUY_SPECIAL_OFFER"},
                                {"price", price},
                                {"product_id", product},
                                {"currency", IAPManager::currency},
                                {"detail", popup->id},
                                {"des", popup->note},
                                {"track_name", condition ? Json(condition->track_name) : Json()}});
    // Reached only when there was popup data, so a tap that never got to the store is not reported
    // as a buy click.
    TrackBuyClick(product);
}

void EventPopupBtnController::OnBought(const std::shared_ptr<EventPopupData>& popup, const std::string& product,
                                       const GameRewards& rewards, Vec2 from) {
    // The entry stored the goods in this frame; what the offer marks is stored with them, also when the window has
    // gone meanwhile.
    const EventPopupCondition* condition = popup->ParseCondition();
    // The window may be gone. If it is there, its callback for closing without buying is cleared
    // before anything closes it, so a buyer is not treated as someone who left.
    if (controller) {
        controller->onCloseNotBuy = {};
        controller->buyInApp = true;
    }
    BookOffer(popup->id, condition);
    // Raised after the marks are stored, so a listener that looks at them finds the event already
    // bought.
    EventPopupListener::RaiseOnBoughtEvent(popup->id);
    EventPopupUtils::AddToListCacheClickButton(popup->id);
    // The box's callback holds the window and not this button, and tests it again when it runs.
    const Ref<EventPopupController> window = controller;
    UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
        .gameReward = rewards,
        .onClaimCb =
            [window] {
                if (!window) return;
                // A waiting mail goes first: the window then hides only when the mail popup calls
                // back. Otherwise it hides at once.
                if (EmailGiftCodeManager::CanAutoPopupEmail()) {
                    return EmailGiftCodeManager::OpenPopupEmail([window] {
                        if (window) window->OnHideBack(false);
                    });
                }
                window->OnHideBack(false);
            },
        .addImmediately = false,
        .analyticDatas = Json({{"change_type", "EVENT_POPUP_BUY_SPECIAL_OFFER"},
                               {"change_location", "MAP"},
                               {"des", std::to_string(popup->id)},
                               {"detail", product},
                               {"product_id", product}}),
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        .giftBoxType = GiftBoxType::Type1,
    });
    SendIgnoredUser();
    GameAnalyticManager::TrackEvent(
        "evt_popup_btn_click_success",
        Json({{"event_id", popup->id}, {"btn_action", static_cast<int>(action)}, {"product_id", product}}));
    TrackBuySuccess(product);
    isBuy = true;
    currentProductID = product;
}

// --- Claim ---

void EventPopupBtnController::Claim() {
    const std::shared_ptr<EventPopupData> popup = controller->data;
    // Both the popup data and a reward are needed; without them there is nothing to send and the
    // window closes. The controller itself was tested in OnClickButton.
    if (!popup || !Value("reward")) return controller->OnClickBtnClose();
    const std::string* code = Value("reward_code");
    // Noted before the request leaves, so that if the answer is lost, a later refusal can be
    // recognised as caused by this device's own send. The reward code is optional and goes out
    // empty when missing.
    const std::string send = EventPopupManager::NoteClaim(popup->id, code ? *code : "", *Value("reward"));
    // Blocks a second tap while the first claim is out. It is cleared by the indicator's callback,
    // by the failure callback or by the reply.
    busy_ = true;
    UIUtils::ShowLoadIndicator(kWaitSeconds, Bind([this] { busy_ = false; }));
    const Vec2 from = btnComponent->node().Position();
    // The reward text is kept as it was at the tap, so the payout does not depend on data that
    // Init might replace before the reply.
    const std::string shown = *Value("reward");
    APIHandler::SendPost(APIEventPopupClaim(code ? *code : "", popup->id, send),
                         Bind([this, popup, from, shown](const std::shared_ptr<APIResultBase>& reply) {
                             OnClaimReply(popup, reply, from, shown);
                         }),
                         Bind([this](int64_t, const std::string&) { busy_ = false; }));
}

void EventPopupBtnController::OnClaimReply(const std::shared_ptr<EventPopupData>& popup,
                                           const std::shared_ptr<APIResultBase>& reply, Vec2 from,
                                           const std::string& shown) {
    // The button is freed first, so a refused claim can be tried again. It is locked once more
    // below if the claim pays.
    UIUtils::HideLoadIndicator();
    busy_ = false;
    const std::shared_ptr<APIResultBase>& result = reply;
    // A refusal that names an earlier send of this device as the grant is its yes, whose answer was lost.
    const bool ownGrant = result && !result->IsSucessRequest() && EventPopupManager::IsOwnGrant(popup->id, *result);
    // No reply gives the general error message, and a plain refusal gives its own. A refusal that
    // turns out to be this device's earlier grant passes on and is paid like a success.
    if (!result || (!result->IsSucessRequest() && !ownGrant)) {
        // With the button gone there is no place to attach the tip, so the refusal passes
        // silently.
        if (!btnComponent) return;
        return TipText::Create(btnComponent->node(), TipDirection::Up,
                               result ? result->GetMessage() : "Social/UNEXPECTED_ERROR_MSG");
    }
    // What the popup showed is what its yes pays, whatever the reply lists, stored in this frame with the marks.
    GameRewards granted;
    // A reward that is a JSON null or cannot be read pays nothing, and the noted claim is dropped
    // in both cases. An empty list is valid and goes on to the booking.
    try {
        const Json list = Json::Parse(shown);
        if (list.IsNull()) {
            EventPopupManager::DropClaim(popup->id);
            return Log::Error("OnClickButton EVENT_BUTTON_ACTION.CLAIM_REWARD : no reward");
        }
        granted.config = FromJson<std::vector<GameRewardItem>>(list);
    } catch (const std::exception& error) {
        EventPopupManager::DropClaim(popup->id);
        return Log::Error(std::string("OnClickButton EVENT_BUTTON_ACTION.CLAIM_REWARD : ") + error.what());
    }
    const Json analytics =
        Json({{"change_type", "EVENT_POPUP_CLAIM"}, {"change_location", "MAP"}, {"detail", std::to_string(popup->id)}});
    // The box below shows what the booking returns, which is why the test for an empty reward uses
    // this value and not the list that was parsed.
    const GameRewards rewards = EventPopupManager::BookClaim(popup->id, granted);
    // Paid, the button has nothing more to give while the box flies and the window closes.
    busy_ = true;
    if (btnComponent) btnComponent->SetInteractable(false);
    // The claim flag is set only after the booking, so a claim that dropped out above leaves no
    // mark.
    if (const EventPopupCondition* condition = popup->ParseCondition()) SetKey(condition->set_key_claim);
    EventPopupUtils::CheckAndAddToListBtn(popup);
    EventPopupUtils::AddToListCacheClickButton(popup->id);
    SendIgnoredUser();
    GameAnalyticManager::TrackEvent("evt_popup_btn_click_success",
                                    Json({{"event_id", popup->id}, {"btn_action", static_cast<int>(action)}}));
    // Kept apart from this button, since the box may call back after the button is gone.
    const Ref<EventPopupController> window = controller;
    const auto close = [window] {
        if (window) window->OnHideBack(false);
    };
    // With nothing to show there is no box whose callback could close the window, so it is closed
    // directly.
    if (!rewards.HasReward()) return close();
    const Ref<GameRewardController> box = UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
        .gameReward = rewards,
        .onClaimCb = close,
        .addImmediately = false,
        .analyticDatas = analytics,
        .currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED,
        .giftBoxType = GiftBoxType::Type1,
    });
    // If no box was made its claim callback will not come, and the window would stay open with a
    // dead button.
    if (!box) close();
}

// --- Server and store flags ---

void EventPopupBtnController::SendEventPopupCallBack(const std::string& json) {
    // Sent without reply handlers, so a failure goes unnoticed by the button. Nothing is sent once
    // the window or its data is gone.
    const std::shared_ptr<EventPopupData> popup = controller ? controller->data : nullptr;
    if (!popup) return;
    Log::Info("SendEventPopupCallBack : " + json);
    APIHandler::SendPost(APIEventPopupCallback(json, popup->id));
}

// Sent after a purchase and after a paid claim, through the same call that serves the CALL_API
// action.
void EventPopupBtnController::SendIgnoredUser() {
    SendEventPopupCallBack(R"({"action":"ignored_users"})");
}

// Works from the window's current data and does nothing if the window, its data or the condition
// is missing. BookOffer is handed the condition instead, so it does not need the window.
void EventPopupBtnController::SetKeyClaim() {
    const EventPopupCondition* condition =
        controller && controller->data ? controller->data->ParseCondition() : nullptr;
    if (condition) SetKey(condition->set_key_claim);
}

// The counterpart for the offer flag, with the same tests.
void EventPopupBtnController::SetKeyOffer() {
    const EventPopupCondition* condition =
        controller && controller->data ? controller->data->ParseCondition() : nullptr;
    if (condition) SetKey(condition->set_key_buy_offer);
}

// --- Analytics ---

void EventPopupBtnController::TrackClick() const {
    const std::shared_ptr<EventPopupData> popup = controller ? controller->data : nullptr;
    if (!popup) return;
    // The action is reported as its number, so CLAIM_REWARD appears as 6. Renumbering the enum
    // would change what the reports mean.
    GameAnalyticManager::TrackEvent("evt_popup_btn_click",
                                    Json({{"event_id", popup->id}, {"btn_action", static_cast<int>(action)}}));
}

// Adds the common fields to the caller's extras and overwrites any of the same name. Without a
// controller the show type is reported as AUTO_POP.
void EventPopupBtnController::Track(std::string_view event, const std::string& productId, Json extra) const {
    extra["show_type"] = EnumName(controller ? controller->popup_show_type : POPUP_SHOW_TYPE::AUTO_POP);
    extra["show_name"] = "EVENT_POPUP";
    extra["show_product"] = productId;
    GameAnalyticManager::TrackEventIAP(event, std::move(extra));
}

void EventPopupBtnController::TrackPopupShow(const std::string& productId) {
    Track("IAP_POPUP_SHOW", productId);
}

// Reported when the purchase is handed to the store, so each such click can be followed by a
// success or a failure.
void EventPopupBtnController::TrackBuyClick(const std::string& productId) {
    Track("IAP_CLICK_BUY", productId);
}

void EventPopupBtnController::TrackBuySuccess(const std::string& productId) {
    Track("IAP_BUY_RESULT_SUCCESS", productId);
}

void EventPopupBtnController::TrackBuyFailed(const std::string& productId, PurchaseFailureReason reason) {
    // Only a cancel by the player is reported as USER_CANCEL and the other reasons as BUY_FAILED.
    // The exact reason is sent in both cases.
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL", productId,
          Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}}));
}
