/*
 * Draws one tier's star, frame and goal mark by comparing the component's tier with the player's
 * current one. SetUI hides the prizes first, then shows the tier as done, current or locked, and
 * lets the third tier add its gift.
 */
#include "progression/select/item_star_level.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/store/table_lucky_box.h"

COMPONENT_FIELDS(ItemStarLevel, tier, sprStarDone, sprStarNormal, sprStarHard, sprStarSup, sprKhungDone,
                 sprKhungCurrent, sprKhungLock, sprGoalPass, sprGoalCurrent, sprGoalNext, iconStar, iconKhung, imgGoal,
                 iconKey, iconGift, bubbleGift, bubbleGiftBoxImg, bubbleGiftGemImg, objStarYell, objStarSilver, txtTier,
                 txtTierGoal);

void ItemStarLevel::SetUI(int restId, int level, int currentTier, int levelReplay, int hardLvl) {
    // Hiding comes first because the replay branch returns early and the later branches turn on
    // only what applies.
    for (const Ref<Node>& prize : {iconKey, iconGift, bubbleGift}) prize->SetActive(false);
    if (levelReplay != -1) {
        iconStar->sprite = sprStarDone;
        return ShowDone();
    }

    const bool hasKey = APIItemMapSupport::CheckLevelHasKey(restId, level, tier);
    // With current tier 2, tier 1 is won, tier 2 is current and tier 3 is locked.
    const bool won = tier < currentTier;
    // A won tier found in the saved lose data gets the silver star instead of the yellow one.
    const bool lostFirst = DataManager::GetDataRes(restId)->IsContainInGameLoseData(level, tier);
    iconStar->SetActive(!won);
    objStarSilver->SetActive(won && lostFirst);
    objStarYell->SetActive(won && !lostFirst);
    if (won) {
        imgGoal->sprite = sprGoalPass;
        ShowDone();
    } else {
        const bool current = tier == currentTier;
        updateStarNoDone(hardLvl);
        iconKhung->sprite = current ? sprKhungCurrent : sprKhungLock;
        imgGoal->sprite = current ? sprGoalCurrent : sprGoalNext;
        iconKey->SetActive(hasKey);
        // A tier still to come shows its number in place of the goal picture.
        if (!current) {
            imgGoal->SetActive(false);
            txtTier->SetActive(true);
        }
    }
    if (tier == 3) ShowGift(hasKey);
}

void ItemStarLevel::ShowDone() {
    iconKhung->sprite = sprKhungDone;
    txtTier->SetActive(true);
    txtTierGoal->SetActive(false);
    imgGoal->SetActive(false);
}

void ItemStarLevel::ShowGift(bool hasKey) {
    const GameConfigManager& tables = *GameConfigManager::Instance();
    // Leaving here keeps the gift and bubble hidden, as SetUI set them.
    if (tables.tableLucky->enableAllReward || Gameplay::GameplayManager::CurrentRestaurant == 1) return;
    const bool gems = GameUtils::IsFeatureUnlocked(tables.tableGlobal->levelUnlockNoAds);
    // The key takes the gift's place, so the two icons are not shown together.
    iconGift->SetActive(!hasKey);
    // Without a key the bubble needs the gem feature to be unlocked. Inside it, gems replace the
    // box.
    bubbleGift->SetActive(hasKey || gems);
    bubbleGiftGemImg->SetActive(gems);
    bubbleGiftBoxImg->SetActive(!gems);
}

void ItemStarLevel::updateStarNoDone(int hardLvl) {
    const std::array stars{sprStarNormal, sprStarHard, sprStarSup};
    // A difficulty outside 0 to 2 leaves the star's sprite unchanged.
    if (IsIndexIn(stars, hardLvl)) iconStar->sprite = stars[hardLvl];
}
