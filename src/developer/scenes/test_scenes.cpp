/*
 * Small components for trying out effects by hand: a box that flies along curved routes, a chain
 * of skeleton animations, a reward that flies to the coin icon, and a title's text style. The
 * box's flight is shared between Update, which launches it, a routine that moves it frame by
 * frame, and RunReset, which picks the next route; they communicate through coroutineAllowed,
 * routeToGo and tParam.
 */
#include "developer/scenes/test_scenes.h"

#include "app/map/topbar_map.h"
#include "data/rewards/game_rewards.h"
#include "foundation/skeletons/spine_controller.h"
#include "foundation/utilities/console.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_flight/reward_effect_controller.h"

COMPONENT_FIELDS(TestOpenBox, routes, routeToGo, speedModifier);
COMPONENT_FIELDS(TestSpine, graphic, scale);
COMPONENT_FIELDS(TestAddCoinEffect, rewardType, RestID, deltaP, Optional(target), scaleFrom, scaleTo);
COMPONENT_FIELDS(TextTitleStyleEditor);
COMPONENT_FIELDS(TestEmpty);

// --- TestOpenBox ---

Vec2 TestOpenBox::Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    // The cubic Bezier weights add up to 1 for any t. At t = 0.5 they are 0.125, 0.375, 0.375 and
    // 0.125; at 0 the result is p0 and at 1 it is p3.
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void TestOpenBox::Start() {
    routeToGo = 0;
    tParam = 0;
    coroutineAllowed = true;
    // The scene's button sends the box along the next route.
    if (const Ref<Node> next = Scenes::FindNode("btnRunReset")) {
        if (const Ref<Button> button = next->GetComponent<Button>()) button->onClick.Add(this, [this] { RunReset(); });
    }
}

void TestOpenBox::Update() {
    // The routine clears the flag itself, so one setting of it gives one flight; an empty route
    // list starts nothing.
    if (coroutineAllowed && !routes.empty()) StartRoutine(GoByTheRoute(routeToGo));
}

void TestOpenBox::RunReset() {
    // Wraps round: with three routes, index 2 is followed by 0. The empty case is split off
    // because a remainder by zero is undefined.
    routeToGo = routes.empty() ? 0 : (routeToGo + 1) % static_cast<int>(routes.size());
    tParam = 0;
    coroutineAllowed = true;
}

Routine TestOpenBox::GoByTheRoute(int routeNumber) {
    coroutineAllowed = false;
    const Ref<Node> route = routes.at(routeNumber);
    // A route needs at least four children, in curve order. Their positions are read once, so
    // moving them during a flight does not bend the path.
    const std::array points = {route->Child(0)->Position(), route->Child(1)->Position(), route->Child(2)->Position(),
                               route->Child(3)->Position()};
    while (true) {
        co_await EndOfFrame();
        if (tParam >= 1) {
            Vostrel::Utilities::Log("=======> move done!");
            co_return;
        }
        // speedModifier is the share of the route covered per second: 0.5 takes about two seconds,
        // whatever the frame rate.
        tParam += Clock::DeltaTime() * speedModifier;
        objPosition = Bezier(points[0], points[1], points[2], points[3], tParam);
        node().SetPosition(objPosition);
    }
}

// --- TestSpine ---

void TestSpine::Start() {
    s = Make<Vostrel::SpineController>(graphic, Vostrel::SPINE_TAG::NONE);
    s->AddCompleteAction([this](TrackEntry& entry) { AnimationState_End(entry); });
    const auto speeds = s->GetDefaultTimescaleDurations();
    // Only names already present are changed, and the edited table takes effect through the call
    // that hands it back below.
    if (speeds->contains("B1_0")) (*speeds)["B1_0"].SetTimescale(scale);
    if (speeds->contains("B1_1")) (*speeds)["B1_1"].SetTimescale(0.3f);
    s->SetTimescaleOnStartData(speeds);
}

void TestSpine::Update() {
    if (Input::KeyPressed(Key::Space)) s->Play("B1_0", true);
}

// Each ending starts the next animation: B1_0 leads to B1_1 and that to B1_2, where the chain
// stops until Space is pressed again.
void TestSpine::AnimationState_End(TrackEntry& entry) {
    Vostrel::Utilities::Log(entry.Name());
    if (entry.Name() == "B1_0") {
        s->Play("B1_1");
    } else if (entry.Name() == "B1_1") {
        s->Play("B1_2");
    }
}

// --- TestAddCoinEffect ---

void TestAddCoinEffect::OnClickTestEffect() {
    // The top bar's coin icon stands in for an unset target and is kept for later clicks; with
    // neither, the click does nothing.
    if (!target) {
        if (const Ref<TopbarMap> topbar = TopbarMap::Instance()) target = topbar->iconCoin->node();
    }
    if (!target) return;
    const GameRewardItem item{.type = rewardType, .quantity = 10, .resId = RestID};
    RewardEffectController::Create(item, {}, node().Position(), target->Position(), deltaP, scaleFrom, scaleTo);
}

// --- TextTitleStyleEditor ---

void TextTitleStyleEditor::TextHeader() {
    const Ref<Text> label = GetComponent<Text>();
    if (!label) return;
    label->color = UIUtils::HexToColor("953213");
    // Two shadows of one colour and offset draw as one.
    label->shadowColor = UIUtils::HexToColor("EFAA42");
    label->shadowOffset = {1, -1.5f};
}
