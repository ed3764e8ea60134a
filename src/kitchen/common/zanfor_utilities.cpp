#include "kitchen/common/zanfor_utilities.h"

bool ZanforUtilities::IsSpineItem(const Node& go) {
    return go.GetComponent<Skeleton>() || (go.ChildCount() > 0 && go.Child(0)->GetComponent<Skeleton>());
}
