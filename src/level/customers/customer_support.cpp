/*
 * Registers the holder component, which has no fields of its own.
 */
#include "level/customers/customer_support.h"

namespace Gameplay {

COMPONENT_FIELDS(CustomerSupport);

}  // namespace Gameplay
