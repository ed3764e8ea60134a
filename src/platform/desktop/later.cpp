#include "platform/desktop/later.h"

#include "engine/core/routine.h"

namespace platform {
namespace {

engine::Routine RunNextFrame(engine::Action action) {
    co_await engine::NextFrame();
    action();
}

}  // namespace

void Later(const engine::Object* owner, engine::Action action) {
    engine::Routines::Start(owner, RunNextFrame(action));
}

}  // namespace platform
