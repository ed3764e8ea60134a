/*
 * Runs the title in a fixed chain: after 0.5 s the play button pops in, 3 s later the next scene
 * starts loading with its activation held, and once that is ready the picture fades out. Only then
 * does isPlay let a tap through. The tap swaps the button for the loading display and releases the
 * scene 1.5 s later.
 */
#include "app/loading/start_game_main.h"

#include "data/remote/firebase_controller.h"
#include "foundation/diagnostics/logger.h"
#include "foundation/scenes/scene_name.h"
#include "ui/audio/audio_controller.h"

COMPONENT_FIELDS(StartGameMain, btnPlayScale, Optional(objButtonPlay), txtPlay, objLoading, objIconLoading, imgFade,
                 lstEffect, Optional(audioController));

namespace {

constexpr float kInitDelay = 0.5f;
constexpr float kPopSeconds = 0.5f;
constexpr float kWaitBeforeLoading = 3;
constexpr float kReadyProgress = 0.9f;
constexpr float kFadeSeconds = 1;
constexpr float kActivationDelay = 1.5f;

}  // namespace

void StartGameMain::Start() {
    // The scene's own player sits beside the title.
    if (!audioController) audioController = AudioController::Instance();
    Invoke("Init", kInitDelay, [this] { Init(); });
    if (!FirebaseController::Instance()) Log::Error("firebase controleller null");
    if (const Ref<Button> play = objButtonPlay ? objButtonPlay->GetComponent<Button>() : nullptr) {
        play->onClick.Add(this, &StartGameMain::_PlayClick);
    }
}

void StartGameMain::Init() {
    // The load hangs on the button's tween, so without a button the chain ends here.
    if (!objButtonPlay) return;
    objButtonPlay->SetLocalScale(0);
    // OutBack overshoots btnPlayScale a little before settling on it.
    Tween::Scale(objButtonPlay, btnPlayScale, kPopSeconds).SetEase(Ease::OutBack).OnComplete(Bind([this] {
        objIconLoading->SetActive(true);
        StartRoutine(LoadLoadingScene());
    }));
}

Routine StartGameMain::LoadLoadingScene() {
    co_await WaitSeconds(kWaitBeforeLoading);
    asyncLoad = Scenes::LoadAsync(SceneName::SCENE_DOWNLOAD_DATA);
    asyncLoad->allowActivation = false;
    // Polls once a frame. OnLoadDone raises isLoaded, which ends the loop and keeps it from
    // running twice.
    while (!asyncLoad->isDone && !isLoaded) {
        if (asyncLoad->progress >= kReadyProgress) OnLoadDone();
        co_await NextFrame();
    }
}

void StartGameMain::OnLoadDone() {
    Logger::Instance()->Debug("StartGameMain", "==========> Loading done!");
    isLoaded = true;
    objIconLoading->SetActive(false);
    txtPlay->SetActive(true);
    if (audioController) audioController->PlayMusic();
    for (const Ref<Node>& effect : lstEffect) effect->SetActive(true);
    // Taps count only after this fade. By then asyncLoad is set, which _PlayClick relies on.
    Tween::Fade(imgFade, 0, kFadeSeconds).OnComplete(Bind([this] { isPlay = true; }));
}

void StartGameMain::_PlayClick() {
    if (!isPlay) return;
    // Lowered at once, so a second tap cannot schedule another activation or send the event again.
    isPlay = false;
    for (const Ref<Node>& effect : lstEffect) effect->SetActive(false);
    if (audioController) audioController->PlayButtonClickSound();
    objButtonPlay->SetActive(false);
    objLoading->SetActive(true);
    // The delayed call holds the load itself and does not need this component.
    const Shared<SceneLoad> load = asyncLoad;
    Invoke("Activate", kActivationDelay, [load] { load->allowActivation = true; });
    if (const Ref<FirebaseController> firebase = FirebaseController::Instance()) {
        firebase->TrackEvent("play_button_clicked");
    }
}
