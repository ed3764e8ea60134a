#include "engine/app/headless.h"

#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"

namespace engine {

void Headless::Start(int width, int height) {
    Screen::SetSize(width, height);
    if (!Clock::IsVirtual()) Clock::UseVirtual(Clock::UtcTicks(), Clock::LocalOffsetTicks());
}

void Headless::Step(float seconds) {
    RunFrame(seconds);
}

void Headless::Stop() {
    Lifecycle::Shutdown();
}

}  // namespace engine
