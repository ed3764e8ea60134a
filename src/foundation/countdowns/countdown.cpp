/*
 * Counts from one whole number to another, a step per interval, in a routine on the runner
 * component. Running countdowns are listed in a shared vector and paused tags in a shared set, and
 * the calls for a whole tag work through both. Start and Stop each raise run_, which tells a
 * routine whether it still belongs to the current run.
 */
#include "foundation/countdowns/countdown.h"
#include "engine/core/fresh_start.h"

namespace {

std::vector<Ref<Countdown>> countdowns;
std::set<COUNTDOWN_TAG> pausingTags;
const FreshStart::Keep atLaunch{countdowns, pausingTags};

// A countdown that its owner let go of had no chance to unlist itself.
void UnlistEnded() {
    std::erase_if(countdowns,
                  [](const Ref<Countdown>& countdown) { return !countdown || !countdown->IsCountdowning(); });
}

std::vector<Ref<Countdown>> Tagged(COUNTDOWN_TAG tag) {
    // The sweep spares the filter null checks, and the result is a copy, so callers can stop or
    // retag countdowns while looping.
    UnlistEnded();
    return Filter(countdowns, [tag](const Ref<Countdown>& countdown) { return countdown->Tag() == tag; });
}

}  // namespace

Countdown::Countdown(Ref<Component> runner) : runner_(runner) {
    if (!runner) throw Error("Runner is null!");
}

void Countdown::Start(COUNTDOWN_TAG tag, int start, int end, int step, float interval, Callback<int> onUpdate,
                      Action onFinish) {
    if (const std::string refusal = RefusalOf(start, end, step, interval, static_cast<bool>(onUpdate));
        !refusal.empty()) {
        Log::Error(refusal);
        return;
    }
    const Shared<Countdown> keep = this;
    SetStartValue(start);
    SetTag(tag);
    stopwatch_.Reset();
    // Swept before adding, because this countdown is not counting yet and would be dropped.
    UnlistEnded();
    countdowns.emplace_back(this);

    const int run = ++run_;
    counting_ = true;
    const RoutineHandle routine = runner_->StartRoutine(Run_CRT(run, end, step, interval, onUpdate, onFinish));
    if (run == run_) {
        routine_ = routine;
    } else {
        // A callback stopped or restarted the countdown before StartRoutine returned, so this
        // handle must not replace the newer routine_.
        routine.Stop();
    }
}

std::string Countdown::RefusalOf(int start, int end, int step, float interval, bool hasUpdate) const {
    if (IsCountdowning()) {
        return "You must stop previous coutdown to start the new one! " + (runner_ ? runner_->Name() : "");
    }
    if (step == 0) return "Params invalids - Step zero";
    const std::string range = Format("{} {} {}", start, end, step);
    // Step zero is refused above, before this division. The count must land on end: 10 to 0 by -5
    // passes, while by -3 it leaves 1 and is refused. The 64 bits keep the subtraction from
    // overflowing.
    if ((std::int64_t{start} - end) % step != 0) return "Params invalids - Not % " + range;
    if (step < 0 && start <= end) return "Params invalids - Overload smaller " + range;
    if (step > 0 && start >= end) return "Params invalids - Overload bigger " + range;
    if (!hasUpdate) return "Params invalids - Update null";
    if (interval <= 0) return Format("Params invalids - Interval {}", interval);
    if (!runner_) return "Params invalids - Null";
    return {};
}

Routine Countdown::Run_CRT(int run, int end, int step, float interval, Callback<int> onUpdate, Action onFinish) {
    const Shared<Countdown> keep = this;
    while (step > 0 ? Current < end : Current > end) {
        if (paused_) {
            co_await NextFrame();
            continue;
        }
        onUpdate(Current);
        co_await WaitSeconds(interval);
        // Worked out from the stopwatch, which halts during pauses, so uneven waits do not add up:
        // from 10 by -1 at 1 s, both 2.98 s and 3.02 s give 7. A long frame skips values.
        Current =
            startValue_ + step * static_cast<int>(std::nearbyint(static_cast<float>(stopwatch_.Seconds()) / interval));
    }
    while (paused_) co_await NextFrame();
    onUpdate(end);
    onFinish();
    // Skipped if a callback already stopped this run, or Stop would end one started since.
    if (run == run_) Stop();
}

void Countdown::Stop() {
    // Stopping the routine can release its own handle; this one keeps the object alive until
    // UnlistEnded returns.
    const Shared<Countdown> keep = this;
    ++run_;
    counting_ = false;
    std::exchange(routine_, nullptr).Stop();
    UnlistEnded();
}

void Countdown::SetPaused(bool paused) {
    paused_ = paused;
    stopwatch_.SetRunning(!paused);
}

void Countdown::SetTag(COUNTDOWN_TAG tag) {
    tag_ = tag;
    // Takes on the state of the new tag, even if the countdown was paused or resumed on its own
    // before.
    SetPaused(pausingTags.contains(tag));
}

void Countdown::SetStartValue(int value) {
    Current = startValue_ = value;
}

void Countdown::PauseAll(COUNTDOWN_TAG tag) {
    // Kept in the set, so countdowns started later with this tag begin paused.
    pausingTags.insert(tag);
    for (const Ref<Countdown>& countdown : Tagged(tag)) countdown->Pause();
}

void Countdown::ResumeAll(COUNTDOWN_TAG tag) {
    pausingTags.erase(tag);
    for (const Ref<Countdown>& countdown : Tagged(tag)) countdown->Resume();
}

void Countdown::AddPausingTag(COUNTDOWN_TAG pauseTag, bool add, COUNTDOWN_TAG recoverTagWhenRemovePausingTag) {
    if (add == pausingTags.contains(pauseTag)) return;
    if (add) {
        PauseAll(pauseTag);
        return;
    }
    // Must precede SetTag, which reads the set: countdowns that keep the tag resume, and moved
    // ones pause if their new tag is paused.
    pausingTags.erase(pauseTag);
    const bool stays = recoverTagWhenRemovePausingTag == COUNTDOWN_TAG::NONE;
    for (const Ref<Countdown>& countdown : Tagged(pauseTag)) {
        countdown->SetTag(stays ? pauseTag : recoverTagWhenRemovePausingTag);
    }
}

void Countdown::StopAll(COUNTDOWN_TAG tag) {
    pausingTags.clear();
    // COUNTDOWN_TAG_COUNT stands for all countdowns. Either way this is a copy, because each Stop
    // sweeps the shared list.
    const std::vector<Ref<Countdown>> stopping = tag == COUNTDOWN_TAG::COUNTDOWN_TAG_COUNT ? countdowns : Tagged(tag);
    for (const Ref<Countdown>& countdown : stopping) {
        if (countdown) countdown->Stop();
    }
}

void Countdown::Remove(Ref<Countdown> countdown) {
    if (countdown && countdown->IsCountdowning()) Log::Error("Please stop the countdown before removing it!");
    UnlistEnded();
}
