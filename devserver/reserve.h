#pragma once

#include <cstddef>
#include <list>
#include <memory>

namespace devserver {

/// What holds a descriptor without having shown what it is for: a connection still waiting for its request, a socket
/// session that has not signed in. Oldest first, they are the first to go when descriptors run short. Used on the
/// server's thread alone.
class Waiting {
public:
    class Holder {
    public:
        virtual ~Holder() = default;
        /// Closes the connection, so that its descriptor serves another, and leaves the list.
        virtual void Evict() = 0;
    };
    using Place = std::list<std::weak_ptr<Holder>>::iterator;

    Place Add(std::weak_ptr<Holder> holder) { return holders_.insert(holders_.end(), std::move(holder)); }
    void Remove(Place place) { holders_.erase(place); }
    /// Closes the oldest; false when there is none.
    bool EvictOldest();

private:
    std::list<std::weak_ptr<Holder>> holders_;
};

/// Tells that so many bytes of one use were freed. The allocator keeps what it is given back for later use, so once
/// enough has been freed its whole free pages go back to the system, rather than the server staying at its peak.
void NoteFreed(size_t bytes);

}  // namespace devserver
