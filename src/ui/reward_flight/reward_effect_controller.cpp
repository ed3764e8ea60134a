/*
 * Loads the effect prefab, fills in its icon and amount, flies it along a sampled curve while it
 * changes size, and then reports back and destroys it. The long Create stores its bow and scales
 * in static fields before it hands over to the short one, so a later short call flies with
 * whatever was stored last.
 */
#include "ui/reward_flight/reward_effect_controller.h"

#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/reward_icon.h"

namespace {

constexpr float kFlightSeconds = 1;

// Samples a quadratic curve at five moments, for a path that passes through each sample. The span
// is unsigned, so a positive bow shifts the control point towards larger x and y whichever way the
// flight goes, and its floor of 0.1 keeps a little bow on an axis without distance. From (0, 0) to
// (4, 2) with a bow of (0.5, 1), the control point is (2, 2) and the middle sample (2, 1.5).
std::vector<Vec2> BowPoints(Vec2 start, Vec2 end, Vec2 bow) {
    const Vec2 span{std::max(std::abs(end.x - start.x), 0.1f), std::max(std::abs(end.y - start.y), 0.1f)};
    const Vec2 control = start + span * bow;
    std::vector<Vec2> points;
    for (const float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        points.push_back((1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end);
    }
    return points;
}

}  // namespace

COMPONENT_FIELDS(RewardEffectController, imgIcon, txtRewards, particleSystemRenderers);

void RewardEffectController::Create(const GameRewardItem& item, Action onEndAnimationCb, Vec2 start, Vec2 end, Vec2 bow,
                                    float startScale, float endScale) {
    deltaP1 = bow;
    scaleFrom = startScale;
    scaleTo = endScale;
    Create(item, onEndAnimationCb, start, end);
}

void RewardEffectController::Create(const GameRewardItem& item, Action onEndAnimationCb, Vec2 start, Vec2 end) {
    const auto effect = UIUtils::SafeGetComponent<RewardEffectController>(
        PopupManager::Instance()->LoadInResources("Prefabs/UI/Common/reward_effect"));
    if (!effect) return;
    effect->Init(item);
    effect->Fly(start, end, onEndAnimationCb);
}

void RewardEffectController::Init(const GameRewardItem& item) {
    ShowRewardIcon(imgIcon, GameUtils::GetGameRewardItemSpriteName(item));
    txtRewards->SetText(Format("{}{}", UIUtils::GetPrefixTextItem(item.type), item.quantity));
    txtRewards->SetActive(false);
    UIUtils::Reset(node());

    // A local copy, so the popups' shared order does not advance. From 10 with two emitters, the
    // canvas gets 11, the emitters 12 and 13, and the icon 14, on top.
    int order = PopupManager::popupOrderInLayer;
    GetComponent<Canvas>()->SetSorting(PopupManager::UI_LAYER, ++order);
    for (const Ref<Particles>& emitter : particleSystemRenderers) emitter->SetSorting(PopupManager::UI_LAYER, ++order);
    imgIcon->GetComponent<Canvas>()->SetSorting(PopupManager::UI_LAYER, ++order);
}

void RewardEffectController::Fly(Vec2 start, Vec2 end, Action onAnimationEnd) {
    // Read before it is overwritten below, so that both scales are shares of the size the node has
    // after Init.
    const Vec2 scale = node().LocalScale();
    node().SetPosition(start);
    node().SetLocalScale(scale * scaleFrom);
    Tween::Scale(node(), scale * scaleTo, kFlightSeconds);
    Tween::Path(node(), BowPoints(start, end, deltaP1), kFlightSeconds, PathType::CatmullRom)
        .OnComplete(Bind([this, onAnimationEnd] {
            onAnimationEnd();
            Destroy(node(), 0.2f);
        }));
}
