// What the screen does after a purchase or a claim: the badge moves, the grid re-orders, the deliveries are handed
// over. And what the guided tutorial presses.

#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/events/event_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/deliveries/upgrade_deliver_controller.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_hud.h"
#include "upgrades/screen/ui_upgrade_item.h"

namespace {

constexpr float kGlideSeconds = 0.35f;

// Does nothing when no kitchen manager exists, as there is then no play to update.
void QueueForPlay(int restId, const std::string& configName) {
    if (const auto play = Gameplay::RestaurantUpgradeManager::Instance()) play->UpgradeItem(restId, configName);
}

}  // namespace

// --- After a purchase or a claim ---

void UIUpgrade::RefreshCard(Ref<UIUpgradeItem> card, bool /*queueTargets*/) {
    const std::vector<UpgradeData> rows = RowsOf(card->ItemId());
    const ModelUpgradeData record = DataManager::GetDataRes(mapId())->dataUpgrade->GetUpgradeData(card->ItemId());
    const ItemRows picked = PickRows(rows, record.lvl);
    card->Init(picked.previous, picked.current, picked.next, picked.count, upgradeArgs.upgradeCfg->previousMulti,
               picked.count, GetUpgradeState(mapId(), picked.current, picked.count, record));
}

// Runs after SaveUpgradeData. The order matters: the card is refreshed first, because
// UpdateRecommend chooses by the state of each card, and UpdateUI draws the outcome of both.
// Without a card for the row, nothing further happens, neither the quest count nor the event.
void UIUpgrade::OnUpgradeSuccess(const UpgradeData& row) {
    const Ref<UIUpgradeItem> card = FindCardByNextId(row.id);
    if (!card) return;
    RefreshCard(card, true);
    UpdateRecommend(true);
    card->UpdateUI(false);
    if (Gameplay::RestaurantUpgradeManager::Instance()) {
        // The bought row goes by its own config name, but each linked item by the name of its
        // first row, whatever level it has reached.
        QueueForPlay(mapId(), row.configName);
        for (const int target : row.targetIds) {
            const std::vector<UpgradeData> targetRows = RowsOf(target);
            if (!targetRows.empty()) QueueForPlay(mapId(), targetRows.front().configName);
        }
    }
    OnUpdateUpgradeProgress();
    // A level on its way keeps its place until it is collected.
    if (row.waittingTime < 1) PlayAnimFadeInOut(card);
    DailyQuestManager::TrackUpgrade(mapId(), row.id, row.level);
    EventManager::RaiseOnUpgradeItemEvent();
}

void UIUpgrade::ForceUpdateItem(int itemId) {
    const Ref<UIUpgradeItem> card = FindCardByNextId(itemId);
    if (!card) return;
    RefreshCard(card, false);
    card->UpdateUI(false);
    // The name is read after RefreshCard, so it belongs to the row that the stored level now
    // picks.
    if (Gameplay::RestaurantUpgradeManager::Instance()) QueueForPlay(mapId(), card->currentItemData->configName);
}

// The purchase has already moved the badge and counted for the quests in OnUpgradeSuccess, so the
// claim only redraws the card and tells the kitchen.
void UIUpgrade::OnDeliveryClaimEvent(const UpgradeData& row) {
    ForceUpdateItem(row.id);
}

void UIUpgrade::OnUpdateUpgradeProgress() {
    upgradeHUD->UpdateUpgradeBar(true);
}

// A card counting down can take the badge's place without wearing it: its look stays until it arrives.
void UIUpgrade::UpdateRecommend(bool animate) {
    std::vector<Ref<UIUpgradeItem>> cards = listUpgradeItems;
    // Lowest order first, and cards with equal orders keep their place in the list, so the choice
    // of candidate does not change between calls.
    std::ranges::stable_sort(cards, {}, [](const Ref<UIUpgradeItem>& card) { return card->recommendOrder(); });
    Ref<UIUpgradeItem> candidate;
    Ref<UIUpgradeItem> required;
    for (const Ref<UIUpgradeItem>& card : cards) {
        switch (card->currentItemState) {
            case UPGRADE_STATE::LOCK:
                card->SetItemTag(ITEM_TAG::NONE);
                break;
            case UPGRADE_STATE::FULL:
                card->SetItemTag(ITEM_TAG::NONE);
                card->UpdateTagUi();
                card->InitStars();
                break;
            case UPGRADE_STATE::AVAILABLE:
                // With a limit of 5 and available cards of orders 2, 4 and 7, card 2 gets
                // REQUIRED, card 4 only the colour and card 7 nothing. If a card of order 1 is
                // counting down, it is the candidate, and 2 and 4 both get only the colour.
                if (card->recommendOrder() > recommendItemRequired) {
                    card->SetItemTag(ITEM_TAG::NONE);
                } else if (!candidate) {
                    card->SetItemTag(ITEM_TAG::REQUIRED);
                    candidate = card;
                } else {
                    card->SetItemTag(ITEM_TAG::REQUIRED_CHANGE_COLOR_ONLY);
                }
                card->UpdateTagUi();
                card->InitStars();
                break;
            case UPGRADE_STATE::COUNT_DOWN:
                if (!candidate && card->recommendOrder() <= recommendItemRequired) candidate = card;
                break;
            case UPGRADE_STATE::NOT_CLAIM:
                break;
        }
    }
    // With no candidate the old holder stays in currentRecommendItem.
    if (!candidate) return;
    required = currentRecommendItem;
    // The badge passes from one card to the other in two steps. Both are first set to how they
    // stood before the move, without animation; then the old holder lets go, and its callback
    // lights the new one. If the candidate already holds the badge, nothing is played.
    if (required && required->ItemId() != candidate->ItemId()) {
        required->SetRequired(true, false);
        candidate->SetRequired(false, false);
        required->SetRequired(false, true, Bind([candidate, animate] {
                                  if (candidate) candidate->SetRequired(true, animate);
                              }));
    } else if (!required) {
        candidate->SetRequired(true, animate);
    }
    currentRecommendItem = candidate;
}

void UIUpgrade::PlayAnimFadeInOut(int itemId) {
    if (const Ref<UIUpgradeItem> card = FindCardByCurrentId(itemId)) PlayAnimFadeInOut(card);
}

void UIUpgrade::PlayAnimFadeInOut(Ref<UIUpgradeItem> item) {
    const std::vector<Ref<UIUpgradeItem>> order = DisplayOrder();
    // Cards are compared by item id. The new order is stored before the early return, so the next
    // call compares against the latest one even if nothing moved now.
    const bool same =
        std::ranges::equal(order, listUpgradeItemsByRecommend, {}, &UIUpgradeItem::ItemId, &UIUpgradeItem::ItemId);
    listUpgradeItemsByRecommend = order;
    if (same || !item) return;
    // Touch is locked while the cards travel, as a press could otherwise hit a card on its way.
    // The steps run one after the other: the bought card zooms and fades out, the grid takes its
    // new size, all cards glide to their places, and the bought card fades in again.
    LockTouch();
    item->PlayAnimZoom(Bind([this, item, order] {
        if (!item) return;
        item->PlayAnimFade(false, Bind([this, item, order] {
                               content->SetSizeDelta(GridSize(static_cast<int>(order.size())));
                               for (size_t i = 0; i < order.size(); ++i) {
                                   const Ref<UIUpgradeItem> card = order[i];
                                   const Vec2 to = GridPosition(static_cast<int>(i));
                                   // PlayMoveCardAnim is given only a callback, so the target has
                                   // to be set on the card before the call.
                                   card->newPosition_x = to.x;
                                   card->newPosition_y = to.y;
                                   // Every card reports the end of its move, but the bought card
                                   // must come back just once, so only the report of the first
                                   // card starts that.
                                   const bool first = i == 0;
                                   card->PlayMoveCardAnim(Bind([this, item, first] {
                                       UnlockTouch();
                                       if (!first || !item) return;
                                       item->PlayAnimZoom({});
                                       item->PlayAnimFade(true, {});
                                   }));
                               }
                           }));
    }));
}

// --- Deliveries ---

void UIUpgrade::CheckDeliveredItem() {
    // Holds back while a delivery dialog, the delivery tutorial or the offer window is up. Nothing
    // is lost by that: the list of arrived items is asked for anew on each call.
    if (UpgradeDeliverController::isShowing) return;
    if (TutorialMapView::Find() && TutorialMapView::Find()->IsShowingUpgradeDeliveryTut()) return;
    if (PopupManager::Instance()->IsActivePopup(UIConstants::UIUpgradeOffer)) return;
    const std::vector<UpgradeData> arrived = UpgradeManager::GetListUnClaimItems(mapId());
    if (arrived.empty()) return;
    // Set before the dialog opens, so that a further check in the meantime ends at the first line
    // and does not open a second one.
    UpgradeDeliverController::SetIsShowing();
    if (const auto dialog = PopupManager::Open<UpgradeDeliverController>(UIConstants::UIUpgradeDeliver)) {
        dialog->Init(mapId(), arrived, upgradeArgs.atlasHub);
    }
}

// --- Scrolling ---

void UIUpgrade::ScrollToItem(Ref<Node> cardRect) {
    if (!cardRect) return;
    // The grid may be drawn scaled, the view never is.
    const float scale = content->LocalScale().y;
    const float viewport = scrollView->Viewport().Size().y;
    const float height = content->Size().y * scale;
    const float range = height - viewport;
    // The whole grid fits the view, so there is nowhere to scroll, and the divisions by range
    // below would fail.
    if (range <= 0) return;
    // Distance from the top of the grid to the top edge of the card, for cards placed downwards
    // with negative y. The pivot term moves from the pivot to the edge: at y -700, height 200,
    // pivot 0.5 and scale 1, the top is 700 - 100 = 600.
    const float top = (-cardRect->AnchoredPosition().y - cardRect->Size().y * (1 - cardRect->Pivot().y)) * scale;
    const float bottom = top + cardRect->Size().y * scale;
    // The normalized position is 1 at the top and 0 at the bottom, so it is turned round to get
    // the distance scrolled so far.
    const float offset = (1 - scrollView->NormalizedPosition().y) * range;
    float wanted = offset;
    if (top < offset)
        wanted = top;
    else if (bottom > offset + viewport)
        wanted = bottom - viewport;
    if (wanted == offset) return;
    // Ends any leftover swing of the list, which would work against the glide.
    scrollView->StopMovement();
    const float from = scrollView->NormalizedPosition().y;
    // With a grid of 1000, a view of 600 and the list at the top, a card from 600 to 800 ends 200
    // below the view. Wanted is 800 - 600 = 200, and with a range of 400 the target is 1 - 200 /
    // 400 = 0.5.
    const float to = std::clamp(1 - wanted / range, 0.0f, 1.0f);
    Tween::Value(from, to, kGlideSeconds, Bind([this](float y) { scrollView->SetVerticalPosition(y); }))
        .SetRealTime()
        .SetTarget(this);
}

void UIUpgrade::ScrollToItem(int itemId) {
    const Ref<UIUpgradeItem> card = FindCardByCurrentId(itemId);
    if (!card) return;
    // The jump is worked out from positions and sizes, so the layout has to be brought up to date
    // first, for instance when the cards have just been made.
    Layout::Rebuild(node());
    const float scale = content->LocalScale().y;
    const float viewport = scrollView->Viewport().Size().y;
    const float range = content->Size().y * scale - viewport;
    if (range <= 0) return scrollView->SetVerticalPosition(1);
    const Node& rect = card->node();
    const float top = (-rect.AnchoredPosition().y - rect.Size().y * (1 - rect.Pivot().y)) * scale;
    scrollView->StopMovement();
    // Jumps without a glide and puts the card's top at the top of the view, even if it was
    // visible. Near the end of the grid the clamp stops it: a top of 600 with a range of 400 gives
    // -0.5, which becomes 0, the very bottom.
    scrollView->SetVerticalPosition(std::clamp(1 - top / range, 0.0f, 1.0f));
}

// --- For the guided tutorial ---

std::optional<UpgradeData> UIUpgrade::FindRecommendDataByTab(UpgradeTab tab) const {
    DataRestaurant& restaurant = *DataManager::GetDataRes(mapId());
    const UpgradeData* best = nullptr;
    for (const UpgradeData& row : itemDatas) {
        if (row.hide == 1 || row.tab != static_cast<int>(tab) || row.recommend == 0) continue;
        if (row.level <= restaurant.dataUpgrade->GetUpgradeData(row.id).lvl) continue;
        // A row with unlockAt 5 opens once Levels() is 4, that is, when level 5 is the next one.
        if (restaurant.Levels() < row.unlockAt - 1) continue;
        // The strict comparison keeps the earlier row when two share a number.
        if (!best || row.recommend < best->recommend) best = &row;
    }
    return best ? std::optional(*best) : std::nullopt;
}

// Gives -1 both when the tab has nothing to recommend and when the row has no card on the screen.
int UIUpgrade::GetRecommendItemByTab(UpgradeTab tab) const {
    const std::optional<UpgradeData> row = FindRecommendDataByTab(tab);
    if (!row) return -1;
    const Ref<UIUpgradeItem> card = FindCardByCurrentId(row->id);
    return card ? card->ItemId() : -1;
}

void UIUpgrade::FocusOnItemAndForceRecommendedItem(Ref<UIUpgradeItem> item) {
    if (!item) return;
    // Only the reference changes; no card changes its look here. UpgradeRecommendedItem will press
    // this card, and the next UpdateRecommend treats it as the old holder of the badge.
    currentRecommendItem = item;
    ScrollToItem(item->ItemId());
}

void UIUpgrade::FocusOnItemAndForceRecommendedItem(int itemId) {
    FocusOnItemAndForceRecommendedItem(FindCardByCurrentId(itemId));
}

// Fires the button as a press would, so the same checks of coins and gems apply. The view itself
// is not moved.
void UIUpgrade::ScrollToItemAndUpgrade(int itemId) {
    if (const Ref<UIUpgradeItem> card = FindCardByCurrentId(itemId)) card->btnUpgrade->Fire();
}

// The second press of a purchase, after the first has opened the confirm step. An id without a
// card is ignored.
void UIUpgrade::UpgradeConfirmItem(int itemId) {
    if (const Ref<UIUpgradeItem> card = FindCardByCurrentId(itemId)) card->btnConfirm->Fire();
}

// True means that the button was fired, not that the purchase went through: a confirm step, the
// shop or the exchange may follow.
bool UIUpgrade::UpgradeRecommendedItem() {
    if (!currentRecommendItem || currentRecommendItem->currentItemState != UPGRADE_STATE::AVAILABLE) return false;
    currentRecommendItem->btnUpgrade->Fire();
    return true;
}

bool UIUpgrade::SpeedUpFreeCurrentItem() {
    const Ref<UIUpgradeItem> card = currentUpgradedItem;
    if (!card || card->currentItemState != UPGRADE_STATE::COUNT_DOWN) return false;
    // The free button is in view only when the price is 0 or the tutorial has set it so; otherwise
    // nothing is pressed and the caller gets false.
    if (!card->btnSpeedUpFree || !card->btnSpeedUpFree->IsActiveInTree()) return false;
    card->btnSpeedUpFree->Fire();
    return true;
}

// Null when the item has no card at the moment, so callers must check before they point at it.
Ref<Node> UIUpgrade::ItemImage(int itemId) const {
    const Ref<UIUpgradeItem> card = FindCardByCurrentId(itemId);
    return card ? Ref<Node>(&card->imgItem->node()) : nullptr;
}

Ref<Node> UIUpgrade::ItemUpgradeButton(int itemId) const {
    const Ref<UIUpgradeItem> card = FindCardByCurrentId(itemId);
    return card ? Ref<Node>(&card->btnUpgrade->node()) : nullptr;
}
