#include "events/recipes/ui_collect_event_cl.h"

#include "content/bundles/asset_bundle_loader.h"
#include "events/recipes/ingredient_fly_item.h"
#include "events/recipes/table_event_collection.h"
#include "foundation/routines/mono_extensions.h"

COMPONENT_FIELDS(UICollectEventCL, listCard, timeDelayShow, timeDelayFly);

// Shows at once and leaves the map's buttons in place, so that the book button is there to fly to.
void UICollectEventCL::OnShowAnimation() {
    onShowCallBack();
}

void UICollectEventCL::InitData(const EventCL::IngredientData& ingredient, const EventCL::EventData&) {
    const std::string icon = ingredient.GetFlyIcon();
    for (int i = 0; i < static_cast<int>(listCard.size()); ++i) {
        Sprite sprite;
        AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleUI", [&sprite, icon](Atlas atlas) {
            if (atlas) sprite = atlas.GetSprite(icon);
        });
        listCard[i]->SetActive(true);
        listCard[i]->Show(static_cast<float>(i) * 0.1f + timeDelayShow, static_cast<float>(i) * 0.2f + timeDelayFly,
                          sprite);
    }
    MonoExtensions::InvokeSafe(this, Bind([this] { OnHide(); }), 4);
}
