#pragma once

#include "engine/engine.h"
#include "platform/adverts.h"

// The desktop's advert: a few seconds of a little cooking show of our own, then a close button. Closed before the end,
// it has earned nothing. It stands above every window and over scene changes, as a network's advert would.
class SimulatedAdvertWindow : public Component {
    COMPONENT(SimulatedAdvertWindow, Component);

    // The presenter of the simulated adverts.
    static void Present(const platform::SimulatedAdverts::Advert& advert, Action played, Action closed);
    static bool IsShowing();

    Ref<Text> txtTitle;
    Ref<Text> txtCountdown;
    Ref<Image> imgProgress;
    Ref<Button> btnClose;
    Ref<Node> pancake;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Show(const platform::SimulatedAdverts::Advert& advert, Action played, Action closed);
    void Close();

    platform::SimulatedAdverts::Advert advert_;
    platform::SimulatedAdverts::Answer answer_ = platform::SimulatedAdverts::Answer::Player;
    Action played_;
    Action closed_;
    float elapsed_ = 0;
    bool done_ = false;
    bool closing_ = false;
    Tween flip_;
    Tween spin_;
};

// The desktop's offer wall: a board of tasks of our own that pay credits when done.
class SimulatedOfferWallWindow : public Component {
    COMPONENT(SimulatedOfferWallWindow, Component);

    static void Present(const std::vector<platform::SimulatedAdverts::WallTask>& tasks, Callback<int> done,
                        Action closed);
    static bool IsShowing();

    Ref<Node> rows;
    Ref<Node> taskRow;
    Ref<Button> btnClose;

protected:
    void OnDestroy() override;

private:
    void Show(const std::vector<platform::SimulatedAdverts::WallTask>& tasks, Callback<int> done, Action closed);
    void Close();

    Action closed_;
    bool closing_ = false;
};
