#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

namespace detail {

// Outlives its object for as long as a Ref watches it.
struct Lifeline {
    int watchers = 1;
    bool alive = true;
};

class Watch {
public:
    Watch() = default;
    explicit Watch(const Object* object);
    Watch(const Watch& other);
    Watch& operator=(const Watch& other);
    ~Watch();
    bool Alive() const { return lifeline_ && lifeline_->alive; }

private:
    Lifeline* lifeline_ = nullptr;
};

class Hold {
public:
    Hold() = default;
    explicit Hold(const Object* object);
    Hold(const Hold& other);
    Hold& operator=(const Hold& other);
    ~Hold();

private:
    const Object* object_ = nullptr;
};

[[noreturn]] void ThrowEmpty(const std::type_info& pointerType);

template <class F>
struct Bound {
    Hold keep;
    mutable F function;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype(function(std::forward<Args>(args)...)) {
        return function(std::forward<Args>(args)...);
    }
};

}  // namespace detail

// Base of everything that callbacks, subscriptions and routines can belong to: nodes, components, and plain classes
// made with `Make`. Its life (what `Ref` sees) can end before its memory (what `Shared` and `Bind` keep).
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return lifeline_->alive; }

    // Nodes and components are made by the thousand as a window opens, and freed as it closes: objects of up to a
    // kilobyte come from free lists kept for each size, which spare the allocator's slow path for each.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }

    // Makes a callback that may outlive this object: it still runs, and can still read the fields.
    //     Tween::Delay(1, Bind([this] { Refresh(); }));      request.onDone = Bind(&Shop::OnReply);
    template <class F>
    detail::Bound<F> Bind(F function) const {
        return {detail::Hold(this), std::move(function)};
    }
    template <class T, class R, class... Args>
    auto Bind(R (T::*method)(Args...)) {
        return Bind([self = static_cast<T*>(this), method](Args... args) -> R {
            return (self->*method)(std::forward<Args>(args)...);
        });
    }

protected:
    // Empties every Ref to this object and ends its subscriptions.
    void EndLife() { lifeline_->alive = false; }

private:
    friend class detail::Watch;
    friend class detail::Hold;
    template <class T, class... Args>
    friend auto Make(Args&&... args);

    detail::Lifeline* lifeline_;
    // Starts at one, so that a static or member object is never deleted by a callback letting go of it.
    mutable int holders_ = 1;
};

// Memory from the free lists that objects come from, for the small lists that nodes make by the thousand. Sizes over
// a kilobyte come from the allocator.
void* TakePooled(std::size_t size);
// False in a build with the address sanitizer, which then sees each object's memory freed.
bool ObjectsArePooled();
void GivePooled(void* memory, std::size_t size) noexcept;

template <class T>
struct PooledAllocator {
    static_assert(alignof(T) <= 16, "pooled memory is aligned to 16 bytes");
    using value_type = T;

    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakePooled(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { GivePooled(memory, count * sizeof(T)); }
    friend bool operator==(PooledAllocator, PooledAllocator) { return true; }
};

// Owns an object's memory. T may be incomplete where the Shared is only declared.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(T* object) : hold_(object), pointer_(object) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Shared(const Shared<U>& other) : Shared(other.Get()) {}

    T* Get() const { return pointer_; }
    operator T*() const { return pointer_; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!pointer_) detail::ThrowEmpty(typeid(T*));
        return pointer_;
    }

private:
    detail::Hold hold_;
    T* pointer_ = nullptr;
};

template <class T, class... Args>
auto Make(Args&&... args) {
    Shared<T> object(new T(std::forward<Args>(args)...));
    --static_cast<Object*>(object.Get())->holders_;
    return object;
}

// Watches an object without owning it: reads as empty once the object is destroyed, and throws when followed while
// empty. T may be incomplete where the Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : watch_(object), pointer_(object) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Shared<U>& other) : Ref(other.Get()) {}

    T* Get() const { return watch_.Alive() ? pointer_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!watch_.Alive()) detail::ThrowEmpty(typeid(T*));
        return pointer_;
    }

    // The same object as a U, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    detail::Watch watch_;
    T* pointer_ = nullptr;
};

}  // namespace engine
