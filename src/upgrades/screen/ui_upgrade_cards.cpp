// Building the cards: their rows and states, the badge of the level ahead, the order and the grid.

#include "data/records/data_upgrade.h"
#include "data/records/model_upgrade_data.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "progression/rules/api_level_support.h"
#include "ui/facade/ui_utils.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_item.h"

namespace {

constexpr int kColumns = 4;
constexpr float kFullEffectSeconds = 1.2f;

// A card whose delivery is still running or waits to be collected counts as active, so it can wear
// the required badge just as one that is for sale.
bool IsActiveState(UPGRADE_STATE state) {
    return state == UPGRADE_STATE::AVAILABLE || state == UPGRADE_STATE::COUNT_DOWN || state == UPGRADE_STATE::NOT_CLAIM;
}

// Stable, so that cards of equal order keep the order of the file.
std::vector<Ref<UIUpgradeItem>> ByRecommendation(std::vector<Ref<UIUpgradeItem>> cards) {
    std::ranges::stable_sort(cards, {}, [](const Ref<UIUpgradeItem>& card) { return card->recommendOrder(); });
    return cards;
}

DataUpgrade& StoreOf(int restId) {
    return *DataManager::GetDataRes(restId)->dataUpgrade;
}

}  // namespace

// Expects levels numbered from 1 without gaps, since the row count serves as the top level. With
// three rows, stored level 1 gives previous 1, current 1, next 2; stored level 3 gives previous 2,
// current 3, next 3. A missing neighbour falls back on the current row, but a missing current row
// throws.
UIUpgrade::ItemRows UIUpgrade::PickRows(const std::vector<UpgradeData>& itemRows, int storedLevel) {
    const auto atLevel = [&](int level) -> const UpgradeData* {
        const auto found = std::ranges::find(itemRows, level, &UpgradeData::level);
        return found == itemRows.end() ? nullptr : &*found;
    };
    ItemRows rows;
    rows.count = static_cast<int>(itemRows.size());
    const UpgradeData* current = atLevel(storedLevel);
    if (!current)
        throw Error(Format("item {0} has no row of level {1}", itemRows.empty() ? 0 : itemRows[0].id, storedLevel));
    rows.current = *current;
    const UpgradeData* previous = storedLevel < 2 ? current : atLevel(storedLevel - 1);
    rows.previous = previous ? *previous : *current;
    const UpgradeData* next = atLevel(std::min(rows.count, storedLevel + 1));
    rows.next = next ? *next : *current;
    return rows;
}

UPGRADE_STATE UIUpgrade::GetUpgradeState(int restId, const UpgradeData& current, int rowCount,
                                         const ModelUpgradeData& record) {
    // Only the current row's level locks a card, also one whose every row is owned.
    const int reached = DataManager::GetDataRes(restId)->Levels();
    // With unlockAt 5 the card stays locked while fewer than 4 levels are reached, and opens at 4.
    // A row with unlockAt 1 is open from the start.
    if (current.unlockAt != 1 && reached < current.unlockAt - 1) return UPGRADE_STATE::LOCK;
    // Tested before ownership, so an item at its top level still shows its delivery and turns FULL
    // only once that is claimed. An empty or unreadable time falls through to AVAILABLE or FULL.
    if (current.waittingTime > 0 && record.claimdv == 0) {
        if (record.forcedv == 1) return UPGRADE_STATE::NOT_CLAIM;
        DateTime end;
        if (!record.timedv.empty() && DateTimeUtils::TryParseExactFormat(record.timedv, end)) {
            // The comparison is strict: at the very second of the end the delivery is ready to
            // claim.
            return ModelUpgradeData::DeliveryNow() < end ? UPGRADE_STATE::COUNT_DOWN : UPGRADE_STATE::NOT_CLAIM;
        }
    }
    return record.lvl < rowCount ? UPGRADE_STATE::AVAILABLE : UPGRADE_STATE::FULL;
}

int UIUpgrade::FindRequiredThreshold(const UpgradeCfg& config, int restId, int level, int tier) {
    if (!config.upgradeCheatConfigs) return 0;
    const auto& rows = *config.upgradeCheatConfigs;
    const auto firstReplay = [&]() -> const ItemLevelUpgradeCheat* {
        const auto found = std::ranges::find(rows, 99, &ItemLevelUpgradeCheat::tier);
        return found == rows.end() ? nullptr : &*found;
    };
    const auto exact = [&](int atLevel, int atTier) -> const ItemLevelUpgradeCheat* {
        const auto found = std::ranges::find_if(
            rows, [&](const ItemLevelUpgradeCheat& row) { return row.idlevel == atLevel && row.tier == atTier; });
        return found == rows.end() ? nullptr : &*found;
    };
    const ItemLevelUpgradeCheat* match = nullptr;
    // Replays come first and ignore the level: the first row of tier 99 answers for the whole
    // restaurant.
    if (tier == 99) {
        match = firstReplay();
    } else if (tier < 1 || level < 1) {
        // Without a usable level or tier, the recommended level decides, and level 1 of tier 1
        // when that is unusable too. A recommended class of 99 again takes the first replay row.
        LevelConfigure recommended = APILevelSupport::GetLevelRecoment(restId);
        if (recommended.NumLevel < 1 || recommended.Class < 1) recommended = LevelConfigure(restId, 1, 1);
        match = recommended.Class == 99 ? firstReplay() : exact(recommended.NumLevel, recommended.Class);
    } else {
        match = exact(level, tier);
    }
    return match ? match->upgrade : 0;
}

// Keeps the order of the file and includes hidden rows, so they count in PickRows.
std::vector<UpgradeData> UIUpgrade::RowsOf(int itemId) const {
    std::vector<UpgradeData> rows;
    std::ranges::copy_if(itemDatas, std::back_inserter(rows), [&](const UpgradeData& row) { return row.id == itemId; });
    return rows;
}

void UIUpgrade::BuildCards(const std::vector<UpgradeData>& rows) {
    DataUpgrade& store = StoreOf(mapId());
    std::vector<int> handled;
    for (const UpgradeData& row : rows) {
        // The first visible row of an item makes its one card, and later rows of the same id are
        // skipped. An item stays out of the grid only when all its rows are hidden.
        if (row.hide == 1 || Contains(handled, row.id)) continue;
        handled.push_back(row.id);
        listUpgradeItems.push_back(CreateCard(RowsOf(row.id), store));
    }
    // Must be set before TagCards, which compares every active card's order with it.
    recommendItemRequired =
        FindRequiredThreshold(*upgradeArgs.upgradeCfg, mapId(), upgradeArgs.currentLevel, upgradeArgs.currentTier);
    TagCards();
    DrawCards();
    listUpgradeItemsByRecommend = DisplayOrder();
    LayoutItem(listUpgradeItemsByRecommend);
    scrollView->SetVerticalPosition(1);
}

Ref<UIUpgradeItem> UIUpgrade::CreateCard(const std::vector<UpgradeData>& itemRows, DataUpgrade& store) {
    const Ref<Node> node = Instantiate(*itemTemplate, content);
    UIUtils::Reset(node);
    // The template was switched off in Awake, so its clone has to be switched on.
    node->SetActive(true);
    const Ref<UIUpgradeItem> card = node->GetComponent<UIUpgradeItem>();
    // The stored level picks the rows, and the same record then decides the state, so both
    // describe the same moment.
    const ModelUpgradeData record = store.GetUpgradeData(itemRows.front().id);
    const ItemRows picked = PickRows(itemRows, record.lvl);
    const int maxLevel = std::ranges::max(itemRows, {}, &UpgradeData::level).level;
    node->SetName(picked.current.configName);
    card->InitParent(this);
    card->restId = mapId();
    card->Init(picked.previous, picked.current, picked.next, maxLevel, upgradeArgs.upgradeCfg->previousMulti, maxLevel,
               GetUpgradeState(mapId(), picked.current, picked.count, record));
    card->SetIconCoins();
    card->CheckAddFocusTut();
    card->SetRecommend(false, false);
    return card;
}

// The first active card at or below the threshold is required; the later ones only wear its colours.
void UIUpgrade::TagCards() {
    bool tagged = false;
    for (const Ref<UIUpgradeItem>& card : ByRecommendation(listUpgradeItems)) {
        card->SetItemTag(ITEM_TAG::NONE);
        if (!IsActiveState(card->currentItemState) || card->recommendOrder() > recommendItemRequired) continue;
        card->SetItemTag(tagged ? ITEM_TAG::REQUIRED_CHANGE_COLOR_ONLY : ITEM_TAG::REQUIRED);
        if (!tagged) currentRecommendItem = card;
        tagged = true;
    }
}

void UIUpgrade::DrawCards() {
    DataUpgrade& store = StoreOf(mapId());
    for (const Ref<UIUpgradeItem>& card : ByRecommendation(listUpgradeItems)) {
        const int itemId = card->ItemId();
        if (card->currentItemState == UPGRADE_STATE::AVAILABLE && store.GetUpgradeData(itemId).eff == 0) {
            // The item has just unlocked: its box opens once.
            card->UpdateUI(true, Bind([this, itemId] {
                               // The record is read again when the callback runs, so changes saved
                               // since the drawing are not overwritten. It is a local copy, so
                               // SetData is needed to store the mark that stops the box from
                               // opening again.
                               DataUpgrade& unlocked = StoreOf(mapId());
                               ModelUpgradeData record = unlocked.GetUpgradeData(itemId);
                               record.eff = 1;
                               unlocked.SetData(record);
                           }));
            // A card that is opening its box skips the full effect below.
            continue;
        }
        card->UpdateUI(false);
        if (upgradeArgs.playFullEffect && !card->playedFullAnim) {
            card->PlayFullAnim();
            UIUtils::DelayCall(kFullEffectSeconds, Bind([card] {
                                   // The card may be gone when the delay ends, so the reference is
                                   // tested before use.
                                   if (card) card->HideFullAnim();
                               }))
                .SetTarget(card);
        }
    }
}

// Active cards come first, then locked, then full, each group in recommended order. If order 1 is
// full, 2 locked and 3 available, the grid shows 3, 2, 1.
std::vector<Ref<UIUpgradeItem>> UIUpgrade::DisplayOrder() const {
    std::vector<Ref<UIUpgradeItem>> active, locked, full;
    for (const Ref<UIUpgradeItem>& card : ByRecommendation(listUpgradeItems)) {
        if (card->currentItemState == UPGRADE_STATE::LOCK) {
            locked.push_back(card);
        } else if (card->currentItemState == UPGRADE_STATE::FULL) {
            full.push_back(card);
        } else {
            active.push_back(card);
        }
    }
    active.insert(active.end(), locked.begin(), locked.end());
    active.insert(active.end(), full.begin(), full.end());
    return active;
}

Vec2 UIUpgrade::GridSize(int count) const {
    // Rounds up, so a started row takes its full height: 5 cards give (5 + 3) / 4 = 2 rows. With
    // the default measures that is 59 + 30 + 2 * 586 + 30 = 1291 high.
    const int rows = (count + kColumns - 1) / kColumns;
    const float width = itemWidth * itemPerRowNormal + spaceBetweenColumn * (itemPerRowNormal - 1);
    const float height = paddingTop + paddingBottom + itemHeight * rows + spaceBetweenRow * (rows - 1);
    return {width, height};
}

// Four columns whatever itemPerRowNormal says; each row sits one unit lower than the spacing alone would put it.
Vec2 UIUpgrade::GridPosition(int index) const {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {column * (itemWidth + spaceBetweenColumn),
            -(itemPosY + paddingTop + row * (itemHeight + spaceBetweenRow) + row)};
}

// A card's slot is its place in the list passed in, so the caller settles the order first, as
// BuildCards does with DisplayOrder.
void UIUpgrade::LayoutItem(const std::vector<Ref<UIUpgradeItem>>& cards) {
    content->SetSizeDelta(GridSize(static_cast<int>(cards.size())));
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->node().SetAnchoredPosition(GridPosition(static_cast<int>(i)));
}

Ref<UIUpgradeItem> UIUpgrade::FindCardByCurrentId(int itemId) const {
    const auto found = std::ranges::find(listUpgradeItems, itemId, &UIUpgradeItem::ItemId);
    return found == listUpgradeItems.end() ? nullptr : *found;
}

// Matches on the card's upgradeData instead of ItemId(), passing over cards that hold none; the
// result is empty when nothing matches.
Ref<UIUpgradeItem> UIUpgrade::FindCardByNextId(int itemId) const {
    const auto found = std::ranges::find_if(listUpgradeItems, [&](const Ref<UIUpgradeItem>& card) {
        return card->upgradeData && card->upgradeData->id == itemId;
    });
    return found == listUpgradeItems.end() ? nullptr : *found;
}
