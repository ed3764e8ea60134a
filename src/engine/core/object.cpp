#include "engine/core/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/log.h"

namespace engine {
namespace {

class Lock {
public:
    explicit Lock(std::atomic_flag& flag) : flag_(flag) {
        while (flag_.test_and_set(std::memory_order_acquire)) flag_.wait(true, std::memory_order_relaxed);
    }
    ~Lock() {
        flag_.clear(std::memory_order_release);
        flag_.notify_one();
    }

private:
    std::atomic_flag& flag_;
};

// Lifelines come and go in bursts, one for each node and component of a window as it is made and closed: a free list
// of them, carved from blocks that are kept, spares the allocator's slow path for each. A block is never given back;
// the list holds at most as many as were ever alive at once.
class LifelinePool {
public:
    detail::Lifeline* Take() {
        Slot* slot = nullptr;
        {
            const Lock lock(busy_);
            if (!free_) Grow();
            slot = free_;
            free_ = slot->next;
        }
        return new (slot->bytes) detail::Lifeline;
    }

    void Give(detail::Lifeline* lifeline) {
        lifeline->~Lifeline();
        Slot* slot = reinterpret_cast<Slot*>(lifeline);
        const Lock lock(busy_);
        slot->next = free_;
        free_ = slot;
    }

private:
    static constexpr std::size_t kSlotsPerBlock = 1024;

    union Slot {
        Slot* next;
        alignas(detail::Lifeline) unsigned char bytes[sizeof(detail::Lifeline)];
    };
    struct Block {
        Block* previous;
        Slot slots[kSlotsPerBlock];
    };
    void Grow() {
        Block* block = new Block;
        block->previous = blocks_;
        blocks_ = block;
        for (Slot& slot : block->slots) {
            slot.next = free_;
            free_ = &slot;
        }
    }

    std::atomic_flag busy_;
    Slot* free_ = nullptr;
    Block* blocks_ = nullptr;
};

constinit LifelinePool lifelines;

// One compiler says it builds with the address sanitizer by a macro, the other only through `__has_feature`.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VELMORA_ADDRESS_SANITIZER)
constexpr bool kPooled = false;  // so that the sanitizer sees each object's memory freed
#else
constexpr bool kPooled = true;
#endif

// A free list for each size of object, rounded up to 16 bytes, carved from blocks that are kept. A block is never given
// back: each list holds at most as many as were ever alive at once of its size.
class ObjectPools {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 1024;

    static bool Pooled(std::size_t size) { return kPooled && size > 0 && size <= kLargest; }

    void* Take(std::size_t size) {
        const std::size_t slot = Rounded(size);
        Pool& pool = pools_[slot / kGrain - 1];
        const Lock lock(pool.busy);
        if (Free* free = pool.free) {
            pool.free = free->next;
            return free;
        }
        // Slots are carved as they are asked for, so that a new block's pages are touched only when used.
        if (static_cast<std::size_t>(pool.end - pool.carved) < slot) Grow(pool, slot);
        void* const taken = pool.carved;
        pool.carved += slot;
        return taken;
    }

    void Give(void* memory, std::size_t size) {
        Pool& pool = pools_[Rounded(size) / kGrain - 1];
        Free* const free = static_cast<Free*>(memory);
        const Lock lock(pool.busy);
        free->next = pool.free;
        pool.free = free;
    }

private:
    static constexpr std::size_t kBlockBytes = 16384;

    struct Free {
        Free* next;
    };
    struct alignas(kGrain) Block {
        Block* previous;
    };
    struct Pool {
        std::atomic_flag busy;
        Free* free = nullptr;
        char* carved = nullptr;
        char* end = nullptr;
        Block* blocks = nullptr;
    };

    static std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

    static void Grow(Pool& pool, std::size_t slot) {
        const std::size_t slots = std::max<std::size_t>((kBlockBytes - sizeof(Block)) / slot, 4);
        const std::size_t bytes = sizeof(Block) + slots * slot;
        Block* const block = static_cast<Block*>(::operator new(bytes));
        block->previous = pool.blocks;
        pool.blocks = block;
        pool.carved = reinterpret_cast<char*>(block) + sizeof(Block);
        pool.end = pool.carved + slots * slot;
    }

    std::array<Pool, kLargest / kGrain> pools_;
};

constinit ObjectPools objectPools;

detail::Lifeline* StartWatching(detail::Lifeline* lifeline) {
    if (lifeline) ++lifeline->watchers;
    return lifeline;
}

void StopWatching(detail::Lifeline* lifeline) {
    if (lifeline && --lifeline->watchers == 0) lifelines.Give(lifeline);
}

}  // namespace

Object::Object() : lifeline_(lifelines.Take()) {}

void* Object::operator new(std::size_t size) {
    return TakePooled(size);
}

void Object::operator delete(void* memory, std::size_t size) noexcept {
    GivePooled(memory, size);
}

bool ObjectsArePooled() {
    return kPooled;
}

void* TakePooled(std::size_t size) {
    return ObjectPools::Pooled(size) ? objectPools.Take(size) : ::operator new(size);
}

void GivePooled(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (ObjectPools::Pooled(size)) {
        objectPools.Give(memory, size);
    } else {
        ::operator delete(memory, size);
    }
}

Object::~Object() {
    EndLife();
    StopWatching(lifeline_);
}

namespace detail {

Watch::Watch(const Object* object) : lifeline_(StartWatching(object ? object->lifeline_ : nullptr)) {}

Watch::Watch(const Watch& other) : lifeline_(StartWatching(other.lifeline_)) {}

Watch& Watch::operator=(const Watch& other) {
    StopWatching(std::exchange(lifeline_, StartWatching(other.lifeline_)));
    return *this;
}

Watch::~Watch() {
    StopWatching(lifeline_);
}

Hold::Hold(const Object* object) : object_(object) {
    if (object_) ++object_->holders_;
}

Hold::Hold(const Hold& other) : Hold(other.object_) {}

Hold& Hold::operator=(const Hold& other) {
    Hold previous(other);
    std::swap(object_, previous.object_);
    return *this;
}

Hold::~Hold() {
    if (!object_ || --object_->holders_ > 0) return;
    // The object's own destructor may hold it again for a moment, and must find it dead.
    object_->holders_ = 1;
    object_->lifeline_->alive = false;
    delete object_;
}

void ThrowEmpty(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw Error(Format("Followed an empty reference ({})", name ? name.get() : pointerType.name()));
}

}  // namespace detail
}  // namespace engine
