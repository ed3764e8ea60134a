/*
 * Shows the picture of one ingredient in a popup, taking the sprite named by its icon from the
 * event atlas.
 */
#include "events/recipes/ui_collect_ingredient.h"

#include "content/bundles/asset_bundle_loader.h"
#include "events/recipes/table_event_collection.h"

COMPONENT_FIELDS(UICollectIngredient, iconIngre);

void UICollectIngredient::InitData(const EventCL::IngredientData& ingredient) {
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleUI",
                                                   Bind([this, name = ingredient.icon](Atlas atlas) {
                                                       // A missing atlas or sprite leaves the picture that
                                                       // the image already has.
                                                       if (!atlas) return;
                                                       if (const Sprite sprite = atlas.GetSprite(name))
                                                           iconIngre->sprite = sprite;
                                                   }));
}
