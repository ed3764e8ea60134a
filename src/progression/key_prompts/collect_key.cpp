/*
 * Plays a won key's flight as a chain of callbacks: a short pulse in place, a curved move to the
 * target, then a landing that calls the caller back and removes the node.
 */
#include "progression/key_prompts/collect_key.h"

#include "foundation/utilities/animations.h"
#include "ui/audio/audio_manager.h"

COMPONENT_FIELDS(CollectKey, iconKey, flare);

void CollectKey::StartEffect(Ref<Node> endPoint, Action onFinish) {
    Tween::Sequence()
        .Append(Tween::Scale(iconKey, 1.2f, 0.08f))
        .Append(Tween::Scale(iconKey, 0.9f, 0.18f))
        .Append(Tween::Scale(iconKey, 1, 0.08f))
        .AppendInterval(0.1f)
        .SetTarget(iconKey)
        .OnComplete(Bind([=, this] { MoveCurve(endPoint->Position(), onFinish); }));
}

void CollectKey::MoveCurve(Vec2 end, Action onFinish) {
    const Vec2 start = iconKey->Position();
    const Vec2 middle{start.x - 1, (end.y - start.y) * 0.5f};
    StartRoutine(Vostrel::Utilities::ArcWorldMove_CRT(iconKey, middle, end, 2, [=, this] { Land(onFinish); }));
}

void CollectKey::Land(const Action& onFinish) {
    flare->SetPosition(iconKey->Position());
    flare->SetActive(true);
    Tween::Sequence().Append(Tween::Scale(iconKey, 1.2f, 0.1f)).Append(Tween::Scale(iconKey, 0, 0.1f));
    onFinish();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Coin_Topbar);
    // The half second outlasts the key's last pulse and shrink, which take 0.1 seconds each.
    Destroy(node(), 0.5f);
}
