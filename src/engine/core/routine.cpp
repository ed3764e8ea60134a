/*
 * Runs coroutines in step with the game's frames. Start lists a run and resumes it at once, up to
 * its first wait; a Wait then tells the current run which coroutine to resume and when. The three
 * Resume functions of Routines each go through the list for one phase, resume what is due and drop
 * the runs that have ended. A routine awaited inside another belongs to the same run and passes
 * control back to its caller when it finishes.
 */
#include "engine/core/routine.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log.h"

namespace engine {

// One started routine, together with the routines that it is waiting inside.
class RoutineRun : public Object {
public:
    // `routine_` is declared before `waiting_`, so the handle is read from the member after the
    // move into it.
    RoutineRun(const Object* owner, Routine routine)
        : owner_(owner), routine_(std::move(routine)), waiting_(routine_.coroutine_) {}

    // The run being resumed now, which is where a Wait records itself.
    static RoutineRun* current;

    void Suspend(std::coroutine_handle<> waiting, Wait wait) {
        waiting_ = waiting;
        // Must be set before the call to Now, which picks its clock by it.
        wait_ = wait.kind;
        frame_ = Clock::FrameCount();
        dueTime_ = Now() + wait.seconds;
    }

    bool IsDue(Wait::Kind phase) const {
        // These waits have no due time: the next round of their phase resumes them.
        if (phase != Wait::Kind::Frame) return wait_ == phase;
        if (wait_ == Wait::Kind::EndOfFrame || wait_ == Wait::Kind::FixedStep) return false;
        // Without the tolerance, rounding would make a wait of exactly N frames last N + 1.
        constexpr double kTolerance = 1e-6;
        // A wait never ends in the frame it began in, even one of zero seconds.
        return frame_ != Clock::FrameCount() && (wait_ == Wait::Kind::Frame || Now() + kTolerance >= dueTime_);
    }

    bool HasLostOwner() const { return owner_ && !owner_->IsAlive(); }

    void Resume() {
        // A routine can start another while it runs, so the outer run is put back afterwards.
        RoutineRun* const outer = std::exchange(current, this);
        resuming_ = true;
        waiting_.resume();
        resuming_ = false;
        current = outer;
        const bool done = routine_.coroutine_.done();
        // Rethrows, inside Guarded, the exception that the outermost routine ended with.
        if (done) Guarded("routine", [&] { routine_.await_resume(); });
        if (done || !IsAlive()) Stop();
    }

    void Stop() {
        EndLife();
        // A routine that stops its own run is still executing in the frame that this would
        // destroy. It is only marked dead here, and Resume calls Stop again once control is back.
        if (!resuming_) routine_ = {};
    }

private:
    double Now() const { return wait_ == Wait::Kind::RealSeconds ? Clock::UnscaledTime() : Clock::Time(); }

    // Keeps the owner's memory, so that its life can still be checked after it has ended.
    Shared<const Object> owner_;
    Routine routine_;
    std::coroutine_handle<> waiting_;
    Wait::Kind wait_ = Wait::Kind::Frame;
    int frame_ = 0;
    double dueTime_ = 0;
    bool resuming_ = false;
};

RoutineRun* RoutineRun::current = nullptr;

namespace {

std::vector<Shared<RoutineRun>>& Runs() {
    static auto& runs = *new std::vector<Shared<RoutineRun>>;
    return runs;
}

// Routines without an owner, or whose owner a fresh start left behind, end with it.
const FreshStart::Hook stopAll(
    [] {
        // The list is emptied first, since destroying a coroutine runs the destructors of its
        // locals, which may start routines and so add to it.
        for (const Shared<RoutineRun>& run : std::exchange(Runs(), {})) run->Stop();
    },
    FreshStart::Phase::Engine);

void ResumeDue(Wait::Kind phase) {
    // Routines started on the way wait for the next round.
    for (const Shared<RoutineRun>& run : std::vector(Runs())) {
        if (run->HasLostOwner()) run->Stop();
        if (run->IsAlive() && run->IsDue(phase)) run->Resume();
    }
    // Ended runs are released with `all`, apart from the shared list. This may free an owner,
    // whose destructor can then start routines without disturbing the loop.
    std::vector<Shared<RoutineRun>> all = std::exchange(Runs(), {});
    for (const Shared<RoutineRun>& run : all) {
        if (run->IsAlive()) Runs().push_back(run);
    }
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.coroutine_ = Coroutine::from_promise(*this);
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    exception = std::current_exception();
}

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Coroutine finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // With no caller, control returns to RoutineRun::Resume.
    return caller ? caller : std::noop_coroutine();
}

Routine::Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine is destroyed with `previous`, after the new one is in place.
    Routine previous(std::move(other));
    std::swap(coroutine_, previous.coroutine_);
    return *this;
}

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    // Starts the awaited routine right away; the caller goes on when it finishes.
    coroutine_.promise().caller = caller;
    return coroutine_;
}

void Routine::await_resume() const {
    // Carries a failure into the awaiting routine, as if thrown at its co_await.
    if (coroutine_ && coroutine_.promise().exception) std::rethrow_exception(coroutine_.promise().exception);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    RoutineRun::current->Suspend(waiting, *this);
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

void RoutineHandle::Stop() const {
    if (const Shared<RoutineRun> run = run_.Get()) run->Stop();
}

Routine RoutineHandle::operator co_await() const {
    // The handle is copied, since the condition may outlive this one.
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

namespace Routines {

RoutineHandle Start(const Object* owner, Routine routine) {
    if (routine.await_ready()) return nullptr;
    const Shared<RoutineRun> run = Make<RoutineRun>(owner, std::move(routine));
    // Listed before it first runs; if it ends at once, the next round drops it.
    Runs().push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void ResumeFixedStep() {
    ResumeDue(Wait::Kind::FixedStep);
}
void ResumeFrame() {
    ResumeDue(Wait::Kind::Frame);
}
void ResumeEndOfFrame() {
    ResumeDue(Wait::Kind::EndOfFrame);
}

}  // namespace Routines
}  // namespace engine
