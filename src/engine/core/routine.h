#pragma once

#include <coroutine>
#include <exception>
#include <functional>

#include "engine/core/object.h"

namespace engine {

// A function that runs over several frames:
//     Routine Blink(Ref<Node> lamp) { while (true) { lamp->SetActive(!lamp->IsActiveSelf()); co_await WaitSeconds(1); }
//     }
// It does nothing until it is started (`Component::StartRoutine`) or awaited by another routine. Take parameters by
// value, and never make a capturing lambda a routine: references and captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };
    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> caller;
        std::exception_ptr exception;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !coroutine_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class RoutineRun;
    Coroutine coroutine_;
};

// What a routine waits for. It is a value: the same one can be awaited again, for its full time.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds };
    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
// Timed waits last at least one frame. WaitSeconds follows the time scale.
inline Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
// Tests at once, then every frame.
Routine WaitUntil(std::function<bool()> condition);

class RoutineRun;

// A started routine. An empty handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Ref<RoutineRun> run) : run_(run) {}

    bool IsRunning() const { return run_.Get() != nullptr; }
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Routine operator co_await() const;

private:
    Ref<RoutineRun> run_;
};

namespace Routines {

// Runs the first step now. The routine ends when its owner, if it has one, is destroyed.
RoutineHandle Start(const Object* owner, Routine routine);

// Called by the frame.
void ResumeFixedStep();
void ResumeFrame();
void ResumeEndOfFrame();

}  // namespace Routines
}  // namespace engine
