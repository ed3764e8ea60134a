/*
 * Sets the reward's picture, stacks three canvases around the top bar, and schedules the light and
 * then the removal of the whole node.
 */
#include "level/effects/item_mover.h"

#include "content/bundles/resource_manager.h"
#include "data/rewards/game_rewards.h"
#include "data/save/data_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(ItemMover, currentCanvas, blurCanvas, touchCanvas, imgReward, lightRotate);

void ItemMover::Show(const GameRewardItem* reward, float timeDuration) {
    if (reward) {
        const std::string icon =
            reward->icon == "coin" ? Format("coin{}", DataManager::GetNewestResId()) : reward->icon;
        // The callback holds the image itself and not the mover.
        ResourceManager::LoadSpriteFromCommonAtlas(icon,
                                                   [image = imgReward](Sprite sprite) { image->sprite = sprite; });
    }
    // With the top bar at order 10, the blur lies at 9, the touch layer at 11 and the reward at
    // 12.
    const int topBar = UITopbarManager::Instance()->GetTopBarOrder();
    currentCanvas->sortingOrder = topBar + 2;
    touchCanvas->sortingOrder = topBar + 1;
    blurCanvas->sortingOrder = topBar - 1;
    UIUtils::DelayCall(timeDuration, Bind([this] { lightRotate->SetActive(true); })).SetTarget(this);
    // Comes one second after the light.
    UIUtils::DelayCall(timeDuration + 1, Bind([this] { Destroy(node()); })).SetTarget(this);
}
