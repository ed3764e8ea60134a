/*
 * Swaps the map's music for the event restaurant's while the letter is open, and swaps it back on
 * either way of closing.
 */
#include "events/special/ui_letter.h"

#include "content/bundles/asset_bundle_loader.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "ui/audio/audio_manager.h"

COMPONENT_FIELDS(EventSP::UILetter);

namespace EventSP {

void UILetter::OnShow() {
    Base::OnShow();
    AudioManager::Instance()->PauseMusicSingle(TypeAudio::Music_Map);
    const auto event = SpecialEventManager::eventData();
    if (!event) return;
    // The load can end after the letter has closed. Without the active check the restaurant's tune
    // would then start over the map's music.
    AssetBundleLoader::Instance()->LoadAudioBundleGamePlay(event->rest_id, Bind([this] {
                                                               if (IsActiveInTree())
                                                                   AudioManager::Instance()->PlayMusicNormal(
                                                                       TypeAudio::Music_Bg_GamePlay, {}, true);
                                                           }));
}

void UILetter::OnClickBtnClose() {
    Base::OnClickBtnClose();
    Close();
}

void UILetter::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    Close();
}

// Both calls are needed even with no event, since OnShow pauses the map's music before it looks
// for one.
void UILetter::Close() {
    AudioManager::Instance()->StopMusicSingle(TypeAudio::Music_Bg_GamePlay);
    AudioManager::Instance()->UnPauseSingleAudio(TypeAudio::Music_Map);
}

}  // namespace EventSP
