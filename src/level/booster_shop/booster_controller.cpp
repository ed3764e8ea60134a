/*
 * Fills the shop's booster tab from the booster table, keeps the sale mark on the right row, and
 * takes the rows away again. Init must hand over the store before InitItem, which otherwise
 * returns without building. A repeating routine asks BoosterSalesManager which booster is on sale
 * and passes the answer to the rows in listItem. The rows add their note bubbles to list_msg,
 * which the tab empties on drag, on disable and on Dispose.
 */
#include "level/booster_shop/booster_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "level/booster_shop/booster_item.h"
#include "level/booster_shop/booster_sales_manager.h"
#include "level/boosters/booster_notes.h"
#include "shop/store/store_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/get_world_pos.h"
#include "ui/widgets/scroll_rect_utility.h"

COMPONENT_FIELDS(BoosterController, currentRectTransform, scrollRect, scrollRectTransform, scrollRectUtility,
                 itemParent, time_delay_show_item, time_delay_hide_item);

namespace {

constexpr float kSaleRefreshSeconds = 2;

// The guided tutorial finds the buy buttons by these names.
void MarkForTutorial(const BoosterItem& item) {
    static const std::map<BOOST_TYPE, const char*> kNames = {{BOOST_TYPE::MONEY_MAKER, "boost_doublecoin"},
                                                             {BOOST_TYPE::TEFLON, "boost_teflon"},
                                                             {BOOST_TYPE::FLASH_FRY, "boost_flash"},
                                                             {BOOST_TYPE::COMBO, "boost_combo"},
                                                             {BOOST_TYPE::HAPPY_HAND, "boost_happy_hand"}};
    if (const auto name = kNames.find(item.BoostType()); name != kNames.end()) {
        item.btnBuy->node().GetOrAddComponent<GetWorldPos>()->ConfigureName = name->second;
    }
}

}  // namespace

void BoosterController::OnEnable() {
    if (!instance) instance = this;
}

void BoosterController::Start() {
    // A bubble's position is set once, as it is shown, so a drag would move its button away from
    // it.
    scrollRectUtility->onBeginDragCallBack = [this] { HideAllMsgBox(); };
}

void BoosterController::OnDisable() {
    // Enabling the tab does not start the routine again; UpdateSalesBooster has to be called anew.
    salesRoutine.Stop();
    HideAllMsgBox();
}

void BoosterController::Init(Ref<StoreController> store) {
    storeController = store;
}

void BoosterController::InitItem() {
    const auto table = GameConfigManager::Instance()->tableBooster;
    if (!storeController || !table || table->datas.empty()) return;
    listItem.clear();
    for (int index = 0; index < Count(table->datas); ++index) {
        const BoosterItemCfg& row = table->datas[index];
        if (row.hide == 1) continue;
        const Ref<Node> original =
            row.is_comming_soon == 1 ? storeController->boosterItemCommingSoon : storeController->boosterItem;
        const Ref<BoosterItem> item = Instantiate(original, itemParent)->GetComponent<BoosterItem>();
        UIUtils::Reset(item->node());
        item->SetActive(true);
        // The delay follows the table index, skipped rows included: at 0.025 the row of index 4
        // appears after 0.1 seconds.
        item->time_delay_show = time_delay_show_item * static_cast<float>(index);
        item->ShowAfterDelay();
        item->Init(row, this, index);
        // Must follow Init, since BoostType() reads the row that Init stores.
        MarkForTutorial(*item);
        listItem.push_back(item);
    }
    FitToScreen();
    Layout::Rebuild(*itemParent);
    ResetScrollView();
    IsInit = true;
}

void BoosterController::FitToScreen() {
    const Vec2 centre{0.5f, 0.5f};
    currentRectTransform->SetPivot(centre);
    currentRectTransform->Stretch();
    scrollRect->horizontal = false;

    Node& view = *scrollRectTransform;
    const bool tablet = GameUtils::IsScreenIpad();
    // On a tablet the view gets a fixed width and smaller content; elsewhere it is anchored to
    // both sides of its parent.
    if (tablet) {
        view.SetAnchors(centre, centre);
        view.SetSizeDelta({1000, view.SizeDelta().y});
    } else {
        view.SetAnchors({0, 0.5f}, {1, 0.5f});
    }
    view.SetPivot(centre);
    view.SetAnchoredPosition({0, view.AnchoredPosition().y});
    scrollRect->content->SetLocalScale(tablet ? 0.79f : 1.f);
}

void BoosterController::UpdateSalesBooster() {
    salesRoutine.Stop();
    salesRoutine = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { RefreshSale(); }, NextFrame(), WaitRealSeconds(kSaleRefreshSeconds));
}

void BoosterController::RefreshSale() {
    if (saleOffDisable) return ShowSale(BoosterSalesManager::kNoBooster);
    BoosterSalesManager& sales = *BoosterSalesManager::Instance();
    // SaveTime moves the end time on, so the refreshes until then only show the stored booster
    // again.
    if (sales.IsAvailable()) {
        sales.SetSalseBooster(sales.FindRandomBoosters());
        sales.SaveTime();
    }
    ShowSale(sales.GetSaleBooster());
}

// Every row is told, not just the one on sale, so that the former sale row gets its full price
// back.
void BoosterController::ShowSale(int type) {
    for (const Ref<BoosterItem>& item : listItem) item->UpdateSales(item->boosterItemCfg.type == type);
}

void BoosterController::HideAllMsgBox() {
    BoosterNotes::DestroyAll(list_msg);
}

void BoosterController::Dispose() {
    // The last row leaves first: of 8 rows at 0.05, index 7 goes at once and index 0 after 0.35
    // seconds.
    for (int fromLast = 0; fromLast < Count(listItem); ++fromLast) {
        BoosterItem& item = *listItem[Count(listItem) - 1 - fromLast];
        item.time_delay_hide = time_delay_hide_item * static_cast<float>(fromLast);
        item.HideAfterDelay();
    }
    HideAllMsgBox();
    // Taken from the store and not from the number of rows, so it has to cover the longest hide
    // delay set above.
    const float wait = storeController ? storeController->time_delay_boost : 0;
    UIUtils::DelayCall(wait, [this] {
        salesRoutine.Stop();
        listItem.clear();
        UIUtils::Destroy(itemParent);
    }).SetTarget(this);
}
