#include "ui/widgets/wire_button.h"

#include "ui/audio/audio_manager.h"

void WireButton(Ref<Button> button, const Object* owner, Action handler) {
    if (!button) return;
    button->onClick.RemoveAll(owner);
    button->onClick.Add(owner, [handler] {
        // A dialog can show before the managers, when the game cannot start.
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundBtn();
        handler();
    });
}

void WireQuietButton(Ref<Button> button, const Object* owner, Action handler) {
    if (!button) return;
    button->onClick.RemoveAll(owner);
    button->onClick.Add(owner, std::move(handler));
}
