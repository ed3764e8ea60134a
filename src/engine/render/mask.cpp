#include "engine/render/mask.h"

namespace engine {

COMPONENT_FIELDS(Mask);

}  // namespace engine
