#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/playhead.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/event.h"
#include "engine/render/graphic.h"

namespace engine {

/// One playing of an animation. Its fields may be set at any time, also by a start listener before it first advances.
class TrackEntry : public Object {
public:
    const Animation& GetAnimation() const { return *animation_; }
    const std::string& Name() const { return animation_->name; }
    float Duration() const { return animation_->duration; }
    /// Whether it has run through at least once.
    bool IsComplete() const { return trackTime >= animationEnd; }
    /// The entry queued behind this one.
    Shared<TrackEntry> Next() const { return next_; }

    bool loop = false;
    float timeScale = 1;
    /// Seconds into the animation. It counts on past the end, and through the loops.
    float trackTime = 0;
    /// Where it completes, and where a loop starts over; at first the animation's duration.
    float animationEnd = 0;
    /// Raised before the skeleton's own.
    Event<TrackEntry&> completed;

private:
    friend class Skeleton;

    float PoseTime() const;

    std::shared_ptr<const Animation> animation_;
    Shared<TrackEntry> next_;
    Playhead playhead_;
};

/// Sprites on joints, moved by one animation at a time; docs/animation.md has the format.
///
///     <Skeleton data="ui/chest" skin="normal" animation="idle" loop="true"/>
///
/// It can be told what to play at any time, but advances only while it is active, on game time. It needs no display.
/// Listeners may play this or any skeleton again. They are never nested: what a listener causes on this skeleton is
/// raised when the listeners of the present event have all run.
class Skeleton : public Graphic {
    COMPONENT(Skeleton, Graphic);

    // What `Initialize` starts from. Setting these changes nothing until then.
    std::string data;
    std::string skin;
    std::string animation;
    bool loop = true;

    /// Multiplies the entry's own speed. At 0 an entry that was moved to its end still completes.
    float timeScale = 1;
    /// While set, nothing advances and nothing completes.
    bool freeze = false;
    bool realTime = false;
    bool flipX = false;
    bool flipY = false;

    /// Raised inside `Play`, or when a queued entry takes over.
    Event<TrackEntry&> started;
    /// Once for a single run, and at the end of every loop.
    Event<TrackEntry&> completed;
    /// An animation's named event.
    Event<TrackEntry&, const std::string&> keyEvent;

    /// Loads `data`, puts on `skin` and plays `animation`; whatever needs it does this by itself. With `overwrite` it
    /// starts afresh, and drops the listeners of the three events above.
    void Initialize(bool overwrite = false);
    /// Starts afresh as another skeleton, in its own first skin and playing nothing.
    void SetData(std::string name);
    /// Null while `data` is empty.
    const SkeletonData* Data();
    bool HasAnimation(std::string_view name);

    /// Replaces the current entry and its queue, blending from the present pose. An unknown name throws.
    Shared<TrackEntry> Play(std::string_view name, bool looping = false);
    /// Plays when the last entry completes (a looping one: at the end of a loop), or now if there is none.
    Shared<TrackEntry> Queue(std::string_view name, bool looping = false);
    /// Drops the entries and keeps the pose. The next animation starts without blending.
    void ClearTrack();
    Shared<TrackEntry> Current();
    /// Empty without an entry.
    std::string CurrentName();

    /// Forgets whatever earlier animations left of their poses.
    void SetToSetupPose();
    /// An unknown name throws.
    void SetSkin(const std::string& name);
    /// Where a part's joint is now, in the node's own space. An unknown name throws.
    Affine PartTransform(std::string_view name);

    /// Lets time pass for this skeleton alone, as a frame does.
    void Advance(float seconds);
    /// The frame's step.
    static void StepAll(float scaledSeconds, float realSeconds);

    void Draw(Painter& painter) override;
    void OnTemplateLoaded() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Notice {
        enum class Kind { Start, Complete, Key };
        Kind kind;
        Shared<TrackEntry> entry;
        std::string eventName;
    };

    void Reset();
    Shared<TrackEntry> MakeEntry(std::string_view name, bool looping);
    void Begin(Shared<TrackEntry> entry);
    float AdvanceEntry(float seconds);
    void RaiseNotices();
    std::vector<Pose> PresentPose() const;
    std::vector<Affine> PlaceParts(const std::vector<Pose>& poses) const;
    void FindAttachments();

    std::shared_ptr<const SkeletonData> data_;
    std::string wornSkin_;
    std::vector<SkeletonData::Attachment> attachments_;
    Shared<TrackEntry> current_;
    // What the current entry blends from, or what shows without one.
    std::vector<Pose> earlierPose_;
    float mixTime_ = 0;
    std::vector<Notice> notices_;
    bool raising_ = false;
};

/// Keeps its node on the joint of a skeleton's part: <Node script="BoneFollower" skeleton="chef" bone="hand"/>
class BoneFollower : public Component {
    COMPONENT(BoneFollower, Component);

    Ref<Skeleton> skeleton;
    std::string bone;

protected:
    void LateUpdate() override;
};

}  // namespace engine
