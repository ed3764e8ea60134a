#pragma once

#include "engine/engine.h"

class ItemComboEffect;
namespace Vostrel {
class PointerDownHandler;
}

namespace Gameplay {

// What the HUD's template gives the code: its nodes, its sprites and a few tuning values.
struct UIConfigs {
    // Where a restaurant's coins land on the counter.
    struct BubbleCoinDownEffectConfig {
        int rest = 0;
        float offsetX = 0;
        float worldY = 0;
        FIELDS(rest, offsetX, worldY);
    };

    Ref<Node> uiCanvas;
    Ref<Node> bgRootGo;
    Ref<Vostrel::PointerDownHandler> pauseButton;
    Ref<Node> menuButton;
    // Behind the dish menu, which becomes its sibling.
    Ref<Image> blankBlackBgImage;
    Ref<Node> closeDropDown;
    Ref<Node> closedGo;
    Ref<Text> txtClosed;

    // The goal bar. The fill's width in the template is its full width.
    Ref<Text> processBarText;
    Color processBarTextOutlineColor_NotReached;
    Color processBarTextOutlineColor_Reached;
    Ref<Node> processBarFillRect;
    Ref<Node> processBarFillGoalVFX;
    Ref<Image> processBarGlowImage;
    // Its children are its particle systems.
    Ref<Image> processBarIcon;
    Ref<Node> processBarMostRightPointTran;
    Ref<Node> processBarMostLeftTextPointTran;

    Ref<Text> countdownText;
    Ref<Image> countdownIcon;
    Ref<Node> endlessIcon;
    // No customer leaves, no burnt food, no trash.
    std::vector<Ref<Image>> gameplayIcons;

    Ref<Image> comboBarFillImage;
    Ref<Image> comboCircleFillImage;
    Ref<Text> txtCombo;
    Ref<Canvas> comboBubbleEffectCanvas;
    Ref<ItemComboEffect> itemComboEffect;
    Ref<Node> boostComboGo, comboFxPrefab;
    Ref<Node> boostHappyHand, happyHandFxPrefab;

    // The three booster buttons, which share a parent.
    Ref<Node> boostHappyHourGo, boostLollipopGo, boostGroceriesGo;
    Ref<Vostrel::PointerDownHandler> boostHappyHourButton, boostLollipopButton, boostGroceriesButton;
    Ref<Text> boostHappyHourNumberText, boostLollipopNumberText, boostGroceriesNumberText;
    Ref<Node> boostValueGo_HappyHour, boostValueGo_Lollipop, boostValueGo_Groceries;
    Ref<Node> boostPlusGo_HappyHour, boostPlusGo_Lollipop, boostPlusGo_Groceries;
    Ref<Node> boostHappyHourActiveRoot;
    Ref<Image> boostHappyHourActiveProcess;
    Ref<Node> boostHappyHourCheck;
    Ref<Text> boostHappyHourCountdownText;

    // Their children are the first items of the effect pools.
    Ref<Node> flashFryEffectFather, bubbleCoinUpEffectFather, bubbleCoinEffectFather, boostEffectFather,
        bubbleEffectFather;
    BubbleCoinDownEffectConfig bubbleCoinDownEffectConfigsDefault;
    std::vector<BubbleCoinDownEffectConfig> bubbleCoinDownEffectConfigs;

    // The blue ones stand for a condition that the level does not have.
    Sprite noTrashSprite, noTrashSpriteBlue, noBurntSprite, noBurntSpriteBlue, noCusLeavesSprite, noCusLeavesSpriteBlue;
    Sprite rushHourSprite, customerGoalIconSprite, servedFoodSprite, likeSprite;
    Sprite timeSprite, customerSprite;
    Sprite lollipopSprite, groceriesSprite;
    Sprite spriteComboFillNormal, spriteComboFillBoost, spriteComboFillProcess, spriteComboFillProcessBoost;
    Sprite foodTimerSprite_Cooking, foodTimerSprite_Cooked;

    // On a screen longer than this the booster group moves to that x.
    float notchScreenRatio = 2.1f;
    int notchBoostsPos = -150;
    float bubbleTextCoinUpEffect_FinalCoinScaleMulti = 1.5f;
    float bubbleTextCoinUpEffect_FinalCoinScaleTime = 0.3f;
    float boostEffect_LollipopEffectFlyTime = 2.5f;
    Color boostPressedGrowGlowColor;
    Color coinTopbarGrowGlowColorRushHour;
    // The first is restaurant 1's.
    std::vector<Color> coinTopbarGrowGlowColorRests;

    FIELDS(uiCanvas, bgRootGo, pauseButton, menuButton, blankBlackBgImage, closeDropDown, closedGo, txtClosed,
           processBarText, processBarTextOutlineColor_NotReached, processBarTextOutlineColor_Reached,
           processBarFillRect, processBarFillGoalVFX, processBarGlowImage, processBarIcon, processBarMostRightPointTran,
           processBarMostLeftTextPointTran, countdownText, countdownIcon, endlessIcon, gameplayIcons, comboBarFillImage,
           comboCircleFillImage, txtCombo, comboBubbleEffectCanvas, itemComboEffect, boostComboGo, comboFxPrefab,
           boostHappyHand, happyHandFxPrefab, boostHappyHourGo, boostLollipopGo, boostGroceriesGo, boostHappyHourButton,
           boostLollipopButton, boostGroceriesButton, boostHappyHourNumberText, boostLollipopNumberText,
           boostGroceriesNumberText, boostValueGo_HappyHour, boostValueGo_Lollipop, boostValueGo_Groceries,
           boostPlusGo_HappyHour, boostPlusGo_Lollipop, boostPlusGo_Groceries, boostHappyHourActiveRoot,
           boostHappyHourActiveProcess, boostHappyHourCheck, boostHappyHourCountdownText, flashFryEffectFather,
           bubbleCoinUpEffectFather, bubbleCoinEffectFather, boostEffectFather, bubbleEffectFather,
           bubbleCoinDownEffectConfigsDefault, bubbleCoinDownEffectConfigs, noTrashSprite, noTrashSpriteBlue,
           noBurntSprite, noBurntSpriteBlue, noCusLeavesSprite, noCusLeavesSpriteBlue, rushHourSprite,
           customerGoalIconSprite, servedFoodSprite, likeSprite, timeSprite, customerSprite, lollipopSprite,
           groceriesSprite, spriteComboFillNormal, spriteComboFillBoost, spriteComboFillProcess,
           spriteComboFillProcessBoost, foodTimerSprite_Cooking, foodTimerSprite_Cooked, notchScreenRatio,
           notchBoostsPos, bubbleTextCoinUpEffect_FinalCoinScaleMulti, bubbleTextCoinUpEffect_FinalCoinScaleTime,
           boostEffect_LollipopEffectFlyTime, boostPressedGrowGlowColor, coinTopbarGrowGlowColorRushHour,
           coinTopbarGrowGlowColorRests);
};

// Carries the record on the template's root, whose attributes set the record's fields directly.
class UIConfigsController : public Component {
    COMPONENT(UIConfigsController, Component);

    UIConfigs configs;
};

}  // namespace Gameplay
