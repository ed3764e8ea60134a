#include "ui/widgets/wire_button.h"

#include "ui/audio/audio_manager.h"

void WireButton(Ref<Button> button, const Object* owner, Action handler) {
    if (!button) return;
    button->onClick.RemoveAll(owner);
    button->onClick.Add(owner, [handler] {
        AudioManager::Instance()->PlaySoundBtn();
        handler();
    });
}
