#pragma once

#include "foundation/skeletons/spine_timescale_duration.h"

namespace Vostrel {

ENUM(SPINE_TAG, GAMEPLAY, NONE);

// The game's handle on one skeleton. Controllers pause by tag, so that a level can freeze its kitchen in one call.
//
//     Shared<SpineController> chef = Make<SpineController>(skeleton, SPINE_TAG::GAMEPLAY);
//     chef->PlayWithCompleteAction("cook", Bind([this] { Serve(); }));
class SpineController : public Object {
public:
    // Both by animation name. They are shared with their owner, who may go on changing them.
    using TimescaleTable = std::map<std::string, SpineTimescaleDuration>;
    using EndTimeTable = std::map<std::string, float>;

    // Throws without a skeleton.
    explicit SpineController(Ref<Skeleton> skeleton, SPINE_TAG tag = SPINE_TAG::NONE);

    static void PauseAll(SPINE_TAG tag);
    static void ResumeAll(SPINE_TAG tag);
    // A controller stays in its group until it is removed or its skeleton is gone, even when its owner lets go of it.
    static void Remove(Ref<SpineController> controller);
    void Remove() { Remove(this); }
    bool HasTag(SPINE_TAG tag) const { return tag_ == tag; }
    void Pause(bool pause = true) { skeleton_s->freeze = pause; }
    void Resume() { Pause(false); }
    bool IsPausing() const { return skeleton_s->freeze; }

    // These leave the current animation alone unless asked to reset it, and then never call `onComplete`. The results
    // tell whether the name changed. An unknown name throws.
    bool Play(const std::string& name, bool resetIfCurrent = false);
    bool PlayLoop(const std::string& name, bool resetIfCurrent = false);
    void PlayWithCompleteAction(const std::string& name, Action onComplete, bool resetIfCurrent = false);
    void PlayLoopWithCompleteAction(const std::string& name, Action onComplete, bool resetIfCurrent = false);
    void Add(const std::string& name) { Queue(name, false); }
    void AddLoop(const std::string& name) { Queue(name, true); }
    void ClearTrack();

    void AddStartAction(const Callback<TrackEntry&>& action);
    void AddCompleteAction(const Callback<TrackEntry&>& action);
    void AddCompleteActionCurrentTrack(const Callback<TrackEntry&>& action);

    Ref<Node> Go() const { return skeleton_s ? Ref<Node>(skeleton_s->node()) : nullptr; }
    Shared<TrackEntry> CurrentTrack() const { return skeleton_s ? skeleton_s->Current() : nullptr; }
    // Empty when there is none.
    std::string Current() const;
    std::string Next() const;
    bool IsComplete() const;
    // These three give -1 without an entry.
    float CurrentTimescale() const;
    float RemainingPlayingTimeOfCurrentAnimation() const;
    float CurrentAnimationPercent() const;
    void SetPoseAtPercent(float percent);
    void SetToFirstFrameAndTrackTimeScaleZero(bool set);

    const std::vector<Animation>& Animations() const;
    bool NameIsNotExist(const std::string& name) const { return !skeleton_s->HasAnimation(name); }
    // By the speed table, if there is one.
    float Duration(const std::string& name) const;
    float SkeletonTimescale() const { return skeleton_s->timeScale; }
    void SetSkeletonTimescale(float timescale) { skeleton_s->timeScale = timescale; }

    // Every animation at its own speed.
    std::shared_ptr<TimescaleTable> GetDefaultTimescaleDurations() const;
    // The speeds that animations start with.
    const std::shared_ptr<TimescaleTable>& TimescaleOnStartData() const { return spineTimescaleDurations_; }
    void SetTimescaleOnStartData(std::shared_ptr<TimescaleTable> table);
    void UpdateTimescaleInstant();
    // When each animation counts as complete; those that it lacks are added with their length.
    void SetAnimationEndData(std::shared_ptr<EndTimeTable> table);

    void SetSetupPose() { skeleton_s->SetToSetupPose(); }
    void ChangeSkin(const std::string& skin);
    float Alpha() const { return skeleton_s->Alpha(); }
    void SetAlpha(float alpha);
    std::string LogInfo() const;

    const Ref<Skeleton> skeleton_s;
    // During a level, lets Play blend from the present pose.
    bool NotSetToSetupPose = false;

private:
    static void SetPausedByTag(SPINE_TAG tag, bool pause);
    bool CanPlay(std::string_view refusal) const;
    void PlayThen(const std::string& name, bool loop, Action onComplete, bool resetIfCurrent);
    void Queue(const std::string& name, bool loop);
    void SetTimescaleFromData(TrackEntry& entry);
    void SetAnimatinoEndFromData(TrackEntry& entry);

    SPINE_TAG tag_;
    std::shared_ptr<TimescaleTable> spineTimescaleDurations_;
    std::shared_ptr<EndTimeTable> animationEndTimes_;
};

}  // namespace Vostrel
