#include "content/bundles/bundle_object.h"

Ref<Node> BundleObject<Ref<Node>>::From(const Asset& asset) {
    Ref<Node> loaded;
    // A broken template counts as missing, so that whoever waits for it is still answered.
    if (asset) Guarded("template", [&] { loaded = Templates::Load(asset.Name()); });
    return loaded;
}
