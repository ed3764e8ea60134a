/*
 * Fits an order bubble to its dishes whenever the component is enabled. OnEnable sets the dish
 * scale and the gap for the current restaurant first, because FitAroundDishes measures the
 * bubble's height from them. In one restaurant on an iPad screen it also shrinks the customer and
 * shifts it towards local x 0.
 */
#include "level/customers/fix_scale_order_food.h"

#include "data/rules/game_utils.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {
namespace {

constexpr float kCompactScale = 0.9f;
constexpr float kCompactGap = 25;
// The patience bar needs this much even beside a single dish.
constexpr float kMinBubbleHeight = 220;
constexpr float kBubbleMargin = 56;

constexpr int kCrowdedRestaurant = 8;
constexpr float kTabletScale = 0.94f;
constexpr float kTabletShift = 25;

bool HasCompactDishes(int restaurant) {
    return restaurant >= 1 && restaurant <= 31 && restaurant != 16 && restaurant != 30;
}

}  // namespace

COMPONENT_FIELDS(FixScaleOrderFood, itemsFood, verticalLayout, imgBubble, sprBarBlue, sprBarYellow, sprBarRed,
                 sprBarHappyHour, valueScaleX);

void FixScaleOrderFood::OnEnable() {
    const int restaurant = GameplayManager::CurrentRestaurant;
    const bool compact = HasCompactDishes(restaurant);
    itemsFood->SetLocalScale(compact ? kCompactScale : 1);
    verticalLayout->gap = compact ? kCompactGap : 0;
    FitAroundDishes();
    if (restaurant == kCrowdedRestaurant && GameUtils::IsScreenIpad()) MakeRoomOnTablet();
}

void FixScaleOrderFood::FitAroundDishes() {
    Layout::Rebuild(*itemsFood);
    // The content size does not include the node's scale. A column of 300 at 0.9 counts as 270 and
    // makes a bubble of 326; one of 100 would need 146 and gets the minimum, 220.
    const float dishes = verticalLayout->ContentSize().y * itemsFood->LocalScale().y;
    Node& bubble = imgBubble->node();
    bubble.SetSize({bubble.Size().x, std::max(kMinBubbleHeight, dishes + kBubbleMargin)});
}

void FixScaleOrderFood::MakeRoomOnTablet() {
    if (GameplayHierachyManager::Instance()->ScreenScalerRectTransform()->LocalScale().x != 1) return;

    const Ref<Node> customer = node().Parent();
    // valueScaleX holds the scale after shrinking, so a customer taken from 1 to 0.94 is not
    // shrunk again at the next enabling.
    if (customer->LocalScale().x != valueScaleX) {
        customer->SetLocalScale(customer->LocalScale() * kTabletScale);
        valueScaleX = customer->LocalScale().x;
    }
    const Vec2 place = customer->LocalPosition();
    customer->SetLocalPosition({place.x > 0 ? place.x - kTabletShift : place.x + kTabletShift, place.y});
}

}  // namespace Gameplay
