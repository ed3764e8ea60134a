#include "events/recipes/ui_collect_event_cl.h"

#include <algorithm>

#include "content/bundles/asset_bundle_loader.h"
#include "events/recipes/ingredient_fly_item.h"
#include "events/recipes/table_event_collection.h"
#include "foundation/routines/mono_extensions.h"

COMPONENT_FIELDS(UICollectEventCL, listCard, Optional(content), timeDelayShow, timeDelayFly);

namespace {

// Room kept between the cards and each column, as a share of the content's width.
constexpr float kMarginShare = 0.04f;
// Below this the cards would no longer read.
constexpr float kSmallest = 0.45f;

}  // namespace

void UICollectEventCL::StandBetween(float left, float right) {
    if (!content || !root) return;
    const Rect screen = root->WorldRect();
    left = std::max(left, screen.min.x);
    right = std::min(right, screen.max.x);
    content->SetLocalScale(1);
    const float width = content->WorldRect().Width();
    if (right <= left || width <= 0) return;
    const float fits = (right - left) / (width * (1 + 2 * kMarginShare));
    content->SetLocalScale(std::clamp(fits, kSmallest, 1.0f));
    content->SetPosition({(left + right) / 2, content->Position().y});
}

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
