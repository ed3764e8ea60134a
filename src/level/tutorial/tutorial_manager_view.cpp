/*
 * Loads the tutorial's single speech bubble, fills it for each speech and switches it on and off,
 * with an optional scale effect. LoadBundle has to run first, because it fills the shared view
 * that the other methods work on; until then ShowBubble and SetupButtons only log an error.
 * ShowBubble and Hide both go through SetActiveBubble, which switches the canvas, and
 * IsBubbleActive reads that same switch. SetupButtons belongs between a hide and the next show,
 * since hiding turns both side buttons off.
 */
#include "content/bundles/asset_bundle_loader.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/routines/mono_manager.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/tutorial/tutorial_background_size_controller.h"
#include "level/tutorial/tutorial_bubble_placer.h"
#include "level/tutorial/tutorial_manager.h"
#include "ui/i18n/i18n_extension.h"

namespace Gameplay {
namespace {

constexpr const char* kBundle = "general-tutorial";
constexpr const char* kTemplate = "UI Tutorial";
constexpr int kSortingOrder = 100;
constexpr float kEffectScale = 0.96f;
constexpr float kEffectSeconds = 0.2f;

// The one speech bubble, which is kept for the whole run.
struct View {
    Ref<Canvas> canvas;
    Ref<Node> bubbleGo;
    Ref<Node> bubbleEffect;
    Ref<Text> contentText;
    Ref<TutorialBackgroundSizeController> background;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Node> iconKey;
    Ref<TutorialBubblePlacer> placer;
    // Shared by all effects, so that input comes back even when one of them is cut short.
    bool turnedInputOff = false;
} view;

// A null result on either path makes LoadBundle throw.
Ref<Node> LoadViewTemplate() {
    if (!APIManager::IsLevelDebugMode()) {
        return AssetBundleLoader::Instance()->LoadAssetFromBundle<Ref<Node>>(kBundle, kTemplate);
    }
    const bool fromResources = !LoadRestaurantManager::Instance()->LoadResourceFromLocal_General();
    const std::string path = ZanforUtilities::GetGeneralBundleFolderPathWS(fromResources) + kBundle;
    Vostrel::AssetBundleManager::LoadError error{};
    return Vostrel::AssetBundleManager::Instance()->LoadGameObject(path, kTemplate, error);
}

// No tap gets through while it plays.
void PlayEffect(float from, float to, Action onComplete) {
    // Only an effect that finds input on raises the flag. If other code had already turned input
    // off, it stays off when the effect ends.
    if (Input::Enabled()) view.turnedInputOff = true;
    Input::SetEnabled(false);
    view.bubbleEffect->SetLocalScale(from);
    // On real time, so that a paused game gets its input back.
    Tween::Scale(view.bubbleEffect, to, kEffectSeconds).SetRealTime().OnComplete([onComplete] {
        // Input comes back before onComplete runs. A callback that starts the next effect then
        // finds input on and turns it off again for itself; in the reverse order, this line would
        // let taps through during that new effect.
        if (std::exchange(view.turnedInputOff, false)) Input::SetEnabled(true);
        onComplete();
    });
}

void ShowCanvas() {
    view.canvas->SetActive(true);
    // The layout is rebuilt once the canvas is on and before the background is sized, so the
    // sizing follows the layout of the new text.
    Layout::Rebuild(*view.bubbleGo);
    view.background->SetBackgroundSize();
}

void SetupButton(Ref<Button> button, const std::string& text, Action action) {
    // A button without text or action is left as it is, which after a hide means switched off.
    if (text.empty() || !action) return;
    button->node().Child(0)->GetComponent<Text>()->SetText(text);
    // The button outlives each bubble, so without this a tap would also run the actions of earlier
    // ones.
    button->onClick.Clear();
    button->onClick.Add(action);
    button->SetActive(true);
}

}  // namespace

bool TutorialManager::LoadBundle() {
    // Repeated calls end here, so there is one canvas and the tap handlers below are added once.
    if (view.canvas) return true;
    const Ref<Node> original = LoadViewTemplate();
    if (!original) throw Error("UI Tutorial error.");

    const Ref<Node> root = Instantiate(original, MonoManager::Instance()->node());
    view.canvas = root->GetComponent<Canvas>();
    view.bubbleGo = root->Child(0);
    view.bubbleEffect = view.bubbleGo->Child(0);
    view.contentText = view.bubbleEffect->Find("content")->GetComponent<Text>();
    const Ref<Node> background = view.bubbleEffect->Child(0);
    view.background = background->GetComponent<TutorialBackgroundSizeController>();
    view.leftButton = background->Find("Button Left")->GetComponent<Button>();
    view.rightButton = background->Find("Button Right")->GetComponent<Button>();
    view.iconKey = background->Find("key");
    originScale = view.bubbleGo->LocalScale();
    view.placer = root->AddComponent<TutorialBubblePlacer>();
    view.placer->bubble = view.bubbleGo;
    view.placer->leftMascot = view.background->mcGo;
    view.placer->rightMascot = view.background->mcRightGo;
    view.placer->parts = {background,
                          view.background->mcGo,
                          view.background->mcRightGo,
                          Ref<Node>(&view.leftButton->node()),
                          Ref<Node>(&view.rightButton->node()),
                          background->Find("btnOke")};

    // These handlers stay for good. ShowBubble replaces the stored callbacks instead of adding
    // listeners.
    view.bubbleGo->GetComponent<Button>()->onClick.Add(&OnTapBubble);
    view.background->AddBtnCallBack(&OnTapOkButton);
    // Starts hidden, or the first ShowBubble would take the fresh canvas for an open bubble and
    // SetupButtons would refuse to run.
    view.canvas->SetActive(false);
    view.canvas->sortingOrder = kSortingOrder;
    return true;
}

void TutorialManager::ShowBubble(const TutorialSpeech& speech) {
    if (!view.canvas) return Log::Error("You need to load bundle of Tutorial before showing!");
    // An open bubble is hidden first, and this method then runs again from the start. The speech
    // is captured by value because the hide effect ends after this call has returned.
    if (IsBubbleActive()) return Hide([speech] { ShowBubble(speech); }, speech.showEffect);

    // Empty content keeps the text of the previous bubble.
    if (!speech.content.empty()) I18nExtension::SetTextI18n(view.contentText, speech.content, speech.contentParams);
    OnTapBubbleCallback = speech.onTapBubbleCallback;
    OnTapOkeBtnCallBack = speech.actionBtnOk;
    view.placer->SetWanted(speech.localPosition);
    view.iconKey->SetActive(speech.showKey);
    view.background->SetWidthText();
    view.background->SetBtnText(speech.btnOkText);
    view.background->SetMCPos(!speech.showMCOnRightSide, speech.showTapToContinue, speech.showOkBtn,
                              speech.mcEmotion == MC_EMOTION::UPSET);
    SetActiveBubble(true, nullptr, speech.bubbleScale, speech.showEffect);
}

void TutorialManager::Hide(Action onComplete, bool hideEffect) {
    SetActiveBubble(false, onComplete, {}, hideEffect);
}

void TutorialManager::SetActiveBubble(bool active, Action onComplete, Vec2 activeScale, bool showEffect) {
    // A call that would change nothing stops here without running onComplete, so hiding a hidden
    // bubble never calls back.
    if (!view.canvas || IsBubbleActive() == active) return;

    if (!active) {
        view.leftButton->SetActive(false);
        view.rightButton->SetActive(false);
        const Action hide = [onComplete] {
            // The canvas must be off before onComplete: ShowBubble passes a callback that shows
            // the next speech, and it would start another hide if the bubble still counted as
            // active.
            view.canvas->SetActive(false);
            onComplete();
        };
        return showEffect ? PlayEffect(1, kEffectScale, hide) : hide();
    }

    ShowCanvas();
    if (showEffect) {
        Tween::KillTarget(view.bubbleEffect);
        PlayEffect(kEffectScale, 1, onComplete);
    } else {
        // An x of 0 means that no scale was given: {0, 0} becomes {1, 1}, while {1.2, 1.2} is used
        // as it is.
        view.bubbleGo->SetLocalScale(activeScale.x == 0 ? Vec2{1, 1} : activeScale);
        onComplete();
    }
}

// Still true during the hide effect, as the canvas goes off only at its end.
bool TutorialManager::IsBubbleActive() {
    return view.canvas && view.canvas->IsActiveSelf();
}

bool TutorialManager::HoldsNode(const Node& node) {
    if (!view.canvas) return false;
    // Climbs from the node itself through its parents, so the canvas's own node counts as held
    // too.
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (at == &view.canvas->node()) return true;
    }
    return false;
}

void TutorialManager::SetupButtons(const std::string& leftText, const std::string& rightText, Action leftAction,
                                   Action rightAction) {
    // Buttons set while a bubble is up would be lost, because the next ShowBubble hides that
    // bubble and its buttons first.
    if (!view.canvas || IsBubbleActive()) {
        return Log::Error("You need to load / hide bundle of Tutorial before setuping!");
    }
    SetupButton(view.leftButton, leftText, leftAction);
    SetupButton(view.rightButton, rightText, rightAction);
}

Vec3 TutorialManager::GetBubblePosition() {
    return view.bubbleGo ? view.bubbleGo->Position() : Vec2();
}

}  // namespace Gameplay
