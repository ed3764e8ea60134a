#pragma once

#include "foundation/skeletons/spine_controller.h"
#include "kitchen/collection/image_collection.h"
#include "kitchen/definition/kitchen_types.h"

namespace Gameplay {

class HeatTimer;
class HierachyItem;

// What a rule does to the position that set it off. Only the first that is set happens.
struct OwnerChange {
    bool hide = false;
    PlaySpine play;
    int pauseAtPercent = -1;
};

// One position of a kitchen item, such as one slot of a grill. Its state is the name of its animation, or of the set of
// pieces that it shows.
class HierachyItemPart : public Object {
public:
    using TimescaleTable = Vostrel::SpineController::TimescaleTable;

    // A second press within so many real seconds is a double tap.
    static constexpr float kDoubleTapSeconds = 0.5f;

    HierachyItemPart(Ref<Node> go, HierachyItem& item, int siblingIndex, bool notSetToSetupPoseWhenPlayAnim);

    HierachyItem& Item() const;
    const std::string& Name() const;
    int UpgradeIndex() const;
    std::string TapSound() const;
    Ref<Node> Transform() const { return go_s; }
    Ref<Node> Parent() const { return go_s->Parent(); }
    // Empty for a part that takes no taps.
    Ref<Node> TouchArea() const;
    Vec3 ServeStartWorldPosition() const;
    bool IsActive() const { return go_s->IsActiveSelf(); }
    // Empty for a plain picture.
    std::string State() const;

    bool IsSpine() const { return animation.Get() != nullptr; }
    // These throw for a part without a skeleton.
    Vostrel::SpineController& Spine() const { return *animation; }
    std::string AnimationName() const { return animation->Current(); }
    float SpinePercent() const { return animation->CurrentAnimationPercent(); }
    bool IsAnimationComplete() const { return animation->IsComplete(); }
    std::shared_ptr<TimescaleTable> CurrentTimescaleOnStartData() const { return animation->TimescaleOnStartData(); }
    std::shared_ptr<TimescaleTable> DefaultTimescaleDurations() const {
        return animation->GetDefaultTimescaleDurations();
    }
    float SpineSkeletonTimeScale() const;
    void SetSpineSkeletonTimeScale(float timeScale);
    std::string SpineInfo() const;

    bool IsParamNullOrStateEquals(const std::string& name, bool isCompleted = false) const;
    bool IsParamNullOrStateEquals(const SpineState& state) const;
    bool IsParamNullOrStateEquals(const std::vector<SpineState>& states) const;
    bool IsParamNegativeOrUpgradeIndexEquals(int value) const { return value < 0 || value == UpgradeIndex(); }
    bool IsParamNegativeOrSpineSkeletonTimeScaleEquals(int value) const;

    // An animation restarts even when it is the current one. The result tells whether the state's name changed.
    bool SetState(const std::string& animationName, bool loop, bool clearTrack);
    bool SetState(const PlaySpine& play, bool clearTrack) { return SetState(play.name, play.loop, clearTrack); }
    void SetActive(bool active, bool withEvents);
    void Apply(const OwnerChange& change);

    void SetPoseAtPercent(int percent);
    void PauseAndSetPoseAtPercent(int percent);
    // Lets the pose be seen for a second, even while the level is paused.
    void UnPauseAndSetPoseAtPercentAndDelayToPause(int percent);
    void ResumeSpine();
    void SetTimescaleOnStartData(std::shared_ptr<TimescaleTable> table, bool instant);
    void SetAnimationEndData(std::shared_ptr<Vostrel::SpineController::EndTimeTable> table);
    void SetSpineAlpha(float alpha) { animation->SetAlpha(alpha); }

    void AddClickEvents(bool click, bool doubleClick, bool pointerDown, bool doubleClickHasDelay);
    void RegisterEvents();
    void GenerateImageColllection(const std::vector<CollectionItemPieceInfo>& pieces,
                                  std::shared_ptr<const CollectionStates> states);
    void UpdateSprite(const Sprite& sprite);
    void ApplyTransform(const Vostrel::RectTransformData& rect);

    void PlayClickEffect();
    bool PlayLaunchEffect();
    void PlayEffectUnlockNew();

    // Burns after a short grace, unless the part changes first.
    void DelayBurnt(const std::string& burntAnimationName);
    void CancelLeanDelayBurnt() { leanDelayBurnt.Kill(); }

    const Ref<Node> go_s;
    const int SiblingIndex;
    std::optional<Gameplay::ImageCollection> ImageCollection;
    Ref<Gameplay::HeatTimer> HeatTimer;
    // On the local clock; in the far future until the part is first shown.
    int64_t AfterActiveOrChangeStateTick;

private:
    void SetupSkeleton(Ref<Skeleton> skeleton, bool notSetToSetupPoseWhenPlayAnim);
    void CheckInstantDoubleClick();
    Routine ScaleUp();

    const Ref<HierachyItem> item_s;
    Shared<Vostrel::SpineController> animation;
    std::optional<double> lastClickTick;
    // The scale that effects start from and return to.
    Vec2 restScale;
    Tween leanDelayBurnt;
    RoutineHandle scaleUp_CRT;
};

}  // namespace Gameplay
