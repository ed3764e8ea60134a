/*
 * Offers small visual effects: coroutines that blink, turn, recolour, type or move something step
 * by step, and tweens that scale or fade it. The coroutines that drive a node or image test it
 * again between waits, because it may be destroyed meanwhile. RotateNewsEffect_CRT is built from
 * runs of RotateToZ_CRT, and the two Twinkle_CRT forms share Blink. Bad arguments are met
 * differently: some functions return quietly, one logs an error, and others throw.
 */
#include "foundation/utilities/animations.h"

#include "foundation/routines/mono_manager.h"
#include "foundation/utilities/console.h"
#include "foundation/utilities/formatting.h"

namespace Vostrel::Utilities {
namespace {

// Even steps hide and odd steps show, so `times` = 3 makes six steps and ends visible, after six
// intervals.
Routine Blink(Ref<Object> target, float interval, int times, Callback<bool> show) {
    if (interval <= 0) co_return;
    for (int i = 0; i < 2 * times && target; ++i) {
        show(i % 2 == 1);
        co_await WaitSeconds(interval);
    }
}

// Rounding can yield 360, which the remainder folds to 0, so 359.7 and 0 count as the same angle.
int WholeAngle(float degrees) {
    return RoundToInt(Angle360(degrees)) % 360;
}

}  // namespace

Routine Twinkle_CRT(Ref<Node> target, float interval, int times) {
    return Blink(target, interval, times, [target](bool shown) { target->SetActive(shown); });
}

Routine Twinkle_CRT(Ref<Image> target, float interval, int times) {
    return Blink(target, interval, times, [target](bool shown) { target->SetEnabled(shown); });
}

void PressEffect(Ref<Node> go, bool checkLeaning, int scalePercent, float time) {
    // The tween takes the node's present scale as its base, so `checkLeaning` keeps a second press
    // from starting out from a half-scaled node.
    if (time <= 0 || scalePercent <= 0 || !go || (checkLeaning && Tween::IsTweening(go))) return;
    Tween::Scale(go, go->LocalScale() * (scalePercent / 100.f), time).SetEase(Ease::Linear).SetPingPong();
}

Tween LeanPunch(Ref<Node> go, float multi, float time) {
    return Tween::Scale(go, go->LocalScale() * multi, time).SetEase(Ease::Spring).SetPingPong();
}

Tween LeanAlpla(Ref<Image> image, float from, float to, float time) {
    if (time <= 0 || !image) throw Error(CreateLogContent("LeanAlpla", "Param fail!", image, time));
    // A negative `from` stands for the image's present alpha, while 0 is a real starting value.
    return Tween::Value(from < 0 ? image->Alpha() : from, to, time, [image](float alpha) { SetAlpha(image, alpha); })
        .SetEase(Ease::Linear)
        .SetTarget(image);
}

Routine LerpColors_CRT(std::vector<Color> colors, float lerpStep, float stepTime, Callback<Color> callback) {
    if (colors.empty()) throw Error("Colors are null.");
    if (lerpStep <= 0 || lerpStep >= 1) {
        throw Error("lerpStep is invalid (must > 0 and < 1): " + Strings::ToString(lerpStep));
    }
    if (stepTime <= 0) throw Error("stepTime is <= 0: " + Strings::ToString(stepTime));
    if (!callback) throw Error("Callback is null.");

    // Has no end of its own, so whoever runs it must stop it. With `lerpStep` 0.25 a pair gives t
    // = 0, 0.25, 0.5 and 0.75; 1 is left out because the next pair opens with that same colour.
    // The last colour blends back into the first.
    for (size_t from = 0;; from = (from + 1) % colors.size()) {
        for (float t = 0; t < 1; t += lerpStep) {
            callback(Lerp(colors[from], colors[(from + 1) % colors.size()], t));
            co_await WaitSeconds(stepTime);
        }
    }
}

void ActiveAnimation(Ref<Node> go, bool active, Action onComplete, Vec2 activeScale, float time) {
    if (!go) return;
    if (!active) {
        // Only shrinks the node, which stays active at scale 0 unless `onComplete` changes that.
        Tween::Scale(go, 0.f, time).SetEase(Ease::Linear).OnComplete(onComplete);
        return;
    }
    // A zero on either axis asks for the node's present scale, which must be read before the next
    // line sets it to 0.
    if (activeScale.x == 0 || activeScale.y == 0) activeScale = go->LocalScale();
    go->SetLocalScale(0);
    go->SetActive(true);
    Tween::Scale(go, activeScale, time).SetEase(Ease::Spring).OnComplete(onComplete);
}

void ActiveAnimation2(Ref<Node> go, bool active, Action onComplete, float time) {
    if (!go) return;
    if (!active) {
        // Hiding starts from full size and takes a fixed 0.2 seconds; `time` counts only for
        // showing.
        go->SetLocalScale(1);
        Tween::Scale(go, 0.96f, 0.2f).OnComplete(onComplete);
        return;
    }
    go->SetLocalScale(0);
    go->SetActive(true);
    const Ref<CanvasGroup> group = go->GetOrAddComponent<CanvasGroup>();
    group->alpha = 0;
    Tween::Sequence()
        .SetTarget(go)
        .Append(Tween::FadeGroup(group, 1, time))
        .Append(Tween::Scale(go, 1.f, time))
        .OnComplete(onComplete);
}

Routine RotateToZ_CRT(Ref<Node> transform, int to, int step, Action done) {
    // Ends only when the rounded angle meets `to`, so the steps must land on it: from 0 in steps
    // of 4 a node reaches 20, but would circle past 21 for ever.
    while (transform && WholeAngle(transform->Rotation()) != WholeAngle(to)) {
        transform->SetLocalRotation(Angle360(transform->LocalRotation() + step));
        co_await NextFrame();
    }
    if (transform) done();
}

Routine RotateNewsEffect_CRT(Ref<Node> transform, int startAngle, int step, int dec, Action done) {
    // These divisions keep every target a multiple of `step`, so that a node starting on such a
    // multiple meets each one and RotateToZ_CRT can end.
    if (!transform || dec == 0 || step == 0 || startAngle % dec != 0 || dec % step != 0) {
        throw Error(CreateLogContent("invalid params", transform, startAngle, dec, step));
    }
    // With `startAngle` 20 and `dec` 10 the node swings to -20, 20, -10, 10 and at last 0, where
    // the loop breaks before a swing back.
    for (int angle = startAngle;; angle -= dec) {
        co_await MonoManager::RunCoroutine(RotateToZ_CRT(transform, -angle, -step, nullptr));
        if (angle < 1) break;
        co_await MonoManager::RunCoroutine(RotateToZ_CRT(transform, angle, step, nullptr));
    }
    if (transform) done();
}

Routine WriteText_CRT(std::string content, float stepTime, Callback<const std::string&> onUpdate) {
    if (!onUpdate) co_return;
    // Cut by code points, as cutting the bytes could split a character. "abc" is reported as "a",
    // "ab" and "abc"; an empty text reports nothing.
    const std::u32string characters = Strings::ToCodePoints(content);
    for (size_t length = 1; length <= characters.size(); ++length) {
        onUpdate(Strings::FromCodePoints(characters.substr(0, length)));
        co_await (stepTime > 0 ? WaitSeconds(stepTime) : NextFrame());
    }
}

Routine ArcWorldMove_CRT(Ref<Node> transform, Vec2 mid, Vec2 end, float speedScale, Action onFinish) {
    if (!transform || speedScale <= 0) {
        LogError(Format("ArcWorldMove_CRT: {} {}", LogItem(transform).text, Strings::ToString(speedScale)));
        co_return;
    }
    const Vec2 start = transform->Position();
    for (float progress = 0; progress < 1;) {
        // The node may have gone during the wait; the move then ends without `onFinish`.
        if (!transform) co_return;
        progress += Clock::DeltaTime() * speedScale;
        // Blending the two blends gives a quadratic Bezier curve, which `mid` pulls on: at 0.5 the
        // position is a quarter `start`, half `mid` and a quarter `end`. Progress grows by
        // `speedScale` per second, so 2 takes about half a second over any distance.
        transform->SetPosition(Lerp(Lerp(start, mid, progress), Lerp(mid, end, progress), progress));
        co_await NextFrame();
    }
    onFinish();
}

}  // namespace Vostrel::Utilities
