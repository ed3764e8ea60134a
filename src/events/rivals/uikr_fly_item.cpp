/*
 * Flies a race's icon from a start node to its map button and reports back once it lands.
 * UIKRFlyItem::Fly spawns the flier, requests its picture and hands the motion to KRFlyItem, whose
 * tween sequence calls back at its end. That callback runs the caller's onFinish, zooms the
 * button's icon and hides the popup.
 */
#include "events/rivals/uikr_fly_item.h"

#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/kr_button.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(UIKRFlyItem, startPosObj, krFlyItemPrefab);
COMPONENT_FIELDS(KRFlyItem, imgTarget);

void UIKRFlyItem::Fly(Ref<KRButton> krButton, const Action& onFinish) {
    // With no button or prefab nothing can fly, but onFinish still runs, so a caller waiting on it
    // goes on.
    if (!krButton || !krFlyItemPrefab) {
        if (onFinish) onFinish();
        return OnHide();
    }
    const Ref<Node> flier = Instantiate(krFlyItemPrefab, root ? root : Ref<Node>(&node()));
    UIUtils::Reset(flier);
    flier->SetActive(true);
    const Ref<KRFlyItem> item = flier->GetComponent<KRFlyItem>();
    const Ref<Image> icon = item ? item->imgTarget : nullptr;
    KitchenRival::EventManager::LoadIconEvent(krButton->eventType, "", [icon](Sprite sprite) {
        if (icon) icon->sprite = sprite;
    });
    krButton->OnAnimIdle();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Tik_Tok);
    const Ref<UIKRFlyItem> self = this;
    if (!item) {
        if (onFinish) onFinish();
        return OnHide();
    }
    // The delayed call holds the button and not the popup, so the button's animation resumes even
    // though OnHide has run by then.
    item->PlayAnimationCollect(startPosObj->Position(), krButton->GetTargetPos(), [self, krButton, onFinish] {
        UIUtils::DelayCall(1, [krButton] {
            if (krButton) krButton->ResumeAnimBtn();
        });
        if (onFinish) onFinish();
        if (krButton) krButton->ZoomIcon();
        if (self) self->OnHide();
    });
}

void KRFlyItem::PlayAnimationCollect(Vec2 startPos, Vec2 endPos, const Action& onFinished) {
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Fly_Item);
    node().SetPosition(startPos);
    node().SetLocalScale(0.7f);
    const Ref<Node> self = &node();
    // The pop takes 0.45 s, the hold 0.5 s, the joined move and shrink 1 s and the rest 0.2 s, so
    // onFinished comes after about 2.15 s.
    Tween::Sequence()
        .Append(Tween::Scale(self, 1.2f, 0.15f))
        .Append(Tween::Scale(self, 0.9f, 0.15f))
        .Append(Tween::Scale(self, 1.0f, 0.15f))
        .AppendInterval(0.5f)
        .Append(Tween::Scale(self, 0.63f, 1))
        .Join(Tween::Move(self, endPos, 1))
        .AppendInterval(0.2f)
        .AppendCallback([onFinished] {
            if (onFinished) onFinished();
        })
        .SetRealTime()
        .SetTarget(this);
}

// Sets no start position, so the caller places the node first. The flight takes 2 s here, which
// brings onFinished at about 3.15 s.
void KRFlyItem::PlayAnimationCollect(const std::vector<Vec2>& paths, const Action& onFinished) {
    node().SetLocalScale(0.5f);
    const Ref<Node> self = &node();
    Tween::Sequence()
        .Append(Tween::Scale(self, 1.2f, 0.15f))
        .Append(Tween::Scale(self, 0.9f, 0.15f))
        .Append(Tween::Scale(self, 1.0f, 0.15f))
        .AppendInterval(0.5f)
        .Append(Tween::Scale(self, 0.55f, 2))
        .Join(Tween::Path(self, paths, 2, PathType::CubicBezier))
        .AppendInterval(0.2f)
        .AppendCallback([onFinished] {
            if (onFinished) onFinished();
        })
        .SetRealTime()
        .SetTarget(this);
}
