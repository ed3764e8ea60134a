#pragma once

#include <cstddef>
#include <list>
#include <memory>

namespace devserver {

/// What holds a descriptor and may give it up when descriptors run short: first those that have not shown what they
/// are for (a connection still waiting for its request, a socket session that has not signed in), oldest first, and
/// only then the signed-in socket sessions, oldest first, which a free token opens as readily. Used on the
/// server's thread alone.
class Holders {
public:
    class Holder {
    public:
        virtual ~Holder() = default;
        /// Closes the connection, so that its descriptor serves another, and leaves the list.
        virtual void Evict() = 0;
    };
    enum class Rank { Waiting, SignedIn };
    struct Place {
        Rank rank;
        std::list<std::weak_ptr<Holder>>::iterator at;
    };

    Place Add(std::weak_ptr<Holder> holder, Rank rank = Rank::Waiting);
    void Remove(Place place);
    /// Closes the oldest waiting one, or else the oldest signed in; false when there is none.
    bool EvictOldest();

private:
    std::list<std::weak_ptr<Holder>>& Of(Rank rank) { return rank == Rank::Waiting ? waiting_ : signedIn_; }

    std::list<std::weak_ptr<Holder>> waiting_;
    std::list<std::weak_ptr<Holder>> signedIn_;
};

/// The descriptors that connections hold, counted rather than told by their numbers: one that closes leaves a hole
/// below the highest, which the next connection takes. Used on the server's thread alone, and outlives the connections.
class Descriptors {
public:
    /// Kept for as long as the connection's descriptor may be open, by whatever serves it.
    using Held = std::shared_ptr<void>;
    Held Take();
    int InUse() const { return inUse_; }

private:
    int inUse_ = 0;
};

/// Tells that so many bytes of one use were freed. The allocator keeps what it is given back for later use, so once
/// enough has been freed its whole free pages go back to the system, rather than the server staying at its peak.
void NoteFreed(size_t bytes);

}  // namespace devserver
