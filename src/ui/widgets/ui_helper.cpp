/*
 * Starts the items half a second apart and wires the close button when the last one begins.
 */
#include "ui/widgets/ui_helper.h"

#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/widgets/item_scale_simple.h"

COMPONENT_FIELDS(UIHelper, btnClose, listObjShow);

namespace {

void Click() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

}  // namespace

void UIHelper::Show() {
    ShowQuietly();
    Click();
}

void UIHelper::Hide() {
    HideQuietly();
    Click();
}

void UIHelper::ShowQuietly() {
    constexpr float kSecondsApart = 0.5f;
    btnClose->onClick.Clear();
    for (int i = 0; i < Count(listObjShow); ++i) listObjShow[i]->RunFx(i * kSecondsApart);
    // Three items begin at 0, 0.5 and 1, so closing is wired at 1; max keeps an empty list at 0.
    const float lastDelay = std::max(0, Count(listObjShow) - 1) * kSecondsApart;
    UIUtils::DelayCall(lastDelay, [this] { btnClose->onClick.Add(this, &UIHelper::Hide); }).SetTarget(this);
}
