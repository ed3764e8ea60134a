/*
 * Keeps the stored volumes, the switches, the sliders and the bars in step. Each handler writes to
 * AudioConstant first and then calls a Refresh method, which reads the volume back and redraws
 * from it. Changes to the music also go to AudioManager, while the two sound volumes are only
 * stored here.
 */
#include "settings/ui_setting.h"

#include "ui/audio/audio_constant.h"
#include "ui/audio/audio_manager.h"
#include "ui/widgets/ui_progress_bar.h"

namespace {

// A step of 0.1 from 0.95 must reach 1, and the stored value must not drift by float error.
float Stepped(float volume, float step) {
    // Rounds to hundredths first and clamps after: 0.65 up gives 0.75, and 0.05 down gives -0.05,
    // which becomes 0.
    return std::clamp(std::round((volume + step) * 100) / 100, 0.f, 1.f);
}

void Click() {
    AudioManager::Instance()->PlaySoundBtn();
}

}  // namespace

void UISetting::RefreshSoundSwitch() {
    const float volume = AudioConstant::GetVolumeSound();
    // The button names tell the present state: the one named On shows above 0, and a click on it
    // mutes.
    btnSoundOn->SetActive(volume > 0);
    btnSoundOff->SetActive(volume <= 0);
    // Setting the value without notice keeps a redraw from firing onValueChanged, which would call
    // OnSliderSound and lead back here.
    sliderSound->SetValueWithoutNotify(volume);
    soundProgressBar->SetFillAmount(volume);
}

void UISetting::RefreshMusicSwitch() {
    const float volume = AudioConstant::GetVolumeMusic();
    btnMusicOn->SetActive(volume > 0);
    btnMusicOff->SetActive(volume <= 0);
    sliderMusic->SetValueWithoutNotify(volume);
    musicProgressBar->SetFillAmount(volume);
}

void UISetting::RefreshSoundCus() {
    const float volume = AudioConstant::GetVolumeSoundCus();
    sliderSoundCus->SetValueWithoutNotify(volume);
    if (const Ref<UIProgressBar> bar = sliderSoundCus->GetComponent<UIProgressBar>()) bar->SetFillAmount(volume);
}

void UISetting::OnClickBtnSoundOn() {
    AudioConstant::SetVolumeSound(0);
    RefreshSoundSwitch();
    Click();
}

void UISetting::OnClickBtnSoundOff() {
    // The volume from before the mute is not kept, so switching on again gives 0.65 whatever it
    // was.
    AudioConstant::SetVolumeSound(kUsualSoundVolume);
    RefreshSoundSwitch();
    Click();
}

void UISetting::OnClickBtnMusicOn() {
    AudioConstant::SetVolumeMusic(0);
    RefreshMusicSwitch();
    // The map track is stopped as well as muted, so OnClickBtnMusicOff has to start it again.
    AudioManager::Instance()->StopMusicSingle(TypeAudio::Music_Map);
    Click();
}

void UISetting::OnClickBtnMusicOff() {
    AudioConstant::SetVolumeMusic(kUsualMusicVolume);
    RefreshMusicSwitch();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Music_Map);
    Click();
}

void UISetting::StepSound(float step) {
    AudioConstant::SetVolumeSound(Stepped(AudioConstant::GetVolumeSound(), step));
    RefreshSoundSwitch();
    Click();
}

void UISetting::StepSoundCus(float step) {
    AudioConstant::SetVolumeSoundCus(Stepped(AudioConstant::GetVolumeSoundCus(), step));
    RefreshSoundCus();
    Click();
}

void UISetting::StepMusic(float step) {
    const float volume = Stepped(AudioConstant::GetVolumeMusic(), step);
    AudioConstant::SetVolumeMusic(volume);
    RefreshMusicSwitch();
    Click();
    AudioManager::Instance()->PlayMusicRealtime(volume);
}

void UISetting::OnSliderMusic(float value) {
    AudioConstant::SetVolumeMusic(value);
    RefreshMusicSwitch();
    AudioManager::Instance()->PlayMusicRealtime(value);
    musicProgressBar->SetFillAmount(value);
}

void UISetting::OnSliderSound(float value) {
    AudioConstant::SetVolumeSound(value);
    RefreshSoundSwitch();
    soundProgressBar->SetFillAmount(value);
}

void UISetting::OnSliderSoundCus(float value) {
    AudioConstant::SetVolumeSoundCus(value);
    RefreshSoundSwitch();
    RefreshSoundCus();
}
