/*
 * Registers AssetBundleLoader as a component with an empty field list.
 */
#include "content/bundles/asset_bundle_loader.h"

COMPONENT_FIELDS(AssetBundleLoader);
