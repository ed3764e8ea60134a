/*
 * Folds the map's menu drawer open and shut, turns taps on its entries into popups, and puts event
 * popup buttons into the HUD's two side columns. Awake wires the buttons and subscribes to the
 * static events. InitListEventPopupButtons sends each event through a bundle load to
 * PlaceEventButton, which records the new button in dictEventMapButtons, where the purchase
 * handlers find it again to take it down. The profile button and the login and logout handlers
 * share the trophy cache in APIUserTrophyManager.
 */
#include "app/map/menu_map.h"

#include "app/map/world_map_ui_controller.h"
#include "content/bundles/asset_bundle_loader.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/popups/event_popup_condition.h"
#include "events/popups/event_popup_data.h"
#include "events/popups/event_popup_listener.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_map_button.h"
#include "events/popups/event_popup_utils.h"
#include "foundation/events/event_manager.h"
#include "server/api/api_result_base.h"
#include "social/profile/api_user_trophy_manager.h"
#include "support/ai_help_service_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(MenuMap, btnMenu, btnSetting, btnEmail, btnProfile, btnComingSoon, btnHelp, imgBgMenu, rectRootButton,
                 redDotMsg, redDotMsgAI);

namespace {

constexpr float kFoldSeconds = 0.2f;

void OpenTrophies() {
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [](Atlas) {
        // Tested when the atlas arrives rather than before the load, because LogOutEvent may have
        // reset the trophies in between.
        if (APIUserTrophyManager::dicPlayerTrophy) PopupManager::Open(UIConstants::UIUserTrophy);
    });
}

// A limit of -1 is not set. The spending range counts only with both bounds set, and includes
// them: with 5 and 20, a total of 20 fits and 20.5 does not. The purchase count must match
// exactly, so a condition of 2 stops fitting at the third purchase.
bool FitsPurchases(const EventPopupCondition& condition) {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    const float spent = currency.TotalMoneySpent();
    const bool hasRange = condition.purchase_spent_min != -1 && condition.purchase_spent_max != -1;
    if (hasRange && (spent < condition.purchase_spent_min || spent > condition.purchase_spent_max)) return false;
    return condition.total_iap_count == -1 || condition.total_iap_count == currency.BuyInAppCount();
}

// Entries stay in dictEventMapButtons after their buttons are gone, so a later purchase can bring
// the same one here again; an empty reference is skipped.
void Remove(Ref<EventPopupMapButton> button) {
    if (!button) return;
    button->HideAndStopCountDown();
    Destroy(button->node());
}

}  // namespace

void MenuMap::Awake() {
    imgBgMenu->node().SetLocalScale(0);
    // The coming-soon entry keeps the template's first state: it stands in the drawer until the first closing.
    HideColumn();
    btnMenu->onClick.Add(this, &MenuMap::OnClickButtonMenu);
    btnHelp->onClick.Add(this, &MenuMap::OnClickBtnHelp);
    btnSetting->onClick.Add(this, &MenuMap::OnClickButtonSetting);
    btnEmail->onClick.Add(this, Action([this] { OnClickBtnEmail(); }));
    btnProfile->onClick.Add(this, &MenuMap::OnClickBtnProfile);
    btnComingSoon->onClick.Add(this, &MenuMap::OnClickComingSoon);
    UpdateRedDotHelpMsg();

    AIHelpServiceManager::onAiHelpNewMsg.Add(this, &MenuMap::UpdateRedDotHelpMsg);
    EventPopupListener::onBuyInApp.Add(this, &MenuMap::OnBoughtInAppEvent);
    EventManager::onAfterLoginEvent.Add(this, &MenuMap::LoginEvent);
    EventManager::onLogoutEvent.Add(this, &MenuMap::LogOutEvent);
}

void MenuMap::HideEntries() {
    for (const Ref<Button>& entry : {btnSetting, btnEmail, btnProfile, btnComingSoon}) entry->SetActive(false);
}

void MenuMap::HideColumn() {
    for (const Ref<Button>& entry : {btnSetting, btnEmail, btnProfile}) entry->SetActive(false);
}

void MenuMap::OnClickButtonMenu() {
    AudioManager::Instance()->PlaySoundBtn();
    isShowButton = !isShowButton;
    Node& drawer = imgBgMenu->node();
    // Each fold starts from the far end, even when a tap interrupts the one before: opening grows
    // the height from 0 to 1, closing shrinks it from 1 to 0.
    drawer.SetLocalScale({1, isShowButton ? 0.f : 1.f});
    // One timeline, so that a quick second tap also calls off the entries that have yet to appear.
    fold.Kill();
    fold = Tween::Sequence()
               .Append(Tween::ScaleY(drawer, isShowButton ? 1 : 0, kFoldSeconds))
               .Join(Tween::MoveAnchoredY(rectRootButton, isShowButton ? eventBtnPosYTop : eventBtnPosY, kFoldSeconds))
               .SetTarget(node())
               .SetRealTime();
    if (!isShowButton) return HideEntries();
    // The entries appear one by one while the drawer unfolds; the last, at 0.21 seconds, comes
    // just after the 0.2-second fold has ended.
    fold.InsertCallback(0.1f, [entry = btnSetting] { entry->SetActive(true); });
    fold.InsertCallback(0.14f, [entry = btnEmail] { entry->SetActive(true); });
    fold.InsertCallback(0.21f, [entry = btnProfile] { entry->SetActive(true); });
}

void MenuMap::OnClickButtonSetting() {
    PopupManager::Open(UIConstants::UISetting);
}

// nextAction goes along on both paths, so a caller's chain is handed on with the notice as well as
// with the mail box.
void MenuMap::OnClickBtnEmail(Action nextAction) {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice(nextAction);
    PopupManager::Open(UIConstants::UIEmailBox, {}, nextAction);
}

void MenuMap::OnClickBtnProfile() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const Action showError = [button = btnProfile] {
        if (button) TipText::Create(button->node(), TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG");
    };
    // Without cached trophies the popup has to wait for the server's answer. With them it opens on
    // the cached ones, while another request goes out to refresh them.
    if (!APIUserTrophyManager::dicPlayerTrophy) return APIUserTrophyManager::GetPlayerTrophy(&OpenTrophies, showError);
    APIUserTrophyManager::GetPlayerTrophy({}, showError);
    OpenTrophies();
}

void MenuMap::OnClickComingSoon() {
    PopupManager::Open(UIConstants::UIComingSoon);
}

void MenuMap::OnClickBtnHelp() {
    AudioManager::Instance()->PlaySoundBtn();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!AIHelpServiceManager::hasNewMessage) return AIHelpServiceManager::ShowFAQsWithConfig();
    AIHelpServiceManager::ShowConversationWithConfig();
    AIHelpServiceManager::Reset();
}

void MenuMap::UpdateRedDotHelpMsg() {
    redDotMsg->SetActive(AIHelpServiceManager::hasNewMessage);
    redDotMsgAI->SetActive(AIHelpServiceManager::hasNewMessage);
}

void MenuMap::InitListEventPopupButtons() {
    for (const std::shared_ptr<EventPopupData>& popup : EventPopupUtils::GetListCanShowButton()) {
        if (Contains(listLoadingButtons, popup->id)) continue;
        // Noted before the load begins, so that a second call while the bundle is still on its way
        // does not place the button twice.
        listLoadingButtons.push_back(popup->id);
        const auto place = [this, popup](Ref<Node> original) {
            if (original && IsAlive()) PlaceEventButton(popup, *original);
        };
        EventPopupManager::LoadButtonBundle(popup, Bind(place));
    }
}

// Only a button_align of 1 means the left column; another value, or no condition, means the right.
// A button_position of 1 puts the copy ahead of the buttons already there.
void MenuMap::PlaceEventButton(const std::shared_ptr<EventPopupData>& popup, const Node& original) {
    const Ref<WorldMapUIController> hud = WorldMapUIController::Instance();
    const EventPopupCondition* condition = popup->ParseCondition();
    const bool onTheLeft = condition && condition->button_align == 1;
    const Ref<Node> copy =
        Instantiate(original, (onTheLeft ? hud->scrollGroupBtnLeft : hud->scrollGroupBtnRight)->content);
    if (condition && condition->button_position == 1) copy->SetAsFirstSibling();
    UIUtils::Reset(copy);
    copy->SetActive(true);

    const Ref<EventPopupMapButton> button = copy->GetComponent<EventPopupMapButton>();
    button->Init(popup);
    dictEventMapButtons[popup->id] = {button, popup};
}

void MenuMap::OnBoughtEvent(int eventId) {
    // Looked up first, because operator[] would add an empty entry for an id that has no button.
    if (dictEventMapButtons.contains(eventId)) Remove(dictEventMapButtons[eventId].button);
}

void MenuMap::OnBoughtInAppEvent() {
    for (const auto& [id, placed] : dictEventMapButtons) {
        const EventPopupCondition* condition = placed.popup->ParseCondition();
        // A button without a condition stays, whatever has been bought.
        if (condition && !FitsPurchases(*condition)) Remove(placed.button);
    }
}

void MenuMap::LoginEvent(const std::shared_ptr<APIResultBase>&, bool) {
    // Either way the trophies are someone else's now.
    LogOutEvent();
}

void MenuMap::LogOutEvent() {
    // Emptied before the new request, so that a profile tap in the meantime waits for the answer
    // instead of showing the former player's trophies.
    APIUserTrophyManager::dicPlayerTrophy.reset();
    APIUserTrophyManager::GetPlayerTrophy();
}
