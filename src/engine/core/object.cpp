#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

detail::Lifeline* StartWatching(detail::Lifeline* lifeline) {
    if (lifeline) ++lifeline->watchers;
    return lifeline;
}

void StopWatching(detail::Lifeline* lifeline) {
    if (lifeline && --lifeline->watchers == 0) delete lifeline;
}

}  // namespace

Object::Object() : lifeline_(new detail::Lifeline) {}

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
