/*
 * Feeds a recycled list with a row per ranked achievement: Start fixes the count, and the list
 * asks BuildRow for a row by its index. The first row built while a guided tutorial runs becomes
 * the one that the tutorial presses.
 */
#include "quests/achievements/scroll_achievement.h"

#include "quests/achievements/achievement_item.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/guide/get_world_pos.h"
#include "ui/guide/tutorial_map_view.h"

COMPONENT_FIELDS(ScrollAchievement, scrollAchievement);

namespace {

constexpr char kItemTemplate[] = "AchievementItem";
// What the guided tutorial points at.
constexpr char kTutorialClaim[] = "achievement_btn_claim";

}  // namespace

void ScrollAchievement::Start() {
    TutorialMapView* const guide = TutorialMapView::Find();
    // Set before Init, like the count, because BuildRow reads both as soon as the list asks for a
    // row.
    isHasTut = guide && guide->CheckHasCurrentTutorial();
    NumAchievement = Count(AchievementManager::ListAchievement);
    scrollAchievement->Init(NumAchievement, [this](int index) { BuildRow(index); });
}

void ScrollAchievement::BuildRow(int index) {
    if (index < 0 || index >= NumAchievement) return;
    const Ref<AchievementItem> row = scrollAchievement->NewItem<AchievementItem>(kItemTemplate);
    if (isHasTut && !itemTut) {
        itemTut = row;
        row->btnClaim->node().GetOrAddComponent<GetWorldPos>()->ConfigureName = kTutorialClaim;
    }
    row->InitData(index);
}

void ScrollAchievement::RefreshItems() {
    scrollAchievement->RefreshShownItems();
}

bool ScrollAchievement::CheckRunProgress(int id) {
    // The insert reports whether the id was new, so its negation is false the first time and true
    // afterwards.
    return !lstIdItem.insert(id).second;
}

void ScrollAchievement::ClickClaimItemTut() {
    if (itemTut) itemTut->OnClickButtonClaim();
}
