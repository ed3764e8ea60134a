#include <memory>
#include <optional>

#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/io/settings.h"
#include "platform/adverts.h"

namespace platform::SimulatedAdverts {
namespace {

using namespace engine;

Presenter advertPresenter;
WallPresenter wallPresenter;
Answer preset = Answer::Player;
std::optional<bool> readyOverride;
std::optional<bool> failsOverride;
const FreshStart::Keep atLaunch{advertPresenter, wallPresenter, preset, readyOverride, failsOverride};

// A show that comes before the game has installed its presenter waits for it, as a dialog does.
template <class Get, class Call>
Routine WhenPresent(Get get, Call call) {
    while (!get()) co_await NextFrame();
    Guarded("simulated advert presenter", call);
}

}  // namespace

void SetPresenter(Presenter presenter) {
    advertPresenter = std::move(presenter);
}

void Present(const Advert& advert, Action played, Action closed) {
    Routines::Start(nullptr, WhenPresent([] { return static_cast<bool>(advertPresenter); },
                                         [=] { advertPresenter(advert, played, closed); }));
}

void SetWallPresenter(WallPresenter presenter) {
    wallPresenter = std::move(presenter);
}

void PresentWall(const std::vector<WallTask>& tasks, Callback<int> done, Action closed) {
    Routines::Start(nullptr, WhenPresent([] { return static_cast<bool>(wallPresenter); },
                                         [=] { wallPresenter(tasks, done, closed); }));
}

void Preset(Answer answer) {
    preset = answer;
}

Answer TakePreset() {
    return std::exchange(preset, Answer::Player);
}

void SetReady(bool ready) {
    readyOverride = ready;
}

void SetShowFails(bool fails) {
    failsOverride = fails;
}

bool IsReady() {
    return readyOverride.value_or(Settings::GetBool("simulated_ads_ready"));
}

bool ShowFails() {
    return failsOverride.value_or(Settings::GetBool("simulated_ads_show_fails"));
}

}  // namespace platform::SimulatedAdverts
