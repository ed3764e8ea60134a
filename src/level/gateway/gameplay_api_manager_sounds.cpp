/*
 * Passes a level's music and sounds to the AudioManager. Two flags track the background music, so
 * that repeated calls to start, pause or resume it have no effect. Customer voices depend on
 * SetupSounds having registered each customer's sex, and take turns through the configured lists.
 * Volumes are read and set in every mode, while playing is silent in the level-debug mode.
 */
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/config/configs_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/audio/audio_constant.h"
#include "ui/audio/audio_manager.h"

namespace Gameplay {
namespace {

// A delay of 0 or less runs the action at once, before the caller goes on; a longer one runs it
// later.
void RunAfter(float delay, const Action& action) {
    if (delay <= 0) return action();
    Tween::Delay(delay, action);
}

}  // namespace

float APIManager::SoundVolume() {
    return AudioConstant::GetVolumeSound();
}

void APIManager::SetSoundVolume(float volume) {
    AudioConstant::SetVolumeSound(volume);
}

float APIManager::MusicVolume() {
    return AudioConstant::GetVolumeMusic();
}

void APIManager::SetMusicVolume(float volume) {
    AudioConstant::SetVolumeMusic(volume);
}

void APIManager::IsActiveBackgroudMusic(bool value, bool isResumePause) {
    if (IsLevelDebugMode()) return;
    Log::Trace(Format("{} [debugmusic] active bg music: {}, {}", DateTime::Now().ToString(), Strings::ToString(value),
                      Strings::ToString(isResumePause)));
    // From a fresh start, true plays the track, false pauses it, and the next true resumes it. A
    // second true or false in a row matches no branch. `isResumePause` matters only when resuming.
    if (value && !_IsPlayedBackgroudMusic) {
        _IsPlayedBackgroudMusic = true;
        _IsPauseBackgroudMusic = false;
        AudioManager::Instance()->PlayMusicNormal(TypeAudio::Music_Bg_GamePlay, {}, true);
    } else if (value && _IsPauseBackgroudMusic) {
        _IsPauseBackgroudMusic = false;
        AudioManager::Instance()->UnPauseAllMusic(isResumePause);
    } else if (!value && _IsPlayedBackgroudMusic && !_IsPauseBackgroudMusic) {
        _IsPauseBackgroudMusic = true;
        AudioManager::Instance()->PauseAllMusic();
    }
}

void APIManager::StopBackgroudMusic() {
    if (IsLevelDebugMode() || !_IsPlayedBackgroudMusic) return;
    // With both flags cleared, the next activation starts the track anew and doesn't try to resume
    // it.
    _IsPlayedBackgroudMusic = _IsPauseBackgroudMusic = false;
    AudioManager::Instance()->StopAllMusic();
    // The level may end while its music is paused, so the pause is lifted too. It comes after the
    // stop, since before it the old track would resume.
    AudioManager::Instance()->UnPauseAllMusic(false);
}

void APIManager::SetupSounds(const std::vector<std::string>& females, const std::vector<std::string>& males) {
    for (const std::string& name : females) isCusMale[name] = false;
    // Males are written last, so a name in both lists counts as male. Later calls add to the map
    // and don't clear it.
    for (const std::string& name : males) isCusMale[name] = true;
}

void APIManager::StopSound(TypeAudio type) {
    if (!IsLevelDebugMode()) AudioManager::Instance()->StopMusicSingle(type);
}

void APIManager::PlaySound(TypeAudio type, bool force) {
    if (!IsLevelDebugMode() && (force || GameplayManager::LevelStarted))
        AudioManager::Instance()->PlayMusicNormal(type);
}

void APIManager::PlaySound(const std::string& type, const std::string&, float playTime, float delay) {
    // LevelStarted is tested when the call is made, not when the delay is over. The item's name
    // plays no part.
    if (IsLevelDebugMode() || !GameplayManager::LevelStarted || type.empty()) return;
    // The lambda copies its values, because with a delay it runs after the parameters are gone.
    RunAfter(delay, [=] {
        if (playTime > 0) return AudioManager::Instance()->PlaySoundCooking(type, playTime);
        AudioManager::Instance()->PlayMusicNormal(TypeAudio::None, type);
    });
}

void APIManager::PlaySound(const std::string& cus, bool isHappy) {
    if (IsLevelDebugMode()) return;
    const Configs& configs = ConfigsManager::Instance()->Main();
    // Every customer must have gone through SetupSounds before the first voice, or this throws.
    if (!isCusMale.contains(cus)) throw ExceptionMan::GetException("not found info of cus: " + cus, isHappy);
    const bool male = isCusMale[cus];
    const CustomerSounds& sounds = male ? configs.maleSounds : configs.femaleSounds;
    const std::vector<TypeAudio>& voices = isHappy ? sounds.happies : sounds.angries;
    int& happyTurn = male ? nowMaleHappySound : nowFemaleHappySound;
    int& angryTurn = male ? nowMaleAngrySound : nowFemaleAngrySound;
    // Sex and mood each have their own counter, shared by all customers of that kind. With three
    // voices, turns 0 to 3 play voices 0, 1, 2 and 0 again.
    const int turn = isHappy ? happyTurn++ : angryTurn++;
    if (!voices.empty()) AudioManager::Instance()->PlayMusicNormal(voices[turn % Count(voices)]);
}

void APIManager::PlaySound_TapFood(const std::string& code, float delay) {
    // The wait is done here, so the inner call passes a delay of 0. LevelStarted is therefore
    // tested after the wait, and a tap sound due after the level stops is dropped.
    RunAfter(delay, Bind([this, code] {
                 if (code.empty()) return PlaySound(TypeAudio::Sound_Tap_Food);
                 PlaySound(code, {}, 0, 0);
             }));
}

void APIManager::PlaySoundcus(const std::string& cus, CustomerSound type) {
    if (IsLevelDebugMode()) return;
    // Needs neither a registered customer nor a started level; the sound's name is built from the
    // customer and the enumerator.
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::None, Format("{0}_{1}", cus, EnumName(type)));
}

}  // namespace Gameplay
