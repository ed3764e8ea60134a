/*
 * Collects offers that can be shown now, each with its seconds left and an action that opens it,
 * and runs the action of the one that ends first. The checks open nothing themselves; a window
 * opens only when its action runs. Windows set up here get the auto-pop type and a store fallback
 * for closing without a purchase. OpenBestOffer and CheckNewestMapPack share one lookup for the
 * newest restaurant's starter pack.
 */
#include "shop/quick_purchase/quick_purchase.h"

#include "data/config/game_config_manager.h"
#include "data/save/data_manager.h"
#include "events/popups/event_popup_controller.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_utils.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/dynamic_offers/ui_dynamic_offer.h"
#include "shop/dynamic_offers/ui_dynamic_offer_purchaser.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/flavor_pack/ui_flavor_pack.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/special_offers/ui_special_offer_v2.h"
#include "shop/starter_packs/starter_pack_btn.h"
#include "shop/starter_packs/starter_pack_controller.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "shop/starter_packs/starter_pack_v2_controller.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "shop/starter_packs/table_starter_pack_v2.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

namespace QuickPurchase {
namespace {

constexpr POPUP_SHOW_TYPE kAutoPop = POPUP_SHOW_TYPE::AUTO_POP;

// Returned as an action so that it serves both as a window's close continuation and as the direct
// answer when there is no offer.
Action StoreFallback(int restId) {
    return [restId] { UIUtils::OpenStoreTab(restId, STORE_TYPE::BUNDLE, {}, false, kAutoPop); };
}

// Serves windows that need no data row. The path is captured as a pointer, so it must outlive the
// action, as a constant does. With no window there is nothing to set up, and the store is not
// opened in its place.
template <class Window>
Action PlainOffer(const char* path, int restId) {
    return [=] {
        const Ref<Window> window = PopupManager::Open<Window>(path);
        if (!window) return;
        window->SetOpenType(kAutoPop);
        window->closeNotBuyAction = StoreFallback(restId);
    };
}

// Takes the row as a pointer to member, so that one template serves both dynamic offers and the
// table is read when the window opens, not when the candidate is made.
template <class Window>
Action DynamicOffer(const char* path, DynamicOfferData TableDynamicOffer::* row, int restId) {
    return [=] {
        const Ref<Window> window = PopupManager::Open<Window>(path);
        if (!window) return;
        window->InitData(*GameConfigManager::Instance()->tableDynamicOffer.*row, kAutoPop);
        window->closeNotBuyAction = StoreFallback(restId);
    };
}

// One starter pack by restaurant, type and config row. The row is not owned, and Open dereferences
// it without a check, so a pack can be opened only once row is set.
struct StarterPack {
    int restId = 0;
    STARTERPACK_TYPE type = STARTERPACK_TYPE::NONE;
    const StarterPackItemCfg* row = nullptr;

    // The beginner pack's countdown is looked up by restaurant alone; the other types need the
    // type as well.
    DateTime End() const {
        const auto packs = StarterPackManager::Instance();
        return type == STARTERPACK_TYPE::BEGINNER_PACK ? packs->GetCounDown(restId)
                                                       : packs->GetCountDownNewPack(restId, type);
    }

    void Open() const {
        const auto window =
            PopupManager::Open<StarterPackController>(StarterPackManager::Instance()->GetPopupName(type));
        if (!window) return;
        window->Init(*row, kAutoPop, type);
        // This is the store of the pack's own restaurant, which can differ from the restId given
        // to CheckNewestMapPack.
        window->onCloseDontBuy = StoreFallback(restId);
    }
};

std::optional<StarterPack> NewestRestaurantsPack() {
    StarterPack pack{DataManager::GetNewestResId()};
    // The row lookup below uses pack.type as it stands after this call, so the order must stay. A
    // pack without a row counts as no pack, which is what lets Open use the row unchecked.
    if (!StarterPackBtn::IsAvailable2(pack.restId, pack.type)) return std::nullopt;
    pack.row = StarterPackManager::Instance()->FindDataForStarterPack(pack.restId, pack.type);
    return pack.row ? std::optional(pack) : std::nullopt;
}

void OpenEventPopup(const std::shared_ptr<EventPopupData>& popup, int restId) {
    // A template above NONE picks its window by template; otherwise the popup's bundle_name is the
    // path.
    const bool isBuiltIn = popup->template_type > EVENT_POPUP_TEMPLATE::NONE;
    const std::string path =
        isBuiltIn ? EventPopupUtils::GetPopupNameByTemplate(popup->template_type) : popup->bundle_name;
    // Handed over to run on the loaded window. Its shared pointer keeps the popup's data alive
    // until then, even if the manager has moved to another event.
    const auto setUp = [=](Ref<UIPopWindows> loaded) {
        const Ref<EventPopupController> window = loaded.As<EventPopupController>();
        if (!window) return;
        window->Init(popup, kAutoPop);
        window->onCloseNotBuy = StoreFallback(restId);
    };
    PopupManager::Instance()->OpenPopupWindows(path, setUp, {}, {}, {}, Format("_{}", popup->id),
                                               EventPopupUtils::OwnBundleOf(*popup, path));
}

}  // namespace

void OpenBestOffer(int restId) {
    Candidates candidates;
    CheckSpecialOfferV2(candidates, restId);
    CheckFlavorPack(candidates, restId);
    CheckDynamicNonPurchaser(candidates, restId);
    CheckDynamicPurchaser(candidates, restId);
    CheckStarterPackHighestRest(candidates);
    CheckEventPopup(candidates, restId);
    // Ascending, so front() ends soonest: of candidates with 3600, 900 and 5400 seconds left, the
    // one with 900 opens.
    SortBy(candidates, [](const Candidate& candidate) { return candidate.secondsLeft; });
    const Action open = candidates.empty() ? StoreFallback(restId) : candidates.front().open;
    open();
}

void CheckNewestMapPack(int restId) {
    if (const std::optional<StarterPack> pack = NewestRestaurantsPack()) return pack->Open();
    StoreFallback(restId)();
}

void CheckSpecialOfferV2(Candidates& candidates, int restId) {
    int secondsLeft = 0;
    // CanShowBtn answers whether the offer can be shown and fills in secondsLeft, which becomes
    // the sort key.
    if (!SpecialOfferManagerV2::CanShowBtn(secondsLeft)) return;
    candidates.push_back({secondsLeft, PlainOffer<UISpecialOfferV2>(UIConstants::UISpecialOfferV2, restId)});
}

void CheckFlavorPack(Candidates& candidates, int restId) {
    int secondsLeft = 0;
    if (!FlavorPackManager::CanShowBtn(secondsLeft)) return;
    candidates.push_back({secondsLeft, PlainOffer<UIFlavorPack>(UIConstants::UIFlavorPack, restId)});
}

void CheckDynamicNonPurchaser(Candidates& candidates, int restId) {
    double secondsLeft = 0;
    if (!DynamicOfferNonPurchaser::CanShowBtn(secondsLeft)) return;
    const Action open =
        DynamicOffer<UIDynamicOffer>(UIConstants::UIDynamicOffer, &TableDynamicOffer::non_purchaser_data, restId);
    // The fraction is dropped to fit the sort key: 59.9 seconds counts as 59.
    candidates.push_back({TruncateToInt(secondsLeft), open});
}

void CheckDynamicPurchaser(Candidates& candidates, int restId) {
    double secondsLeft = 0;
    if (!DynamicOfferPurchaser::CanShowBtn(secondsLeft)) return;
    const Action open = DynamicOffer<UIDynamicOfferPurchaser>(UIConstants::UIDynamicOfferPurchaser,
                                                              &TableDynamicOffer::purchaser_data, restId);
    candidates.push_back({TruncateToInt(secondsLeft), open});
}

void CheckStarterPackHighestRest(Candidates& candidates) {
    const std::optional<StarterPack> pack = NewestRestaurantsPack();
    if (!pack) return;
    const int secondsLeft = (pack->End() - DateTime::Now()).WholeSeconds();
    // A pack with less than a whole second left is passed over. The lambda holds a copy of the
    // pack, so it stays valid after this function returns.
    if (secondsLeft >= 1) candidates.push_back({secondsLeft, [pack] { pack->Open(); }});
}

void CheckEventPopup(Candidates& candidates, int restId) {
    const std::shared_ptr<EventPopupData> popup = EventPopupManager::availableIapEvent;
    // The null test must come first, since the other two read the popup. An event already bought
    // is left out even while its countdown runs.
    if (!popup || popup->countDownRemaing() <= 0 || EventPopupUtils::IsBoughtEventId(popup->id)) return;
    candidates.push_back({popup->countDownRemaing(), [=] { OpenEventPopup(popup, restId); }});
}

void CheckStarterPackV2(Candidates& candidates, int restId) {
    TimeSpan timeLeft;
    if (!StarterPackV2Manager::CanShowButton(timeLeft)) return;
    // Only restId is captured; the table row is read when the window opens.
    const Action open = [restId] {
        const auto window = PopupManager::Open<StarterPackV2Controller>(UIConstants::UIStarterPackV2);
        if (!window) return;
        window->Init(GameConfigManager::Instance()->tableStarterPackV2->data, kAutoPop);
        window->onCloseDontBuy = StoreFallback(restId);
    };
    candidates.push_back({timeLeft.WholeSeconds(), open});
}

}  // namespace QuickPurchase
