/*
 * Hides a callable of any type behind a counted closure. Callback wraps the function in a
 * CallableOf, ClosureHandle shares and frees it, and the call operator casts it back to the
 * Callable with the same argument types.
 */
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {
namespace detail {

struct Closure {
    virtual ~Closure() = default;
    // Starts at 1 for the handle that adopts the new closure without counting it. It is a plain
    // int, so handles to one closure must not be copied or dropped on several threads at once.
    int holders = 1;
};

class ClosureHandle {
public:
    ClosureHandle() = default;
    explicit ClosureHandle(Closure* adopted) : closure_(adopted) {}
    ClosureHandle(const ClosureHandle& other);
    ClosureHandle(ClosureHandle&& other) noexcept;
    ClosureHandle& operator=(ClosureHandle other) noexcept;
    ~ClosureHandle();
    Closure* Get() const { return closure_; }

private:
    Closure* closure_ = nullptr;
};

template <class... Args>
struct Callable : Closure {
    virtual void Call(Args... args) = 0;
};

template <class F, class... Args>
struct CallableOf final : Callable<Args...> {
    // F belongs to the class, so F&& is an rvalue here and the callee is moved in.
    explicit CallableOf(F&& callee) : function(static_cast<F&&>(callee)) {}
    void Call(Args... args) override { function(static_cast<Args&&>(args)...); }
    F function;
};

}  // namespace detail

// An optional function without a result. Calling an empty one does nothing, and one that is replaced while it runs
// stays valid until it returns. Copies share one closure, and compare equal.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    // Excluding Callback itself keeps a copy from being wrapped in a second closure, which would
    // compare unequal. A result of the function is dropped.
    template <class F>
        requires(!std::is_same_v<F, Callback> && requires(F function, Args... args) { function(args...); })
    Callback(F function) : handle_(new detail::CallableOf<F, Args...>(static_cast<F&&>(function))) {}

    explicit operator bool() const { return handle_.Get() != nullptr; }
    // Compares identity: two callbacks made separately from the same lambda differ, and two empty
    // ones are equal.
    bool operator==(const Callback& other) const { return handle_.Get() == other.handle_.Get(); }

    void operator()(Args... args) const {
        // Adds a holder for the length of the call. If the function replaces this callback, the
        // count goes from 2 to 1 and the closure is deleted only after Call returns.
        const detail::ClosureHandle running = handle_;
        if (running.Get()) static_cast<detail::Callable<Args...>*>(running.Get())->Call(static_cast<Args&&>(args)...);
    }

    const detail::ClosureHandle& Handle() const { return handle_; }

private:
    detail::ClosureHandle handle_;
};

using Action = Callback<>;

}  // namespace engine
