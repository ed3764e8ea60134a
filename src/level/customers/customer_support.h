#pragma once

#include "foundation/singletons/singleton_persistent.h"

namespace Gameplay {

// Newly loaded customers wait under its node until a level takes them.
class CustomerSupport : public SingletonPersistent<CustomerSupport> {
    COMPONENT(CustomerSupport, SingletonPersistent<CustomerSupport>);
};

}  // namespace Gameplay
