#pragma once

#include "engine/engine.h"

class AudioController;

// The title scene: the play button pops in while the loading scene loads behind it, and a tap lets the boot begin.
class StartGameMain : public Component {
    COMPONENT(StartGameMain, Component);

    // Ignored until the title has faded in.
    void _PlayClick();

    float btnPlayScale = 1.2f;
    Ref<Node> objButtonPlay;
    Ref<Node> txtPlay;
    Ref<Node> objLoading;
    Ref<Node> objIconLoading;
    Ref<Image> imgFade;
    std::vector<Ref<Node>> lstEffect;
    Ref<AudioController> audioController;

    Shared<SceneLoad> asyncLoad;
    bool isLoaded = false;
    bool isPlay = false;

protected:
    void Start() override;

private:
    void Init();
    Routine LoadLoadingScene();
    void OnLoadDone();
};
