/*
 * Turns a level row and the live score into the panel's goal text, goal icon and condition marks.
 * SetData picks the score that the level's type counts and stores it in _currentScore.
 * ShowCondition calls it first, then judges the goal by that score and the three conditions by
 * GameplayManager's previous state.
 */
#include "level/hud/ui_game_is_finish.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"

using namespace Gameplay;

COMPONENT_FIELDS(UIGameIsFinish, txtGoal, Optional(imgTypeLevel), iconTrash, iconBurn, iconCusLeave, iconDoneBurn,
                 iconDoneCus, iconDoneTrash, iconDoneGoal, iconDone, iconError);

void UIGameIsFinish::ShowCondition(const GameplayDataRow& row) {
    SetData(row.isFinish, row.winScore);
    // SetData must have run by now, since it refreshes _currentScore. A score of 7 against 10 gets
    // iconError, 10 against 10 gets iconDone.
    iconDoneGoal->sprite = _currentScore < row.winScore ? iconError : iconDone;

    // PreviousGameplayState holds a single state, so at most one condition is marked as failed.
    const auto show = [&](Ref<Node> condition, Ref<Image> mark, bool applies, PREVIOUS_GAMEPLAY_STATE failure) {
        condition->SetActive(applies);
        mark->sprite = GameplayManager::PreviousGameplayState == failure ? iconError : iconDone;
    };
    show(iconBurn, iconDoneBurn, GameUtils::IsLevelNoBurnt(row.isFinish), PREVIOUS_GAMEPLAY_STATE::BURNT);
    show(iconCusLeave, iconDoneCus, GameUtils::IsLevelNoCustomerLeave(row.isFinish),
         PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED);
    show(iconTrash, iconDoneTrash, GameUtils::IsLevelNoTrash(row.isFinish), PREVIOUS_GAMEPLAY_STATE::TRASHED);
}

void UIGameIsFinish::SetData(int isFinish, int winScore) {
    // Holds the image itself, not this. The image is an optional field, and an empty sprite leaves
    // the old picture in place.
    const auto setIcon = [image = imgTypeLevel](Sprite icon) {
        if (image && icon) image->sprite = icon;
    };
    const Ref<UIManager> hud = UIManager::Instance();
    if (GameUtils::IsLevelCoin(isFinish)) {
        ResourceManager::LoadIconCoin(GameplayManager::CurrentRestaurant, setIcon);
        _currentScore = GameplayManager::Coin;
    } else if (GameUtils::IsLevelDish(isFinish)) {
        setIcon(hud->GetSprite("dish"));
        _currentScore = GameplayManager::ServedFoodNumber;
    } else if (GameUtils::IsLevelLike(isFinish)) {
        setIcon(hud->GetSprite("like"));
        _currentScore = GameplayManager::LikeNumber;
    } else {
        setIcon(hud->GetSprite(GameUtils::IsLevelCustomer(isFinish) ? "customer_goal_icon" : "rushhour"));
        _currentScore = GameplayManager::ServedCusNumber;
    }
    txtGoal->SetText(Format("{}/{}", _currentScore, winScore));
}
