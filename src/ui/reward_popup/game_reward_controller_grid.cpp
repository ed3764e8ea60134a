/*
 * Fills the popup with cells for the items in gameReward.config and lays them out in one or two
 * rows. AddCells decides which cells an item yields, and each goes through AddCell into
 * listRewardItems, whose order the flights follow. ArrangeRows counts that list, so it has to run
 * after the last cell is added. Cells are bound at scale 0 and stay unseen until something scales
 * them up, as a landing flier does.
 */
#include "content/download/download_utils.h"
#include "data/config/restaurant_catalogue.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"

namespace {

constexpr int kCellsForTwoRows = 9;
constexpr Vec2 kWideCellGap{100, 30};
constexpr float kEventCellGap = 60;

void Shift(Node& node, Vec2 offset) {
    node.SetAnchoredPosition(node.AnchoredPosition() + offset);
}

// An event box's reward arrives as a glowing shape, and shows what it is only afterwards.
void DressForGlowEntrance(Ref<RewardItem> cell) {
    cell->SetImgIconActive(false);
    cell->SetImgIconGlowActive(true);
    cell->HideImgQtyAndText();
    cell->SetAlphaImgRewardBG(0, false);
    cell->LoadItemImgGlow([glow = cell->imgIconGlow](Sprite sprite) {
        if (!glow || !sprite) return;
        glow->sprite = sprite;
        glow->SetNativeSize();
    });
}

// Empty unless it is cached; the download then serves a later box.
Sprite CachedRestaurantIcon(Ref<Component> host, int restId) {
    // Shared with the callback, which may still write after this function has returned. In that
    // case the caller gets an empty sprite, and ShowIcon falls back to the item's own icon.
    const auto icon = std::make_shared<Sprite>();
    DownloadUtils(host).LoadRestaurantResouces(RestaurantCatalogue::GetUrlAvatarMap(restId),
                                               [icon](Sprite sprite) { *icon = sprite; });
    return *icon;
}

}  // namespace

void GameRewardController::OnInitData() {
    for (const GameRewardItem& item : gameReward.config) AddCells(item, CellStyle::Standard);
    for (const Ref<RewardItem>& cell : listRewardItems) cell->ResizeFitText();
    objTitleShowReward->node().SetPosition(titlePos2->Position());
    // ArrangeRows stands first because it must run for every box; behind the boxType test, &&
    // would skip it for the others. An Event box with 9 or more cells keeps the two-row place and
    // its gap.
    if (!ArrangeRows() && boxType == BoxType::Event) {
        groupReward->node().SetPosition(groupRewardEventPosObj->Position());
        groupReward->gap.x = kEventCellGap;
    }
}

void GameRewardController::OnInitDataIAP() {
    for (const GameRewardItem& item : gameReward.config) AddCells(item, CellStyle::Purchase);
    if (ArrangeRows()) objTitleShowReward->node().SetPosition(titlePos2->Position());
}

// True when the cells need two rows.
bool GameRewardController::ArrangeRows() {
    const bool twoRows = Count(listRewardItems) >= kCellsForTwoRows;
    groupReward->rows = twoRows ? 2 : 1;
    if (twoRows) groupReward->node().SetPosition(groupRewardPos2->Position());
    return twoRows;
}

void GameRewardController::AddCells(const GameRewardItem& item, CellStyle style) {
    if (item.type == REWARD_TYPE::DECORATE) return;
    if (item.type == REWARD_TYPE::RESTAURANT) {
        AddRestaurantCell(item);
    } else if (item.quantity > 0) {
        AddQuantityCell(item, style);
    }
    // A plain item with quantity 5, star 2 and key 1 gives three cells in Standard style, in that
    // order, and two in Purchase, which drops the star.
    if (item.star > 0 && style == CellStyle::Standard) AddBonusCell(item, REWARD_TYPE::STAR, item.star);
    if (item.key > 0) AddBonusCell(item, REWARD_TYPE::KEY, item.key);
    if (item.type == REWARD_TYPE::UPGRADE_FULL_ITEM) AddUpgradeCell(item);
}

Ref<RewardItem> GameRewardController::AddCell(Ref<RewardItem> original) {
    const Ref<RewardItem> cell = Instantiate(original, groupReward->node());
    UIUtils::Reset(cell->node());
    listRewardItems.push_back(cell);
    return cell;
}

void GameRewardController::AddQuantityCell(const GameRewardItem& item, CellStyle style) {
    using enum REWARD_TYPE;
    const bool isEvent = boxType == BoxType::Event;
    const Ref<RewardItem> cell = AddCell(isEvent ? gameRewardItemEvent : gameRewardItem);
    // ShowsTime does not list the last two kinds, so the default text of RewardItem would give
    // them a prefixed number; passing the text in overrides that.
    const bool asTime =
        RewardItem::ShowsTime(item.type) || item.type == WORLD_TOUR_UNLIMIT_HEART || item.type == NODELIVERY;
    const bool silent = style == CellStyle::Purchase && item.type == NO_ADS;
    if (item.type == HEART) {
        // A duration ends in a blank, which would push it off the plate's middle.
        Node& label = cell->txtRewards->node();
        label.SetAnchoredPosition({10, label.AnchoredPosition().y});
    }
    // Must precede SetDataItem, which picks the icon's name by this flag. DressForGlowEntrance
    // comes after it, because the glow's name is read from the bound item.
    cell->SetIsBoxEventItem(isEvent);
    cell->SetDataItem(item, 0, NONE, item.quantity, silent ? "" : RewardItem::QuantityText(item, asTime));
    if (isEvent) DressForGlowEntrance(cell);
}

void GameRewardController::AddRestaurantCell(const GameRewardItem& item) {
    const Ref<RewardItem> cell = AddCell(resRewardItem);
    groupReward->gap = kWideCellGap;
    Shift(groupReward->node(), offsetGroupRewardAnchorPositionRest);
    Shift(objTitleShowReward->node(), offsetTitleAnchorPositionRest);
    cell->txtRewards->SetActive(false);
    cell->SetDataItem(item, 0, REWARD_TYPE::NONE, 1, "", CachedRestaurantIcon(this, item.resId));
}

void GameRewardController::AddBonusCell(GameRewardItem item, REWARD_TYPE kind, int count) {
    // The item is a copy, so its type can be replaced; the icon and the later flight go by that
    // type. For 3 stars the cell's quantity is 3 and its text "+3", while item.quantity remains
    // the original reward's.
    item.type = kind;
    AddCell(gameRewardItem)->SetDataItem(item, 0, kind, count, Format("+{}", count));
}

void GameRewardController::AddUpgradeCell(const GameRewardItem& item) {
    const Ref<RewardItem> cell = AddCell(upgradeFullItem);
    groupReward->gap = kWideCellGap;
    cell->txtRewards->SetActive(false);
    // The float literal selects the overload that takes a scale.
    cell->SetDataItem(item, 0.f);
}
