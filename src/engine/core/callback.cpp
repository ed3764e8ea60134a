/*
 * Counts the holders of a closure: a copy adds one, a move hands its own over, and the last handle
 * to go deletes the closure.
 */
#include "engine/core/callback.h"

namespace engine::detail {

ClosureHandle::ClosureHandle(const ClosureHandle& other) : closure_(other.closure_) {
    if (closure_) ++closure_->holders;
}

ClosureHandle::ClosureHandle(ClosureHandle&& other) noexcept : closure_(std::exchange(other.closure_, nullptr)) {}

// Taken by value and swapped, so the old closure is released with `other`, after the new one is in
// place. Assigning a handle to itself does no harm.
ClosureHandle& ClosureHandle::operator=(ClosureHandle other) noexcept {
    std::swap(closure_, other.closure_);
    return *this;
}

ClosureHandle::~ClosureHandle() {
    if (closure_ && --closure_->holders == 0) delete closure_;
}

}  // namespace engine::detail
