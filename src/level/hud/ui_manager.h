/*
 * Declares the HUD singleton through which the level, the tutorial and the result screens drive
 * the display. Its state is of three kinds: configs, the references copied from the template;
 * values recorded by Init or anew for a level; and the tweens and pools behind running effects.
 * Init must run before nearly all else, since many of the inline methods use configs without a
 * check. The method bodies are spread over several sources by subject.
 */
#pragma once

#include "data/currency/boost_type.h"
#include "engine/engine.h"
#include "foundation/containers/pool.h"
#include "foundation/labels/zoom_text.h"
#include "foundation/singletons/singleton_persistent.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "level/hud/ui_configs.h"

// Declared outside Gameplay on purpose: inside the namespace below, the name would mean another
// class.
class SupportUIGameplay;

namespace Gameplay {

class OrderFoodPanel;
class UIMenuParams;

// The level's heads-up display, built once and kept for every later level. Positions are in the world.
class UIManager : public SingletonPersistent<UIManager> {
    COMPONENT(UIManager, SingletonPersistent<UIManager>);

    // Seconds of the flight alone; a delayed coin starts later and so lands later than this.
    static constexpr float TimeCoinFlyUpFromBubbleToHUD = 0.5f;
    static constexpr float TimeCoinFlyUpFromBubbleToHUD_ForCountingText = 0.7f;
    // Seconds until PlayEffectComboOnBubble puts its effect back into the pool.
    static constexpr float BubbleComboEffectShowTime = 1.5f;

    // --- Set-up ---

    void Init(Ref<Node> hudTemplate);
    // The counterpart of Reset: hangs the coin effects into the restaurant, from which Reset takes
    // them out.
    void OnFirstLoadedOrSwitchedRestaurant();
    void OnSetupLevel();
    void OnStartGameplay();
    // May be called without a start before it; OnStartGameplay does so itself to clear old
    // subscriptions.
    void OnQuitGameplay();
    void Reset();
    // Makes the booster buttons a little smaller on a tablet.
    void SetAnchorBoost();
    // Every tap of the level: the scene's, the kitchen's and the HUD's.
    bool IsActiveInteractions() const;
    // Sets all three canvases alike, so it cannot restore a state in which they differed.
    void SetIsActiveInteractions(bool active);
    std::string IsActiveInteractionsDebugText() const;

    // --- The goal bar, the counter and the combo ---

    void SetProcessBarText(int value);
    void UpdateEndlessNextGoal();
    void EndTextCounting();
    std::string ProcessBarText() const;
    Sprite ProcessBarSprite() const { return configs.processBarIcon->sprite; }
    void SetCountdownText(int value, bool playAnim);
    void SetCountdownIcon(bool isTime);
    void SetIsActiveCountdownPart(bool active);
    void SetComboFill(float amount) { configs.comboCircleFillImage->SetFillAmount(amount); }
    // From 0; -1 while no combo runs.
    void SetComboIndex(int index);
    // A goal's icon by its code; empty for an unknown one, and before Init.
    Sprite GetSprite(std::string_view code) const;

    // --- Boosters ---

    void UpdateBoostCombo(bool active, bool playAnim);
    // Hides only the indicator; the combo sprites stay as UpdateBoostCombo left them.
    void HideBoostCombo() { configs.boostComboGo->SetActive(false); }
    void UpdateHappyHand(bool active, bool playAnim);
    void HideHappyHand() { configs.boostHappyHand->SetActive(false); }
    void OnBoostButtonPressed_HappyHour(bool useByTutorial);
    // One handler for two boosters: isGroceries picks groceries, otherwise it is the lollipop.
    // useByTutorial makes the booster a gift that needs no stock.
    void OnBoostButtonPressed_Lollipop(bool isGroceries, bool useByTutorial);
    void UpdateBoostValue(BOOST_TYPE type);
    void SetActiveBoostHappyHourCountdownText(bool active) { configs.boostHappyHourCountdownText->SetActive(active); }
    void SetBoostHappyHourCountdownText(std::string text) { configs.boostHappyHourCountdownText->SetText(text); }

    // --- Closing time, the dish menu and the pause ---

    void ActiveCloseBanner(bool active, const std::string& term);
    void ActiveCloseDropDown(bool active);
    // While this is false, the closing drop-down cannot be hidden either. OnSetupLevel sets it
    // back to true.
    void SetCanShowCloseBubble(bool canShow) { canShowCloseBubble = canShow; }
    void ResetShowCloseBubble() { canShowCloseBubble = true; }
    void ChangeMenuState(bool active);
    void OnButtonPressed_Pause();
    void OnGameFocus(bool pause);
    // Shows its message only when isCanShow is false.
    void OnShowedAdsFail(bool isCanShow);

    // --- The result screens' buttons ---

    void OnLevelCompletedPressed_Great();
    void OnLevelCompletedPressed_Retry(const std::optional<GameplayDataRow>& customDataRow = std::nullopt);
    void OnLevelCompletedPressed_Cancel();
    void OnLevelCompletedPressed_GreatToMap();

    // --- What the tutorial points at ---

    Vec2 BoostButtonWorldPosition(BOOST_TYPE type) const;
    // The first condition that the level has.
    Vec2 GameplayIconWorldPosition() const;
    Vec2 ComboBarWorldPosition() const { return configs.comboBarFillImage->node().Position(); }
    Vec2 CountdownWorldPosition() const { return configs.countdownText->node().Position(); }
    Vec2 TopbarIconWorldPosition() const { return configs.processBarIcon->node().Position(); }
    Vec2 PauseButtonWorldPosition() const;
    Vec2 MenuWorldPosition() const { return configs.menuButton->Position(); }
    // Never empty.
    Ref<Node> GetActiveBubbleCoinEffect();

    // --- Effects ---

    void ShowGrowGlowEffect(Vec2 position, Color color);
    // Without force, the pulse is skipped while goalIconShrink is set.
    void ShowTopbarCoinEffect(bool force);
    // delayed makes the coin wait 0.25 seconds, until the served dish has reached the bubble.
    void ShowBubbleCoinUpEffect(bool delayed, Vec2 bubbleWorldPosition, bool playSound);
    void ShowBubbleCoinUpAndDownEffect(Vec2 bubbleWorldPosition, bool playCoinUp);
    // foodPanel may go away during the flight and is checked on landing. oncomplete may be empty.
    void ShowLolliopGroceriesEffect(bool isLollipop, Vec2 bubbleWorldPosition, Ref<OrderFoodPanel> foodPanel,
                                    Action oncomplete = {});
    void ShowFlashFryEffect(Vec2 worldPosition);
    void ShowUnlockEffect(Vec2 worldPosition);
    void ShowBubbleCheckEffect(Vec2 worldPosition);
    // 0, 1 and 2 are the combos of 3, 4 and 5.
    void PlayEffectComboOnBubble(int index, Vec2 worldPosition);
    void ShakeWholeTopbarEffect();
    void CleanUpEffects();

    UIConfigs configs;
    Ref<SupportUIGameplay> supporter;
    bool canShowCloseBubble = true;

private:
    // Only named here and defined with the booster code, so FindBoostButton can be called only
    // where that definition is visible.
    struct BoostButton;

    void WireButtons();
    int SetupGameplayIcons();
    void SyncIcons();
    void PickGlowColor();

    static int Goal();
    void ResetGoalBar();
    void SetFillWidth(float width);
    void UpdateGoalOutline();
    void PlayTopBarGlowEffect();
    void PlayProcessBarGoalVFX();

    std::optional<BoostButton> FindBoostButton(BOOST_TYPE type) const;
    void SetupBoostButtons();
    void UpdateBoostValues();
    bool AcceptBoostPress(BOOST_TYPE type, bool useByTutorial);
    void ShowHappyHourRunning(bool running);
    void SetComboSprites(bool boosted);
    void FlyInIndicator(Ref<Node> effect, Ref<Node> indicator, Action onArrived);

    void CreateMenu();
    void UpdateMenu();
    void SetActiveBlackBG(bool active, float alpha);

    void CreateEffectPools();
    void PlayBoostPressEffect(Ref<Node> button);
    void FlyCoinUp(Vec2 from, bool playSound);
    void SetBubbleCoinEffectConfig();
    void MoveCoinDownEffectFather(bool toRest);

    Ref<Canvas> graphicRaycaster;
    Ref<LinearLayout> layoutBoost;
    Ref<UIMenuParams> uiMenuParams;
    // Empty until Init, because it needs the label that it works on.
    std::optional<Vostrel::ZoomText> zoomTextProcessBar;
    float maxWidthTopbarFill = 0;
    bool playedProcessBarGoalVFX = false;
    Color currentCoinTopbarGrowGlowColor;
    Vec2 topbarCoinOriginScale{1, 1};
    // Filled by the first shake and reused by later ones, so that interrupted shakes do not add up
    // to a drift.
    std::optional<Vec2> bgRootOriginPos;
    float bubbleCoinEffectConfig_WorldY = 0;
    // While true, UpdateBoostCombo ignores calls, so it cannot show the indicator before its flier
    // lands. isPlayAnimHappyHand does the same for UpdateHappyHand.
    bool isPlayAnimComboFx = false;
    bool isPlayAnimHappyHand = false;
    // Kept so that a tween can be tested or killed after it was started.
    Tween tweenHideCloseBanner, goalIconShrink, happyHourFill;

    // All are made by Init.
    std::optional<Pool<Ref<Node>>> bubbleCoinEffectPool, bubbleCoinUpEffectPool, bubbleCheckIconEffectPool,
        bubbleComboEffectPool, flashFryEffectPool, lollipopEffectPool, unlockEffectParticles, topbarParticlePool,
        growGlowParticlePool;
};

}  // namespace Gameplay
