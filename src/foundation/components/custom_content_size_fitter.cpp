/*
 * Fits the node first, then sizes the target to the result plus expandX and expandY: 100x40 gives
 * 110x50 by default.
 */
#include "foundation/components/custom_content_size_fitter.h"

namespace Qavi::Tools {

COMPONENT_FIELDS(CustomContentSizeFitter, Optional(target), expandX, expandY);

void CustomContentSizeFitter::Fit() {
    Base::Fit();
    const Vec2 size = node().Size() + Vec2{expandX, expandY};
    if (target && target->SizeDelta() != size) target->SetSizeDelta(size);
}

}  // namespace Qavi::Tools
