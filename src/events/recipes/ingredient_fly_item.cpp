/*
 * Plays a won ingredient's card in real time: it pops up after one delay, waits for a second,
 * flies to the book button and hides itself. Show starts the chain and each step starts the next
 * on completion. With delays of 0.2 and 0.5 seconds, the pop ends at 0.65, the flight starts at
 * 1.15 and the card is gone at 1.55.
 */
#include "events/recipes/ingredient_fly_item.h"

#include "foundation/routines/mono_extensions.h"
#include "ui/map_view/map_hud_view.h"

COMPONENT_FIELDS(IngredientFlyItem, objLight, imgIcon);

void IngredientFlyItem::Show(float delayShow, float delayFly, Sprite sprite) {
    // A picture that the atlas lacks leaves the card blank rather than showing another ingredient.
    imgIcon->sprite = sprite;
    imgIcon->SetActive(static_cast<bool>(sprite));
    objLight->SetActive(false);
    // Zero scale keeps the card unseen until the first delay is over.
    node().SetLocalScale(0);
    Tween::Delay(delayShow, Bind([this, delayFly] {
                     node().SetLocalScale(0.5f);
                     Tween::Sequence()
                         .Append(Tween::Scale(node(), 1.2f, 0.15f))
                         .Append(Tween::Scale(node(), 0.9f, 0.15f))
                         .Append(Tween::Scale(node(), 1.0f, 0.15f))
                         .OnComplete(Bind([this, delayFly] { Fly(delayFly); }))
                         .SetRealTime()
                         .SetTarget(Ref<Object>(this));
                 }))
        .SetRealTime()
        .SetTarget(Ref<Object>(this));
}

void IngredientFlyItem::Fly(float delayFly) {
    Tween::Delay(delayFly, Bind([this] {
                     objLight->SetActive(true);
                     const Ref<MapHudView> map = MapHudView::Instance();
                     // The target is read when the flight starts, not in Show. Without a map or
                     // book button the card stays in place for 0.4 seconds and then hides.
                     const Vec2 target = map && map->btnBook ? map->btnBook->node().Position() : node().Position();
                     Tween::Move(node(), target, 0.4f)
                         .SetRealTime()
                         .OnComplete(Bind([this] {
                             if (const auto hud = MapHudView::Instance()) hud->ScaleBtnBook();
                             SetActive(false);
                         }))
                         .SetTarget(Ref<Object>(this));
                 }))
        .SetRealTime()
        .SetTarget(Ref<Object>(this));
}
