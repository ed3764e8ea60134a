#pragma once

#include "engine/engine.h"
#include "foundation/time/stopwatch.h"

ENUM(COUNTDOWN_TAG, NONE, GAMEPLAY, RUSH_HOUR_BOOST, FOOD_BUBBLE_TUTORIAL_PAUSE, CLOCK_TUTORIAL_PAUSE, HAPPY_HOUR_PAUSE,
     COMBO_PAUSE, COUNTDOWN_TAG_COUNT);

// Counts from one whole number to another, a step each interval. Countdowns pause by tag, so that a level can freeze
// its clock and its order bars with one call while a booster runs on.
//
//     Shared<Countdown> clock = Make<Countdown>(this);
//     clock->Start(COUNTDOWN_TAG::GAMEPLAY, 90, 0, -1, 1, [this](int left) { Show(left); }, [this] { TimeUp(); });
//
// Reports are paced by game time, but the value is worked out from real running time, so slow frames lose no steps.
// A countdown whose runner is hidden or destroyed stops counting without finishing, yet counts as running until it
// is stopped.
class Countdown : public Object {
public:
    explicit Countdown(Ref<Component> runner);

    // Reports `start` before it returns, unless the tag is paused. Bad arguments are logged and start nothing.
    void Start(COUNTDOWN_TAG tag, int start, int end, int step, float interval, Callback<int> onUpdate,
               Action onFinish = nullptr);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    // Does not call `onFinish`.
    void Stop();
    bool IsCountdowning() const { return counting_; }

    COUNTDOWN_TAG Tag() const { return tag_; }
    // Pauses or resumes it to match its new tag.
    void SetTag(COUNTDOWN_TAG tag);

    // Together these go on counting from another value.
    void SetStartValue(int value);
    void ResetCurrent() { stopwatch_.Reset(); }

    static void PauseAll(COUNTDOWN_TAG tag);
    static void ResumeAll(COUNTDOWN_TAG tag);
    // Pauses a tag, or lifts its pause and moves its countdowns to the recover tag (NONE leaves them where they are).
    // Does nothing when the tag is already as asked.
    static void AddPausingTag(COUNTDOWN_TAG pauseTag, bool add,
                              COUNTDOWN_TAG recoverTagWhenRemovePausingTag = COUNTDOWN_TAG::NONE);
    // Stops one tag's countdowns, or all for COUNTDOWN_TAG_COUNT. Either way no tag stays paused.
    static void StopAll(COUNTDOWN_TAG tag);
    static void Remove(Ref<Countdown> countdown);

    int Current = 0;

private:
    std::string RefusalOf(int start, int end, int step, float interval, bool hasUpdate) const;
    Routine Run_CRT(int run, int end, int step, float interval, Callback<int> onUpdate, Action onFinish);
    void SetPaused(bool paused);

    Ref<Component> runner_;
    RoutineHandle routine_;
    COUNTDOWN_TAG tag_ = COUNTDOWN_TAG::COUNTDOWN_TAG_COUNT;
    Stopwatch stopwatch_;
    int startValue_ = 0;
    bool paused_ = false;
    // From a start to its stop or finish, whether or not the runner still drives it.
    bool counting_ = false;
    // Tells a run from the next, which one of its own callbacks may have started.
    int run_ = 0;
};
