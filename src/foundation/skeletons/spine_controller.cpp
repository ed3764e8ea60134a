/*
 * Wraps one skeleton in a controller that starts animations, reports on the current track and
 * applies tables of time scales and end times. The constructor enters the controller in a shared
 * list, through which PauseAll and ResumeAll reach those with a matching tag. The Play methods
 * refuse when the skeleton has no data and compare the name with Current() to tell a change from a
 * repeat. The tables work through handlers on the skeleton's started event, so they act as a track
 * starts.
 */
#include "foundation/skeletons/spine_controller.h"

#include "engine/core/fresh_start.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/utilities/console.h"
#include "foundation/utilities/formatting.h"
#include "foundation/utilities/nodes.h"
#include "foundation/values/played_level.h"

namespace Vostrel {
namespace {

constexpr std::string_view kCannotPlay = "Cant play cus the go maybe not active in Hierachy! ";
constexpr std::string_view kCannotPlayWithAction = "Cant play cuz the go maybe not active in Hierachy! ";

// Held for as long as their skeletons live, so that a group pauses a skeleton whose owner let go of its controller.
// Never freed, so that nothing is released after the engine at exit.
std::vector<Shared<SpineController>>& SpineControllers() {
    static auto* controllers = new std::vector<Shared<SpineController>>();
    // A fresh start empties the list but keeps the vector, since the static pointer goes on being
    // used.
    static const FreshStart::Hook forget([] { controllers->clear(); });
    // Pruning happens on each access, so the controller of a destroyed skeleton is held until the
    // list is next used.
    std::erase_if(*controllers, [](const Shared<SpineController>& each) { return !each->skeleton_s; });
    return *controllers;
}

template <class Table>
const auto& RowOf(const Table& table, const std::string& animation) {
    const auto row = table.find(animation);
    // A missing row throws instead of falling back, so a table in use must cover each animation
    // that may start.
    if (row == table.end()) throw Error(Format("The table has no animation \"{}\"", animation));
    return row->second;
}

}  // namespace

SpineController::SpineController(Ref<Skeleton> skeleton, SPINE_TAG tag) : skeleton_s(skeleton), tag_(tag) {
    if (!skeleton) throw Error("SpineControllerSkeleton is null!");
    // The list shares ownership, so the controller stays alive after its creator lets go, until
    // its skeleton is gone or Remove is called.
    SpineControllers().emplace_back(this);
}

void SpineController::PauseAll(SPINE_TAG tag) {
    SetPausedByTag(tag, true);
}

void SpineController::ResumeAll(SPINE_TAG tag) {
    SetPausedByTag(tag, false);
}

void SpineController::SetPausedByTag(SPINE_TAG tag, bool pause) {
    for (const Shared<SpineController>& controller : SpineControllers()) {
        if (controller->HasTag(tag)) controller->Pause(pause);
    }
}

void SpineController::Remove(Ref<SpineController> controller) {
    RemoveFirst(SpineControllers(), controller.Get());
}

bool SpineController::CanPlay(std::string_view refusal) const {
    // The skeleton's data is the only test; the refusal text merely opens the log line.
    if (skeleton_s->Data()) return true;
    Log::Error(Format("{}{}", refusal, skeleton_s->Name()));
    return false;
}

bool SpineController::Play(const std::string& name, bool resetIfCurrent) {
    if (!CanPlay(kCannotPlay)) return false;
    // Compared before the track is cleared and replaced. The result says whether the name changed,
    // not whether anything played: restarting "idle" with resetIfCurrent plays it again and
    // returns false.
    const bool changed = name != Current();
    if (!changed && !resetIfCurrent) return false;
    if (NameIsNotExist(name)) throw Error(skeleton_s->Name() + " not found animation: " + name);
    // The old track and pose are kept only when NotSetToSetupPose is set and PlayedLevel::started
    // is true. Otherwise both are cleared, so that nothing of the last animation carries over.
    if (!NotSetToSetupPose || !PlayedLevel::started) {
        skeleton_s->ClearTrack();
        skeleton_s->SetToSetupPose();
    }
    skeleton_s->Play(name, false);
    return changed;
}

bool SpineController::PlayLoop(const std::string& name, bool resetIfCurrent) {
    if (!CanPlay(kCannotPlay)) return false;
    const bool changed = name != Current();
    // Unlike Play, this goes straight from the current pose, with no reset and no check of its own
    // that the name exists.
    if (changed || resetIfCurrent) skeleton_s->Play(name, true);
    return changed;
}

void SpineController::PlayWithCompleteAction(const std::string& name, Action onComplete, bool resetIfCurrent) {
    if (CanPlay(kCannotPlayWithAction)) PlayThen(name, false, std::move(onComplete), resetIfCurrent);
}

void SpineController::PlayLoopWithCompleteAction(const std::string& name, Action onComplete, bool resetIfCurrent) {
    if (CanPlay(kCannotPlay)) PlayThen(name, true, std::move(onComplete), resetIfCurrent);
}

void SpineController::PlayThen(const std::string& name, bool loop, Action onComplete, bool resetIfCurrent) {
    // Returning here drops onComplete, so the caller must not count on it for an animation that is
    // already current.
    if (name == Current() && !resetIfCurrent) return;
    // The action is attached to the entry that this call started, not to the skeleton, so later
    // animations do not raise it.
    skeleton_s->Play(name, loop)->completed.Add([onComplete](TrackEntry&) { onComplete(); });
}

void SpineController::Queue(const std::string& name, bool loop) {
    // If the next entry already has this name, only its loop flag changes, so asking twice does
    // not line it up twice. The empty check matters because Next() gives "" when nothing follows;
    // past it, both the current track and its successor are known to exist.
    if (!name.empty() && name == Next()) {
        CurrentTrack()->Next()->loop = loop;
    } else {
        skeleton_s->Queue(name, loop);
    }
}

void SpineController::ClearTrack() {
    if (!skeleton_s->Data()) return Log::Error("Cannot clear the track of " + skeleton_s->Name());
    skeleton_s->ClearTrack();
}

void SpineController::AddStartAction(const Callback<TrackEntry&>& action) {
    skeleton_s->started.Add(action);
}

void SpineController::AddCompleteAction(const Callback<TrackEntry&>& action) {
    skeleton_s->completed.Add(action);
}

void SpineController::AddCompleteActionCurrentTrack(const Callback<TrackEntry&>& action) {
    // Binds to the current entry alone; without one the action is dropped.
    if (const Shared<TrackEntry> track = CurrentTrack()) track->completed.Add(action);
}

std::string SpineController::Current() const {
    const Shared<TrackEntry> track = CurrentTrack();
    return track ? track->Name() : "";
}

std::string SpineController::Next() const {
    const Shared<TrackEntry> track = CurrentTrack();
    return track && track->Next() ? track->Next()->Name() : "";
}

bool SpineController::IsComplete() const {
    const Shared<TrackEntry> track = CurrentTrack();
    return track && track->IsComplete();
}

float SpineController::CurrentTimescale() const {
    const Shared<TrackEntry> track = CurrentTrack();
    return track ? track->timeScale : -1;
}

float SpineController::RemainingPlayingTimeOfCurrentAnimation() const {
    const Shared<TrackEntry> track = CurrentTrack();
    // An end of 2 and a track time of 0.5 give 1.5. Nothing is clamped, so a track time beyond the
    // end gives a negative number.
    return track && track->animationEnd != 0 ? track->animationEnd - track->trackTime : -1;
}

float SpineController::CurrentAnimationPercent() const {
    const Shared<TrackEntry> track = CurrentTrack();
    // A track time of 0.5 with an end of 2 gives 0.25, so the scale is 0 to 1 and not 0 to 100.
    // The zero test prevents a division by zero.
    return track && track->animationEnd != 0 ? track->trackTime / track->animationEnd : -1;
}

void SpineController::SetPoseAtPercent(float percent) {
    // The clamp keeps the time inside the animation: 1.5 with an end of 2 sets 2.
    if (const Shared<TrackEntry> track = CurrentTrack()) track->trackTime = track->animationEnd * Clamp01(percent);
}

void SpineController::SetToFirstFrameAndTrackTimeScaleZero(bool set) {
    const Shared<TrackEntry> track = CurrentTrack();
    if (!track) return;
    if (set) track->trackTime = 0;
    // Passing false sets the speed to 1, not to its former value; UpdateTimescaleInstant brings
    // back a scale from the table.
    track->timeScale = set ? 0 : 1;
}

const std::vector<Animation>& SpineController::Animations() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<Animation> none;
    const SkeletonData* data = skeleton_s->Data();
    return data ? data->Animations() : none;
}

float SpineController::Duration(const std::string& name) const {
    // While a timescale table is set, its row answers and the skeleton's data is not consulted.
    if (spineTimescaleDurations_) return RowOf(*spineTimescaleDurations_, name).Duration();
    if (NameIsNotExist(name)) throw Error(skeleton_s->Name() + " not found animation: " + name);
    return skeleton_s->Data()->FindAnimation(name)->duration;
}

std::shared_ptr<SpineController::TimescaleTable> SpineController::GetDefaultTimescaleDurations() const {
    if (!skeleton_s->Data()) {
        Utilities::LogError("Vostrel.SpineController", "GetDefaultTimescaleDurations", "the skeleton data is missing",
                            Utilities::RootNameGo(Go(), true));
        return nullptr;
    }
    const auto table = std::make_shared<TimescaleTable>();
    // Each row starts from the animation's own duration. The table is only returned; it takes
    // effect once given to SetTimescaleOnStartData.
    for (const Animation& animation : Animations()) table->emplace(animation.name, animation.duration);
    return table;
}

void SpineController::SetTimescaleOnStartData(std::shared_ptr<TimescaleTable> table) {
    // Read before the table is replaced, since an old table means that the handler is already
    // subscribed. Swapping one table for another thus keeps a single subscription, and null
    // removes it.
    const bool registered = spineTimescaleDurations_ != nullptr;
    spineTimescaleDurations_ = std::move(table);
    if (!spineTimescaleDurations_) {
        skeleton_s->started.Remove(this, &SpineController::SetTimescaleFromData);
    } else if (!registered) {
        skeleton_s->started.Add(this, &SpineController::SetTimescaleFromData);
    }
}

void SpineController::UpdateTimescaleInstant() {
    // The handler otherwise runs only when a track starts, so this is how a changed table reaches
    // the one already playing.
    if (const Shared<TrackEntry> track = CurrentTrack()) SetTimescaleFromData(*track);
}

void SpineController::SetTimescaleFromData(TrackEntry& entry) {
    if (!spineTimescaleDurations_) return;
    entry.timeScale = RowOf(*spineTimescaleDurations_, entry.Name()).Timescale();
    if (!DeveloperSeam::IsSwitchOn("log SpineController SetTimescaleFromData")) return;
    // The last figure divides by both scales: 6 seconds at a track scale of 2 and a skeleton scale
    // of 1.5 last 2 seconds.
    Utilities::LogPurple(
        "SetTimescaleFromData for anim: ", skeleton_s, entry.Name(), Format("CurrentTimescale: {}", CurrentTimescale()),
        Format("SkeletonTimescale {}", SkeletonTimescale()), Format("track.Animation.Duration  {}", entry.Duration()),
        Format("now duration:{}", entry.Duration() / CurrentTimescale() / SkeletonTimescale()));
}

void SpineController::SetAnimationEndData(std::shared_ptr<EndTimeTable> table) {
    const bool registered = animationEndTimes_ != nullptr;
    animationEndTimes_ = std::move(table);
    if (!animationEndTimes_) {
        if (!registered) Log::Warning("You have not register the event AnimationEndData yet!");
        skeleton_s->started.Remove(this, &SpineController::SetAnimatinoEndFromData);
    } else if (registered) {
        Log::Warning("You're trying to register the event AnimationEndData twice!");
    } else {
        // emplace leaves existing rows alone and adds only the missing animations at full length:
        // a row of 1.5 for "win" stays 1.5. The rows go into the caller's own table, which is
        // shared and not copied.
        for (const Animation& animation : Animations()) animationEndTimes_->emplace(animation.name, animation.duration);
        skeleton_s->started.Add(this, &SpineController::SetAnimatinoEndFromData);
    }
}

void SpineController::SetAnimatinoEndFromData(TrackEntry& entry) {
    // The remaining time, the percentage and SetPoseAtPercent all measure against the end set
    // here.
    if (animationEndTimes_) entry.animationEnd = RowOf(*animationEndTimes_, entry.Name());
}

void SpineController::ChangeSkin(const std::string& skin) {
    if (!skeleton_s->Data()) return Log::Error("Cannot change the skin of " + skeleton_s->Name());
    skeleton_s->SetSkin(skin);
    // In Spine, slots can keep the old skin's attachments until the setup pose is applied.
    skeleton_s->SetToSetupPose();
}

void SpineController::SetAlpha(float alpha) {
    Utilities::SetAlpha(skeleton_s, alpha);
}

std::string SpineController::LogInfo() const {
    const Ref<Node> go = Go();
    // The reads are passed as lambdas so that they run only when the node exists; otherwise the
    // log shows "null".
    const auto about = [&](auto read) { return go ? LogItem(read()).text : "null"; };
    return Format(
        "go active self = {0}, anim = {1}, anim percent = {2}, alpla = {3}, freeze = {4}, completed = {5}, "
        "sibIdx = {6}, go = {7}, scale = {8}, pos = {9}",
        about([&] { return go->IsActiveSelf(); }), Current(), CurrentAnimationPercent(), about([&] { return Alpha(); }),
        about([&] { return IsPausing(); }), Strings::ToString(IsComplete()), about([&] { return go->SiblingIndex(); }),
        LogItem(go).text, about([&] { return go->LocalScale(); }), about([&] { return go->LocalPosition(); }));
}

}  // namespace Vostrel
