/*
 * Takes the game through one frame in a fixed order: the clock first, as the fixed steps and
 * animations read its delta, then loads, input and game code, then layout and drawing, and last
 * the removals and the stored preferences. Time that fills no whole fixed step stays owed to the
 * next frame.
 */
#include "engine/scene/frame.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/net/network.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/press_motion.h"

namespace engine {
namespace {

double owedSeconds = 0;
const FreshStart::Hook owesNothing([] { owedSeconds = 0; }, FreshStart::Phase::Engine);

// With a fixed step of 0.02, for example, 0.05 owed seconds run two steps and leave 0.01.
void RunFixedSteps() {
    for (owedSeconds += Clock::DeltaTime(); owedSeconds >= Clock::kFixedDeltaTime;) {
        owedSeconds -= Clock::kFixedDeltaTime;
        World::RunFixedUpdates();
        Routines::ResumeFixedStep();
    }
}

}  // namespace

void RunFrame(double realSeconds, const Action& draw) {
    Clock::BeginFrame(realSeconds);
    Scenes::AdvanceLoads();
    World::RunStarts();
    Network::Poll();
    Input::Update();
    RunFixedSteps();
    World::RunUpdates();
    Routines::ResumeFrame();
    Tween::StepAll(Clock::DeltaTime(), Clock::UnscaledDeltaTime());
    Skeleton::StepAll(Clock::DeltaTime(), Clock::UnscaledDeltaTime());
    World::RunLateUpdates();
    Canvas::FitAll();
    Guarded("layout", Layout::Update);
    PressMotion::Draw(draw);
    Routines::ResumeEndOfFrame();
    World::DestroyDue();
    Prefs::Commit();
}

}  // namespace engine
