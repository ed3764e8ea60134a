/*
 * Runs the scrolling card lists from which a level or a tier is chosen. The base class sizes the
 * list, moves it by its two buttons and poses the shown cards by their distance from the snap
 * point. The derived carousels supply the number of filled cards, bind a card to a position and
 * decide how distance changes its look. The current restaurant is read from GameplayManager when
 * the list is filled, so a change of restaurant needs a refill.
 */
#include "progression/carousel/level_carousel.h"

#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/carousel/item_level.h"
#include "progression/rules/api_item_map_support.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(LevelCarousel, mLoopListView, btnPrevious, btnNext, bgStarNormal, bgStarChoose, bgStarUnlock,
                 bgItemNormal, bgItemChoose, bgItemUnlock);
COMPONENT_FIELDS(ScrollPopupSelectLevel);
COMPONENT_FIELDS(ScrollPopupChooseLevel);
COMPONENT_FIELDS(ScrollPopupReplayLevel);

namespace {

constexpr char kCard[] = "ItemLevel";

// The scale falls by 1/300 for each unit on either side: a distance of 60 gives 0.8, and with a
// floor of 0.6 it stops shrinking at 120.
float Shrink(LevelCard& card, float distance, float smallest) {
    const float scale = Clamp(1 - std::abs(distance) / 300, smallest, 1.f);
    card.objRoot->SetLocalScale(scale);
    return scale;
}

}  // namespace

void LevelCarousel::Start() {
    btnPrevious->onClick.Add(this, &LevelCarousel::OnClickButtonPrevious);
    btnNext->onClick.Add(this, &LevelCarousel::OnClickButtonNext);
    Reload();
    ScrollToIndex(0);
}

void LevelCarousel::Reload() {
    // The empty cards are added at both ends, so 30 levels make 34 positions.
    TOTAL_ITEM_LEVEL = FilledCards() + 2 * kEmptyCards;
    mLoopListView->Reload(TOTAL_ITEM_LEVEL, [this](int index) { OnGetItemByIndex(index); }, true);
}

void LevelCarousel::LateUpdate() {
    for (const Ref<ListItem>& card : mLoopListView->ShownItems())
        Pose(card->node(), mLoopListView->DistanceFromSnap(card->index));
}

void LevelCarousel::ScrollToIndex(int number) {
    // Both 0 and 1 lead to the first item, so a restaurant with nothing won yet gives no negative
    // index.
    mLoopListView->MoveToItem(std::max(number - 1, 0));
    mLoopListView->FinishSnap();
}

void LevelCarousel::OnClickButtonPrevious() {
    const int before = mLoopListView->NearestSnapIndex() - 1;
    // The check stops the buttons at the first and last filled cards, so an empty one is never
    // made the target.
    if (IsFilled(before)) mLoopListView->SetSnapTarget(before);
}

void LevelCarousel::OnClickButtonNext() {
    const int after = mLoopListView->NearestSnapIndex() + 1;
    if (IsFilled(after)) mLoopListView->SetSnapTarget(after);
}

int ScrollPopupSelectLevel::FilledCards() const {
    return APIItemMapSupport::GetMaxLevelRestaurant(GameplayManager::CurrentRestaurant);
}

void ScrollPopupSelectLevel::OnGetItemByIndex(int index) {
    const Ref<ListItem> item = mLoopListView->NewItem(kCard);
    const Ref<ItemLevel> card = item->GetComponent<ItemLevel>();
    // List items are reused, and the exchange returns the old flag while setting it, so the click
    // handler is attached only on an item's first use.
    if (!std::exchange(item->initialized, true)) card->OnSetEventButtonLevel();
    card->InitData(index, *this);
}

void ScrollPopupSelectLevel::Pose(Node& card, float distance) {
    ItemLevel& level = *card.GetComponent<ItemLevel>();
    level.SetTextLevel(Shrink(level, distance, 0.6f));
}

void ScrollPopupChooseLevel::Start() {
    Base::Start();
    OnChangeRestaurant();
}

// A new count sends the list back to its first card, after the scroll to the levels reached.
void ScrollPopupChooseLevel::OnChangeRestaurant() {
    TOTAL_ITEM_LEVEL = FilledCards() + 2 * kEmptyCards;
    ScrollToIndex(DataManager::GetRestaurantLevels(GameplayManager::CurrentRestaurant));
    mLoopListView->Refill(TOTAL_ITEM_LEVEL, true);
}

void ScrollPopupChooseLevel::Pose(Node& card, float distance) {
    constexpr float kRadius = 800;
    ItemLevel& level = *card.GetComponent<ItemLevel>();
    // The floor equals the limit in SetTextLevel, which asks for more than 0.92, so the tier is
    // named only within 24 units of the middle.
    level.SetTextLevel(Shrink(level, distance, 0.92f));
    // The cards ride on a circle of radius 800: the middle one sits at -150, and one at distance
    // 480 has sine 0.6 and cosine 0.8, which puts it at -310. The clamp keeps the arcsine defined
    // for cards farther out than the radius.
    level.objRoot->SetLocalPosition({0, std::cos(std::asin(Clamp(distance / kRadius, -1.f, 1.f))) * kRadius - 950});
}

int ScrollPopupReplayLevel::FilledCards() const {
    return APIItemMapSupport::GetMaxStageRestaurant(GameplayManager::CurrentRestaurant);
}

void ScrollPopupReplayLevel::OnGetItemByIndex(int index) {
    // The click handler is not attached here, because InitDataReplay replaces it at each binding.
    mLoopListView->NewItem<ItemLevelReplay>(kCard)->InitDataReplay(index, *this);
}

void ScrollPopupReplayLevel::Pose(Node& card, float distance) {
    ItemLevelReplay& tier = *card.GetComponent<ItemLevelReplay>();
    tier.OnChangeBgItem(Shrink(tier, distance, 0.6f), *this);
}
