#include "engine/anim/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// Stops listeners that keep queueing animations of no length from hanging the frame.
constexpr int kMostEntriesInStep = 100;

std::vector<Ref<Skeleton>>& Running() {
    static auto* skeletons = new std::vector<Ref<Skeleton>>();
    return *skeletons;
}

// The track time at which the entry next completes, or its present time when it has completed for good.
float NextEnd(const TrackEntry& entry) {
    const float end = entry.animationEnd;
    if (!entry.loop || end <= 0) return std::max(end, entry.trackTime);
    const float loops = std::floor(entry.trackTime / end) + 1;
    return loops * end > entry.trackTime ? loops * end : (loops + 1) * end;
}

}  // namespace

COMPONENT_FIELDS(Skeleton, data, skin, animation, loop, timeScale, freeze, realTime, flipX, flipY);

float TrackEntry::PoseTime() const {
    return loop && animationEnd > 0 ? std::fmod(trackTime, animationEnd) : std::min(trackTime, animationEnd);
}

void Skeleton::Initialize(bool overwrite) {
    if (overwrite) {
        Reset();
        started.Clear();
        completed.Clear();
        keyEvent.Clear();
    }
    if (data_ || data.empty()) return;

    data_ = SkeletonData::Load(data);
    wornSkin_ = data_->FirstSkin();
    if (!skin.empty()) SetSkin(skin);
    if (!animation.empty()) Play(animation, loop);
}

void Skeleton::SetData(std::string name) {
    Reset();
    data = std::move(name);
    skin.clear();
    animation.clear();
    Initialize();
}

const SkeletonData* Skeleton::Data() {
    Initialize();
    return data_.get();
}

bool Skeleton::HasAnimation(std::string_view name) {
    return Data() && data_->FindAnimation(name);
}

Shared<TrackEntry> Skeleton::Play(std::string_view name, bool looping) {
    const Shared<TrackEntry> entry = MakeEntry(name, looping);
    Begin(entry);
    return entry;
}

Shared<TrackEntry> Skeleton::Queue(std::string_view name, bool looping) {
    if (!Current()) return Play(name, looping);
    TrackEntry* last = current_;
    while (last->next_) last = last->next_;
    return last->next_ = MakeEntry(name, looping);
}

void Skeleton::ClearTrack() {
    if (!Current()) return;
    earlierPose_ = PresentPose();
    current_ = nullptr;
}

Shared<TrackEntry> Skeleton::Current() {
    Initialize();
    return current_;
}

std::string Skeleton::CurrentName() {
    return Current() ? current_->Name() : "";
}

void Skeleton::SetToSetupPose() {
    earlierPose_.clear();
}

void Skeleton::SetSkin(const std::string& name) {
    if (!Data() || !data_->HasSkin(name)) throw Error(Format("Skeleton \"{}\" has no skin \"{}\"", data, name));
    wornSkin_ = name;
    attachments_.clear();
}

void Skeleton::Advance(float seconds) {
    if (freeze || !Current()) return;
    const Shared<Skeleton> keep = this;
    // A skeleton that stands still would otherwise show the previous animation for good.
    if (timeScale == 0 || current_->timeScale == 0) earlierPose_.clear();

    float left = seconds * timeScale;
    for (int i = 0; i < kMostEntriesInStep && current_; ++i) {
        left = AdvanceEntry(left);
        if (left <= 0) break;
    }
}

void Skeleton::StepAll(float scaledSeconds, float realSeconds) {
    // Listeners show and hide skeletons, and may start an animation on one whose turn is still to come. That one waits
    // for the next frame like any other, so that timing does not depend on the order of this list.
    std::vector<std::pair<Ref<Skeleton>, Shared<TrackEntry>>> due;
    for (const Ref<Skeleton>& skeleton : Running()) {
        if (skeleton && skeleton->current_) due.emplace_back(skeleton, skeleton->current_);
    }
    for (const auto& [skeleton, entry] : due) {
        if (!skeleton || !skeleton->IsActiveAndEnabled() || skeleton->current_.Get() != entry.Get()) continue;
        skeleton->Advance(skeleton->realTime ? realSeconds : scaledSeconds);
    }
}

void Skeleton::OnTemplateLoaded() {
    // Data in a bundle that is not downloaded yet can only be checked when it is used.
    if (data.empty() || !SkeletonData::Exists(data)) return;
    const auto loaded = SkeletonData::Load(data);
    if (!skin.empty() && !loaded->HasSkin(skin)) throw Error(Format("Skeleton \"{}\" has no skin \"{}\"", data, skin));
    if (!animation.empty() && !loaded->FindAnimation(animation)) {
        throw Error(Format("Skeleton \"{}\" has no animation \"{}\"", data, animation));
    }
}

void Skeleton::OnEnable() {
    Running().push_back(this);
    Initialize();
}

void Skeleton::OnDisable() {
    std::erase_if(Running(), [this](const Ref<Skeleton>& other) { return other.Get() == this || !other; });
}

void Skeleton::OnDestroy() {
    // Listeners often hold the skeleton's owner, which holds the skeleton.
    current_ = nullptr;
    started.Clear();
    completed.Clear();
    keyEvent.Clear();
}

void Skeleton::Reset() {
    data_.reset();
    current_ = nullptr;
    attachments_.clear();
    earlierPose_.clear();
}

Shared<TrackEntry> Skeleton::MakeEntry(std::string_view name, bool looping) {
    if (!HasAnimation(name)) throw Error(Format("Skeleton \"{}\" has no animation \"{}\"", data, name));
    const Shared<TrackEntry> entry = Make<TrackEntry>();
    entry->animation_ = {data_, data_->FindAnimation(name)};
    entry->animationEnd = entry->Duration();
    entry->loop = looping;
    return entry;
}

void Skeleton::Begin(Shared<TrackEntry> entry) {
    // An entry that never advanced has not been seen, so there is nothing of it to blend from.
    if (!current_) {
        earlierPose_.clear();
    } else if (current_->trackTime > 0) {
        earlierPose_ = PresentPose();
    }
    mixTime_ = 0;
    current_ = entry;
    notices_.push_back({Notice::Kind::Start, entry, {}});
    RaiseNotices();
}

// Returns the seconds that are left over for a queued entry that took over.
float Skeleton::AdvanceEntry(float seconds) {
    const Shared<TrackEntry> entry = current_;
    const auto isCurrent = [&] { return current_.Get() == entry.Get(); };
    entry->playhead_.RewindTo(entry->trackTime);

    const float end = NextEnd(*entry);
    const float wanted = entry->trackTime + (seconds > 0 ? seconds * entry->timeScale : 0);
    const bool handsOver = entry->next_ && wanted >= end;
    entry->trackTime = handsOver || !std::isfinite(wanted) ? end : wanted;
    mixTime_ += seconds;

    // Once a listener has replaced the entry, the rest of its step never happened.
    const auto notify = [&](Notice::Kind kind, const std::string& eventName) {
        if (!isCurrent()) return;
        notices_.push_back({kind, entry, eventName});
        RaiseNotices();
    };
    entry->playhead_.MoveTo(
        entry->trackTime, entry->GetAnimation(), entry->animationEnd, entry->loop,
        [&](const std::string& name) { notify(Notice::Kind::Key, name); }, [&] { notify(Notice::Kind::Complete, ""); });

    if (!handsOver || !isCurrent()) return 0;
    Begin(entry->next_);
    return std::isfinite(wanted) && entry->timeScale > 0 ? (wanted - end) / entry->timeScale : 0;
}

void Skeleton::RaiseNotices() {
    if (raising_) return;
    const Shared<Skeleton> keep = this;
    raising_ = true;
    for (std::size_t i = 0; i < notices_.size(); ++i) {
        const Notice notice = notices_[i];
        switch (notice.kind) {
            case Notice::Kind::Start:
                started.Raise(*notice.entry);
                break;
            case Notice::Kind::Key:
                keyEvent.Raise(*notice.entry, notice.eventName);
                break;
            case Notice::Kind::Complete:
                notice.entry->completed.Raise(*notice.entry);
                completed.Raise(*notice.entry);
                break;
        }
    }
    notices_.clear();
    raising_ = false;
}

}  // namespace engine
