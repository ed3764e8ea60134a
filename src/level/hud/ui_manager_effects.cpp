/*
 * Plays the HUD's short effects from pools of reusable nodes. CreateEffectPools seeds the pools
 * from the template's own nodes; an effect is then picked, placed, animated, and given back by the
 * end of a tween, the end of an animation or a timer. FlyCoinUp ends in ShowTopbarCoinEffect, so a
 * coin's flight and the pulse of the goal icon form one chain. The container of the landing coins
 * is also moved from here, between the HUD and the restaurant.
 */
#include "foundation/countdowns/tween_tag.h"
#include "foundation/utilities/utilities.h"
#include "level/customers/order_food_panel.h"
#include "level/effects/item_combo_effect.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/facade/ui_utils.h"

namespace Gameplay {
namespace {

using EffectPool = Pool<Ref<Node>>;

// The time that a served dish takes to reach its bubble.
constexpr float kServeFlightSeconds = 0.25f;
constexpr float kGlowSeconds = 1;

// Gives the pool a way to copy an item, besides the items it starts with. Copies begin inactive,
// so they stay unseen until they are picked and shown.
EffectPool GrowingPool(std::vector<Ref<Node>> items) {
    const auto clone = [](const Ref<Node>& original) {
        const Ref<Node> copy = Utilities::InstantiateFarFromHome(original);
        copy->SetActive(false);
        return copy;
    };
    return EffectPool(clone, true, std::move(items));
}

// Returns null when the pool has nothing to give. The position is set before the node is
// activated, so it does not show for a moment where it was last used.
Ref<Node> ShowAt(EffectPool& pool, Vec2 position) {
    const Ref<Node> effect = pool.Pick();
    if (!effect) return nullptr;
    effect->SetPosition(position);
    effect->SetActive(true);
    return effect;
}

void PutAway(EffectPool& pool, Ref<Node> effect) {
    effect->SetActive(false);
    pool.Return(effect);
}

// The pool is the HUD's, which outlives its effects.
void PutAwayAfter(float seconds, EffectPool& pool, Ref<Node> effect) {
    UIUtils::DelayCall(seconds, [&pool, effect] { PutAway(pool, effect); }).SetTarget(effect);
}

// A glow stays active when it goes back, so that its last particles play out.
void PlayGlow(EffectPool& pool, Ref<Node> glow, Color color) {
    // Coloured before Play, so that the first particles already have the new colour.
    for (const Ref<Particles>& emitter : glow->GetComponentsInChildren<Particles>(true)) emitter->color = color;
    glow->SetActive(true);
    glow->GetComponent<Particles>()->Play();
    UIUtils::DelayCall(kGlowSeconds, [&pool, glow] { pool.Return(glow); }).SetTarget(glow);
}

void RefillPatience(Ref<OrderFoodPanel> bubble) {
    bubble->PlayAnimGlowUp([bubble] {
        // The glow takes time, so the state is checked only now: the bubble may be gone or
        // inactive, or Happy Hour may have begun, and then its bar is left alone.
        if (!bubble || GameplayManager::Instance()->IsUsingBoost_HappyHour()) return;
        if (bubble->IsActiveBubble()) bubble->RunBar(-1);
    });
}

}  // namespace

void UIManager::CreateEffectPools() {
    // The template's structure matters from here on: the child order and the names given to Find
    // must match it.
    const Ref<Node> effects = configs.uiCanvas->Child(0);
    bubbleCoinEffectPool = GrowingPool(configs.bubbleCoinEffectFather->Children());
    flashFryEffectPool = GrowingPool({configs.flashFryEffectFather->Child(0)});
    bubbleComboEffectPool = GrowingPool({configs.itemComboEffect->node()});
    unlockEffectParticles = GrowingPool({effects->Find("Unlock Item Effect")->Child(0)});
    lollipopEffectPool = GrowingPool(configs.boostEffectFather->Children());
    growGlowParticlePool = GrowingPool({effects->Find("Misc Effects/grow glow")});
    // This pool and the two below get no function for copying, only the nodes that the template
    // holds.
    bubbleCheckIconEffectPool.emplace(true, configs.bubbleEffectFather->Children());
    topbarParticlePool.emplace(true, configs.processBarIcon->node().Children());
    bubbleCoinUpEffectPool.emplace(configs.bubbleCoinUpEffectFather->Children());
}

void UIManager::ShowGrowGlowEffect(Vec2 position, Color color) {
    PlayGlow(*growGlowParticlePool, ShowAt(*growGlowParticlePool, position), color);
}

void UIManager::PlayBoostPressEffect(Ref<Node> button) {
    Utilities::PressEffect(button, true, 80, 0.05f);
    ShowGrowGlowEffect(button->Position(), configs.boostPressedGrowGlowColor);
}

void UIManager::ShowTopbarCoinEffect(bool force) {
    // Unforced calls are dropped while goalIconShrink is set; a coin that lands forces its pulse.
    if (!force && goalIconShrink) return;
    const Ref<Node> icon = configs.processBarIcon->node();
    const float seconds = configs.bubbleTextCoinUpEffect_FinalCoinScaleTime;
    // Both steps aim at sizes derived from topbarCoinOriginScale, not from the current one. With a
    // multiplier of 1.2 the icon grows to 1.2 times that scale and returns to it, so overlapping
    // pulses do not add up.
    Tween::Scale(icon, topbarCoinOriginScale * configs.bubbleTextCoinUpEffect_FinalCoinScaleMulti, seconds)
        .OnComplete(
            Bind([this, icon, seconds] { goalIconShrink = Tween::Scale(icon, topbarCoinOriginScale, seconds); }));
    PlayGlow(*topbarParticlePool, topbarParticlePool->Pick(), currentCoinTopbarGrowGlowColor);
}

void UIManager::ShowBubbleCoinUpEffect(bool delayed, Vec2 bubbleWorldPosition, bool playSound) {
    if (!delayed) return FlyCoinUp(bubbleWorldPosition, playSound);
    // A delayed coin lands after 0.25 + 0.5 = 0.75 seconds.
    Tween::Delay(kServeFlightSeconds, Bind([=, this] { FlyCoinUp(bubbleWorldPosition, playSound); }));
}

void UIManager::ShowBubbleCoinUpAndDownEffect(Vec2 bubbleWorldPosition, bool playCoinUp) {
    if (playCoinUp) ShowBubbleCoinUpEffect(true, bubbleWorldPosition, false);
}

void UIManager::FlyCoinUp(Vec2 from, bool playSound) {
    const Ref<Node> coin = ShowAt(*bubbleCoinUpEffectPool, from);
    // With no coin to be had, the flight, the pulse at its end and the sound are all left out.
    if (!coin) return;
    Tween::Move(coin, TopbarIconWorldPosition(), TimeCoinFlyUpFromBubbleToHUD).OnComplete(Bind([this, coin] {
        ShowTopbarCoinEffect(true);
        PutAway(*bubbleCoinUpEffectPool, coin);
    }));
    // Sounds at take-off, not on arrival.
    if (playSound) APIManager::Instance()->PlaySound(TypeAudio::Coin_Topbar, true);
}

void UIManager::ShowLolliopGroceriesEffect(bool isLollipop, Vec2 bubbleWorldPosition, Ref<OrderFoodPanel> foodPanel,
                                           Action oncomplete) {
    const Ref<Node> button = isLollipop ? configs.boostLollipopGo : configs.boostGroceriesGo;
    const Ref<Node> gift = ShowAt(*lollipopEffectPool, button->Position());
    gift->GetComponent<Image>()->sprite = isLollipop ? configs.lollipopSprite : configs.groceriesSprite;
    Tween::Move(gift, bubbleWorldPosition, configs.boostEffect_LollipopEffectFlyTime)
        .SetTag(TWEEN_TAG::GAMEPLAY)
        .OnComplete(Bind([=, this] {
            // The gift goes back first, so it is in the pool again by the time oncomplete runs.
            // foodPanel is tested only on landing, since it may have gone during the flight.
            // Groceries leave any further result to oncomplete.
            PutAway(*lollipopEffectPool, gift);
            if (isLollipop && foodPanel) RefillPatience(foodPanel);
            if (oncomplete) oncomplete();
        }));
}

void UIManager::ShowFlashFryEffect(Vec2 worldPosition) {
    const Ref<Node> burst = ShowAt(*flashFryEffectPool, worldPosition);
    // Given back when the animation ends, so no duration has to be kept in step with it.
    burst->GetComponent<Skeleton>()->Play("animation")->completed.Add(this, [this, burst](TrackEntry&) {
        PutAway(*flashFryEffectPool, burst);
    });
}

void UIManager::ShowUnlockEffect(Vec2 worldPosition) {
    // The seconds have to cover the whole effect, because PutAway hides it at once, unlike a glow.
    PutAwayAfter(2, *unlockEffectParticles, ShowAt(*unlockEffectParticles, worldPosition));
}

void UIManager::ShowBubbleCheckEffect(Vec2 worldPosition) {
    PutAwayAfter(3, *bubbleCheckIconEffectPool, ShowAt(*bubbleCheckIconEffectPool, worldPosition));
}

void UIManager::PlayEffectComboOnBubble(int index, Vec2 worldPosition) {
    // An index outside the known kinds is ignored, so -1, which stands for no combo, shows
    // nothing.
    if (index < 0 || index >= ItemComboEffect::kKinds) return;
    const Ref<Node> effect = bubbleComboEffectPool->Pick();
    // Init receives the position, which is why this effect does not go through ShowAt.
    effect->GetComponent<ItemComboEffect>()->Init(worldPosition, index);
    PutAwayAfter(BubbleComboEffectShowTime, *bubbleComboEffectPool, effect);
}

void UIManager::ShakeWholeTopbarEffect() {
    const Ref<Node> bar = configs.bgRootGo;
    supporter->SetBackgroundColor(true);
    // Only the first shake records the position. A later one may begin while the bar is displaced
    // and would take that place for its home; the kill and the reset below bring the bar back
    // first.
    if (!bgRootOriginPos) bgRootOriginPos = bar->Position();
    Tween::KillTarget(bar);
    bar->SetPosition(*bgRootOriginPos);
    const float distance = APIManager::IsLevelDebugMode() ? 7 : 0.2f;
    // Twelve legs of 0.07 seconds take 0.84 in all. The number must stay even: with PingPong an
    // odd one would leave the bar at the far end.
    Tween::MoveX(bar, bgRootOriginPos->x + distance, 0.07f).SetLoops(12, LoopType::PingPong).OnComplete(Bind([this] {
        supporter->SetBackgroundColor(false);
    }));
}

void UIManager::CleanUpEffects() {
    EndTextCounting();
    // A coin in flight is only hidden, not returned to its pool; that is left to the end of its
    // tween.
    for (const Ref<Node>& coin : configs.bubbleCoinUpEffectFather->Children()) coin->SetActive(false);
    lollipopEffectPool->ReturnAll();
    for (const Ref<Node>& gift : configs.boostEffectFather->Children()) {
        // One that still arrived would go back to its pool a second time.
        Tween::KillTarget(gift);
        gift->SetActive(false);
    }
}

Ref<Node> UIManager::GetActiveBubbleCoinEffect() {
    const bool anyBusy = bubbleCoinEffectPool && !bubbleCoinEffectPool->busy.empty();
    // With nothing busy, each call creates a new node, so a caller that needs the same one again
    // must keep it.
    return anyBusy ? bubbleCoinEffectPool->busy.front() : Node::Create("Coin Effect Obj");
}

void UIManager::SetBubbleCoinEffectConfig() {
    const auto* own = FindIf(configs.bubbleCoinDownEffectConfigs,
                             [](const auto& entry) { return entry.rest == GameplayManager::CurrentRestaurant; });
    // own is null for a restaurant without an entry, which then takes the default height.
    bubbleCoinEffectConfig_WorldY = (own ? *own : configs.bubbleCoinDownEffectConfigsDefault).worldY;
    for (const Ref<Node>& coins : configs.bubbleCoinEffectFather->Children()) {
        Utilities::SetPos_Y(coins, bubbleCoinEffectConfig_WorldY, false);
    }
}

// Coins that land on the counter are drawn with the restaurant, but must not be destroyed with it.
void UIManager::MoveCoinDownEffectFather(bool toRest) {
    const Ref<Node> father = configs.bubbleCoinEffectFather;
    if (!father) return;
    // Puts the container beside that of the rising coins, and so outside the restaurant's tree.
    if (!toRest) return father->SetParent(configs.bubbleCoinUpEffectFather->Parent(), true);

    const Ref<Node> counter = GameplayHierachyManager::Instance()->BackgroundItemFrontofCustomersTransfrom();
    if (!counter) return;
    father->SetParent(counter->Parent(), true);
    // One place after the counter among its siblings, so that the coins are drawn over it.
    father->SetSiblingIndex(counter->SiblingIndex() + 1);
    father->SetLocalScale(1);
}

}  // namespace Gameplay
