/*
 * Flies cards one after another to the map's upgrade button and then closes their window by timer.
 * InitData gives each card its delay; the card pops, waits, moves and hides itself.
 */
#include "shop/starter_packs/ui_starter_pack_v2_collect.h"

#include "foundation/routines/mono_extensions.h"
#include "shop/starter_packs/starter_pack_v2_fly_item.h"
#include "ui/map_view/map_hud_view.h"

COMPONENT_FIELDS(UIStarterPackV2Collect, listCard, timeDelayShow, timeDelayFly);
COMPONENT_FIELDS(StarterPackV2FlyItem, objLight);

void UIStarterPackV2Collect::OnShow() {
    Base::OnShow();
    InitData();
}

void UIStarterPackV2Collect::InitData() {
    for (size_t i = 0; i < listCard.size(); ++i) {
        const float index = static_cast<float>(i);
        listCard[i]->SetActive(true);
        listCard[i]->Fly(index * 0.1f + timeDelayShow, index * 0.2f + timeDelayFly);
    }
    // The timer does not wait for the cards. With the default delay, card `i` lands after 0.45 +
    // 1.5 + 0.2 * `i` + 0.8 seconds, so the seventh lands at 3.95, just before the close at 4.
    MonoExtensions::InvokeSafe(this, [this] { Base::OnClickBtnClose(); }, kCloseSeconds);
}

namespace {

// The three steps of the card's pop, after which its fly delay begins.
constexpr float kPopStep = 0.15f;

}  // namespace

void StarterPackV2FlyItem::Fly(float /*showDelay*/, float flyDelay) {
    node().SetLocalScale(Vec2{0.5f, 0.5f});
    objLight->SetActive(false);
    pop_ = Tween::Sequence()
               .Append(Tween::Scale(node(), 1.2f, kPopStep))
               .Append(Tween::Scale(node(), 0.9f, kPopStep))
               .Append(Tween::Scale(node(), 1.0f, kPopStep))
               .SetRealTime();
    MonoExtensions::InvokeSafe(
        this,
        [this] {
            objLight->SetActive(true);
            const Ref<MapHudView> hud = MapHudView::Instance();
            // Read at take-off, not when the card pops. Without the map or its button the card
            // flies to the origin.
            const Vec2 target = hud && hud->btnUpgrade ? hud->btnUpgrade->node().Position() : Vec2{};
            move_ = Tween::Move(node(), target, 0.8f).SetRealTime().OnComplete(Bind([this] {
                // Looked up again, as the map may have gone during the flight.
                if (const Ref<MapHudView> map = MapHudView::Instance()) map->ScaleBtnUpgrade();
                SetActive(false);
            }));
        },
        3 * kPopStep + flyDelay);
}
