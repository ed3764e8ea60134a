/*
 * Plays the simulated adverts and the simulated offer wall as windows loaded from resources.
 * Present loads a window, remembers it in a file-wide reference that IsShowing reads, and passes
 * the callbacks on to Show. The advert then runs on its own Update, which counts unscaled time,
 * reports the advert as played at the end and lets a preset answer close it; the wall waits for
 * clicks on its tasks. Both report their close once, whether through Close or through OnDestroy,
 * and closing_ is the flag that keeps the two from reporting twice.
 */
#include "shop/ads/simulated_advert_window.h"

#include "engine/core/fresh_start.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

namespace {

using platform::AdKind;
using platform::SimulatedAdverts::Answer;

constexpr float kFlipHeight = 130;
constexpr float kFlipSeconds = 1.1f;
// A script's "watch" lets the closing be seen for a moment.
constexpr float kWatchedCloseDelay = 0.4f;

Ref<SimulatedAdvertWindow> showing;
Ref<SimulatedOfferWallWindow> showingWall;
const FreshStart::Keep atLaunch{showing, showingWall};

}  // namespace

COMPONENT_FIELDS(SimulatedAdvertWindow, txtTitle, txtCountdown, imgProgress, btnClose, pancake);

void SimulatedAdvertWindow::Present(const platform::SimulatedAdverts::Advert& advert, Action played, Action closed) {
    const Ref<Node> window = PopupManager::Instance()->LoadInResources("System/SimulatedAdvert");
    // Stored before Show runs, since Show can already close the window when the preset answer is
    // Skip.
    showing = window->GetComponent<SimulatedAdvertWindow>();
    showing->Show(advert, played, closed);
}

bool SimulatedAdvertWindow::IsShowing() {
    return showing != nullptr;
}

void SimulatedAdvertWindow::Show(const platform::SimulatedAdverts::Advert& advert, Action played, Action closed) {
    advert_ = advert;
    played_ = played;
    closed_ = closed;
    answer_ = platform::SimulatedAdverts::TakePreset();
    txtTitle->SetTerm(advert.kind == AdKind::Rewarded ? "SimulatedAdvert/title_rewarded"
                                                      : "SimulatedAdvert/title_interstitial");
    WireButton(btnClose, this, [this] { Close(); });
    Input::onBack.Add(this, [this] { Close(); });
    // Both loops run on real time, so they keep moving while game time stands still. They repeat
    // without end, and Close kills them through these handles.
    flip_ = Tween::JumpLocal(pancake, pancake->LocalPosition(), kFlipHeight, 1, kFlipSeconds)
                .SetLoops(-1)
                .SetRealTime()
                .SetTarget(this);
    spin_ = Tween::RotateBy(pancake, 360, kFlipSeconds).SetLoops(-1).SetRealTime().SetTarget(this);
    // Fills in the bar and the countdown at once, and acts on a preset Skip without waiting for a
    // frame.
    Update();
}

void SimulatedAdvertWindow::Update() {
    if (closing_) return;
    // Leaves before played_ can be called, so a skipped advert reports only its close.
    if (answer_ == Answer::Skip) return Close();
    elapsed_ += Clock::UnscaledDeltaTime();
    // The floor keeps the division below valid for an advert of zero length, which then lasts a
    // tenth of a second.
    const float seconds = std::max(advert_.seconds, 0.1f);
    imgProgress->SetFillAmount(std::min(elapsed_ / seconds, 1.0f));
    const bool rewarded = advert_.kind == AdKind::Rewarded;
    // done_ lets played_ through once, though the time condition stays true on every later frame.
    if (!done_ && elapsed_ >= seconds) {
        done_ = true;
        played_();
        if (const Ref<Node> icon = btnClose->node().FindDeep("imgReady")) icon->SetActive(true);
        Tween::PunchScale(btnClose->node(), {0.25f, 0.25f}, 0.4f).SetRealTime().SetTarget(this);
    }
    if (done_) {
        txtCountdown->SetTerm(rewarded ? "SimulatedAdvert/reward_earned" : "SimulatedAdvert/may_close");
        // A five-second advert with the Watch answer closes itself at about 5.4 seconds; otherwise
        // the window stays until the player closes it.
        if (answer_ == Answer::Watch && elapsed_ >= seconds + kWatchedCloseDelay) Close();
        return;
    }
    // Rounded up, so the text never reads 0 while time remains: with 5 seconds in all and 3.2
    // gone, it shows 2.
    const int left = static_cast<int>(std::ceil(seconds - elapsed_));
    txtCountdown->SetTerm(rewarded ? "SimulatedAdvert/reward_in" : "SimulatedAdvert/ends_in",
                          {{"NUM", std::to_string(left)}});
}

void SimulatedAdvertWindow::Close() {
    // The button, the back key and a preset answer all lead here, and only the first gets through.
    // As closing_ is set before Destroy, OnDestroy stays silent and the report below is the only
    // one.
    if (std::exchange(closing_, true)) return;
    flip_.Kill();
    spin_.Kill();
    Destroy(node());
    closed_();
}

void SimulatedAdvertWindow::OnDestroy() {
    // Taken away by anything else, it still reports its close, so that the game never waits on it.
    if (!closing_) {
        closing_ = true;
        closed_();
    }
    // Clears the reference only if it still points here, so a window presented since then stays
    // registered.
    if (showing == this) showing = nullptr;
}

COMPONENT_FIELDS(SimulatedOfferWallWindow, rows, taskRow, btnClose);

void SimulatedOfferWallWindow::Present(const std::vector<platform::SimulatedAdverts::WallTask>& tasks,
                                       Callback<int> done, Action closed) {
    const Ref<Node> window = PopupManager::Instance()->LoadInResources("System/SimulatedOfferWall");
    showingWall = window->GetComponent<SimulatedOfferWallWindow>();
    showingWall->Show(tasks, done, closed);
}

bool SimulatedOfferWallWindow::IsShowing() {
    return showingWall != nullptr;
}

void SimulatedOfferWallWindow::Show(const std::vector<platform::SimulatedAdverts::WallTask>& tasks, Callback<int> done,
                                    Action closed) {
    closed_ = closed;
    // The row in the layout serves as a template: it stays hidden, and each copy is switched on by
    // itself.
    taskRow->SetActive(false);
    for (size_t index = 0; index < tasks.size(); ++index) {
        // Copied because the click handler runs after Show has returned, when the caller's list
        // may be gone.
        const platform::SimulatedAdverts::WallTask task = tasks[index];
        const Ref<Node> row = Instantiate(taskRow, rows);
        row->SetName("task" + std::to_string(index));
        row->SetActive(true);
        row->FindDeep("txtTask")->GetComponent<Text>()->SetText(task.title);
        row->FindDeep("txtCredits")->GetComponent<Text>()->SetText("+" + std::to_string(task.credits));
        const Ref<Button> doIt = row->FindDeep("btnDo")->GetComponent<Button>();
        const Ref<Node> check = row->FindDeep("imgDone");
        check->SetActive(false);
        WireButton(doIt, this, [done, task, doIt, check] {
            // A task pays once.
            doIt->node().SetActive(false);
            check->SetActive(true);
            Tween::PunchScale(check, {0.3f, 0.3f}, 0.4f).SetRealTime();
            done(task.credits);
        });
    }
    WireButton(btnClose, this, [this] { Close(); });
    Input::onBack.Add(this, [this] { Close(); });
}

void SimulatedOfferWallWindow::Close() {
    if (std::exchange(closing_, true)) return;
    Destroy(node());
    closed_();
}

void SimulatedOfferWallWindow::OnDestroy() {
    if (!closing_) {
        closing_ = true;
        closed_();
    }
    if (showingWall == this) showingWall = nullptr;
}
