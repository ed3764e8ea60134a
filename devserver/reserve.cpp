/*
 * Tracks who holds descriptors and how many are in use, and returns freed memory to the system in
 * batches.
 */
#include "devserver/reserve.h"

#include <malloc.h>

#include <atomic>

namespace devserver {
namespace {

constexpr size_t kTrimAfter = size_t{8} << 20;

std::atomic<size_t> freedSinceTrim{0};

}  // namespace

Holders::Place Holders::Add(std::weak_ptr<Holder> holder, Rank rank) {
    auto& holders = Of(rank);
    return {rank, holders.insert(holders.end(), std::move(holder))};
}

void Holders::Remove(Place place) {
    Of(place.rank).erase(place.at);
}

bool Holders::EvictOldest() {
    for (auto* holders : {&waiting_, &signedIn_}) {
        while (!holders->empty()) {
            const std::shared_ptr<Holder> oldest = holders->front().lock();
            if (!oldest) {
                // The holder is already destroyed, so its entry frees nothing and the search goes
                // on.
                holders->pop_front();
                continue;
            }
            oldest->Evict();
            return true;
        }
    }
    return false;
}

Descriptors::Held Descriptors::Take() {
    ++inUse_;
    // The deleter only lowers the count, once the last copy of the handle goes.
    return Held(this, [](Descriptors* descriptors) { --descriptors->inUse_; });
}

void NoteFreed(size_t bytes) {
    // fetch_add gives the total before this call, hence the second addition.
    if (freedSinceTrim.fetch_add(bytes) + bytes < kTrimAfter) return;
    freedSinceTrim = 0;
    ::malloc_trim(0);
}

}  // namespace devserver
