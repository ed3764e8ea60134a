#include "devserver/reserve.h"

#include <malloc.h>

#include <atomic>

namespace devserver {
namespace {

constexpr size_t kTrimAfter = size_t{8} << 20;

std::atomic<size_t> freedSinceTrim{0};

}  // namespace

bool Waiting::EvictOldest() {
    while (!holders_.empty()) {
        const std::shared_ptr<Holder> oldest = holders_.front().lock();
        if (!oldest) {
            holders_.pop_front();
            continue;
        }
        oldest->Evict();
        return true;
    }
    return false;
}

void NoteFreed(size_t bytes) {
    if (freedSinceTrim.fetch_add(bytes) + bytes < kTrimAfter) return;
    freedSinceTrim = 0;
    ::malloc_trim(0);
}

}  // namespace devserver
