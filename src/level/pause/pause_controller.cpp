/*
 * Runs the pause window: volume, boosters, support and the ways back to the level or out of it.
 * UpdateUI wires the buttons through Setups and dresses the window for the level's difficulty
 * through SetUI. Volume changes from buttons and sliders meet in OnPressed_SFX, which updates the
 * controls and stores the value. Booster choices stay in their buttons until the player resumes,
 * when they are handed to GameplayManager as the window closes.
 */
#include "level/pause/pause_controller.h"

#include "data/rules/game_utils.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/pause/quitting.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_level_support.h"
#include "support/ai_help_service_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_progress_bar.h"

using namespace Gameplay;

COMPONENT_FIELDS(PauseController, rectPopup, pausePopupResumeButton, pausePopupBackButton, btnSupport, btnInforBoost,
                 redDotMsg, boostNoBurn, boostDoubCoin, boostTime, boostCombo, boostHappyHand, recomentTime,
                 recomentPan, recomentX2, lstSprRecomend, soundButton_Mute, soundButton_Minus, soundButton_Plus,
                 musicButton_Mute, musicButton_Minus, musicButton_Plus, soundSlider, musicSlider, soundProgressBar,
                 musicProgressBar, imgSound, imgMusic, sprSoundOn, sprSoundOff, sprMusicOn, sprMusicOff, headerNormal,
                 headerHard, headerSuperHard, txtTitleNormal, txtTitleHard, txtTitleSuperHard, txtChooseBoost, imgBg,
                 imgNote, slotBackgrounds, sprBgNormal, sprBgHard, sprBgSuperHard, sprNoteNormal, sprNoteHard,
                 sprNoteSup, sprBgBoostNormal, sprBgBoostHar, sprBgBoostSup, colorNormal, colorHard, colorSup);

namespace {

// These values are compared directly with hardLvl from the level data, so their order and numbers
// must not change.
enum Difficulty { kNormal, kHard, kSuperHard };

constexpr float kVolumeStep = 0.1f;
// What unmuting restores.
constexpr float kUsualSoundVolume = 0.65f;
constexpr float kUsualMusicVolume = 0.8f;

template <class T>
T ByDifficulty(int hardLvl, T normal, T hard, T superHard) {
    // An unknown difficulty counts as normal: 1 gives hard, 2 gives superHard, and 0, 5 or -1 give
    // normal.
    return hardLvl == kHard ? hard : hardLvl == kSuperHard ? superHard : normal;
}

float Volume(bool sound) {
    return sound ? APIManager::Instance()->SoundVolume() : APIManager::Instance()->MusicVolume();
}

void Click() {
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
}

void SetLevelTitle(Ref<Text> title, int hardLvl) {
    const bool replay = GameplayManager::IsReplayedLevel;
    const char* term = replay ? ByDifficulty(hardLvl, "GamePlay/level_replay", "GamePlay/hard_level_format_replay",
                                             "GamePlay/super_hard_level_format_replay")
                              : ByDifficulty(hardLvl, "GamePlay/LEVEL_FORMAT", "GamePlay/hard_level_format",
                                             "GamePlay/super_hard_level_format");
    // Replays of hard and super hard levels show the replay tier; a normal replay keeps
    // CurrentClass, as a first play does.
    const bool hardReplay = replay && (hardLvl == kHard || hardLvl == kSuperHard);
    I18nExtension::SetTextI18n(
        title, term,
        {{"LEVEL", replay ? APILevelSupport::levelReplay : GameplayManager::CurrentLevel},
         {"TIER", hardReplay ? GameAnalyticManager::kReplayTier : GameplayManager::CurrentClass}});
}

}  // namespace

void PauseController::Start() {
    Base::Start();
    SetStretchToParent();
}

void PauseController::SetStretchToParent() {
    rectPopup->Stretch();
}

void PauseController::OnDisable() {
    Base::OnDisable();
    // Undoes the Add in UpdateUI, so that a hidden window no longer reacts to new messages.
    AIHelpServiceManager::onAiHelpNewMsg.RemoveAll(this);
}

void PauseController::OnDestroy() {
    HideAllMsgBox();
    Base::OnDestroy();
}

void PauseController::UpdateUI() {
    Base::UpdateUI();
    Setups();
    SetUI();
    UpdateRedDotHelpMsg();
    // The dot is set once by hand just before this, since the event tells of later messages and
    // not of one already waiting.
    AIHelpServiceManager::onAiHelpNewMsg.Add(this, &PauseController::UpdateRedDotHelpMsg);
    btnSupport->SetActive(false);
    // The support button appears half a second after the window. The callback holds the button
    // itself and not the window.
    UIUtils::DelayCall(0.5f, [button = btnSupport] { button->SetActive(true); }).SetTarget(btnSupport);
}

// Calls the base's UpdateUI and not this class's own, which would run Setups again and go through
// the wiring of the buttons a second time.
void PauseController::OnShow() {
    Base::OnShow();
    // After a purchase on top of it, the window is shown again without having closed, and is the level's popup again.
    Base::UpdateUI();
}

void PauseController::Setups() {
    btnClose->onClick.Add(this, &PauseController::OnPressed_Resume);
    pausePopupResumeButton->onClick.Add(this, &PauseController::OnPressed_Resume);
    pausePopupBackButton->onClick.Add(this, &PauseController::OnPressed_Back);
    btnSupport->onClick.Add(this, &PauseController::OnClickBtnSupport);
    btnInforBoost->onClick.Add(this, &PauseController::OnClickBtnInforBoost);
    SetupVolume(true);
    SetupVolume(false);

    SaveBoostButtons(true);
    // Hints are cleared first, so an endless level, or one without a data row, ends up with none.
    HideRecomentBooster();
    const GameplayDataRow* row = GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    if (row && !GameplayManager::IsEndless) ShowRecomentBooster(row->isFinish);
}

// Wires one channel, sound or music, with the same four controls. The flag is captured by value,
// because the handlers run long after this call.
void PauseController::SetupVolume(bool sound) {
    (sound ? soundButton_Mute : musicButton_Mute)->onClick.Add(this, [this, sound] {
        Click();
        // Works as a toggle: sound at 0.4 goes to 0, and the next press brings 0.65, not 0.4,
        // because the earlier level is not remembered. Music comes back at 0.8.
        OnPressed_SFX(sound, Volume(sound) != 0 ? 0 : sound ? kUsualSoundVolume : kUsualMusicVolume);
    });
    (sound ? soundButton_Minus : musicButton_Minus)->onClick.Add(this, [this, sound] {
        OnPressed_SFXAppend(sound, -kVolumeStep);
    });
    (sound ? soundButton_Plus : musicButton_Plus)->onClick.Add(this, [this, sound] {
        OnPressed_SFXAppend(sound, kVolumeStep);
    });
    (sound ? soundSlider : musicSlider)->onValueChanged.Add(this, [this, sound](float value) {
        OnPressed_SFX(sound, value);
    });
    // Shows the stored volume on opening without writing it back.
    ShowVolume(sound, Volume(sound));
}

// The slider is set without notifying. Its listener calls OnPressed_SFX, which calls this method,
// so a normal set would send the change round again.
void PauseController::ShowVolume(bool sound, float value) {
    (sound ? soundSlider : musicSlider)->SetValueWithoutNotify(value);
    (sound ? soundProgressBar : musicProgressBar)->SetFillAmount(value);
    const Sprite& on = sound ? sprSoundOn : sprMusicOn;
    const Sprite& off = sound ? sprSoundOff : sprMusicOff;
    (sound ? soundButton_Mute : musicButton_Mute)->GetComponent<Image>()->sprite = value > 0 ? on : off;
}

void PauseController::OnPressed_SFX(bool sound, float value) {
    ShowVolume(sound, value);
    if (sound) {
        APIManager::Instance()->SetSoundVolume(value);
    } else {
        APIManager::Instance()->SetMusicVolume(value);
    }
}

void PauseController::OnPressed_SFXAppend(bool sound, float add) {
    Click();
    // Starts from the stored volume and stays within 0 and 1: 0.95 plus a step gives 1, and 0.05
    // minus a step gives 0.
    OnPressed_SFX(sound, Clamp01(Volume(sound) + add));
}

void PauseController::SetUI() {
    // Endless play has no level number or difficulty, so the normal header carries the
    // restaurant's name; restaurant 3 uses the term REST_NAME_3. The return also skips
    // SetColortext, which leaves the note and the slots as they are.
    if (GameplayManager::IsEndless) {
        SetHeader(kNormal);
        return I18nExtension::SetTextI18n(txtTitleNormal, Format("REST_NAME_{}", GameplayManager::CurrentRestaurant));
    }
    const GameplayDataRow* row = GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    // Without a data row the level is shown as normal.
    const int hardLvl = row ? row->hardLvl : kNormal;
    SetHeader(hardLvl);
    // Each header has its own title, so the text must go to the one whose header SetHeader has
    // just switched on.
    SetLevelTitle(ByDifficulty(hardLvl, txtTitleNormal, txtTitleHard, txtTitleSuperHard), hardLvl);
    SetColortext(hardLvl);
}

void PauseController::SetHeader(int hardLvl) {
    imgBg->sprite = ByDifficulty(hardLvl, sprBgNormal, sprBgHard, sprBgSuperHard);
    // Written as neither hard nor super hard, so an unknown value still gets a header, in line
    // with ByDifficulty. Exactly one of the three is active.
    headerNormal->SetActive(hardLvl != kHard && hardLvl != kSuperHard);
    headerHard->SetActive(hardLvl == kHard);
    headerSuperHard->SetActive(hardLvl == kSuperHard);
}

void PauseController::SetColortext(int hardLvl) {
    // Unlike the header, the colours and slot pictures are left untouched for a value outside 0 to
    // 2.
    if (hardLvl < kNormal || hardLvl > kSuperHard) return;
    txtChooseBoost->color = ByDifficulty(hardLvl, colorNormal, colorHard, colorSup);
    imgNote->sprite = ByDifficulty(hardLvl, sprNoteNormal, sprNoteHard, sprNoteSup);
    for (const Ref<Image>& slot : slotBackgrounds) {
        slot->sprite = ByDifficulty(hardLvl, sprBgBoostNormal, sprBgBoostHar, sprBgBoostSup);
    }
}

void PauseController::OnPressed_Resume() {
    Click();
    // Set before closing, so that the location is in place when the callback hands over the
    // boosters.
    GameAnalyticManager::SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION::PAUSE_SREEN);
    Close(Bind([this] {
        // The flags are read when the callback runs, not at the tap. They are plain bools in a
        // fixed order, so the compiler would not notice two of them swapped.
        GameplayManager::Instance()->OnPausePopupButtonPressed_Resume(
            boostDoubCoin->isUseBoost, boostNoBurn->isUseBoost, boostTime->isUseBoost, boostCombo->isUseBoost,
            boostHappyHand->isUseBoost, true);
    }));
}

void PauseController::OnPressed_Back() {
    Click();
    Close([] { GameplayManager::Instance()->OnPausePopupButtonPressed_Back(); });
}

// Closes without handing over the booster choices. The level is resumed first, so onHideDone runs
// after ResumeLevel has returned.
void PauseController::OnCloseImmediately(Action onHideDone) {
    Close([onHideDone] {
        Quitting::ResumeLevel();
        onHideDone();
    });
}

void PauseController::UpdateRedDotHelpMsg() {
    redDotMsg->SetActive(AIHelpServiceManager::hasNewMessage);
}

void PauseController::OnClickBtnSupport() {
    AudioManager::Instance()->PlaySoundBtn();
    // Without a connection neither page opens and the waiting message keeps its mark. With a new
    // message the conversation opens and Reset follows; otherwise the player gets the FAQs.
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!AIHelpServiceManager::hasNewMessage) return AIHelpServiceManager::ShowFAQsWithConfig();
    AIHelpServiceManager::ShowConversationWithConfig();
    AIHelpServiceManager::Reset();
}

void PauseController::OnClickBtnInforBoost() {
    PopupManager::Open(UIConstants::UIInfoBoost);
    GameAnalyticManager::TrackEvent("SHOW_INFO_BOOST", {{"location", "GAME_PAUSE"}});
}
