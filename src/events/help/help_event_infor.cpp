/*
 * Pops in the help items one by one and wires the close button only when the last one starts.
 */
#include "events/help/help_event_infor.h"

#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/widgets/item_scale_simple.h"

COMPONENT_FIELDS(HelpEventInfor, btnClose, listObjShow);

namespace {

constexpr float kSecondsApart = 0.5f;

void Click() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

}  // namespace

void HelpEventInfor::Show() {
    btnClose->onClick.Clear();
    for (int i = 0; i < Count(listObjShow); ++i) listObjShow[i]->RunFx(static_cast<float>(i) * kSecondsApart);
    // Four items start at 0, 0.5, 1 and 1.5 seconds, so closing works from 1.5; an empty list
    // gives 0.
    const float lastDelay = static_cast<float>(std::max(0, Count(listObjShow) - 1)) * kSecondsApart;
    wiring.Kill();
    wiring = UIUtils::DelayCall(lastDelay, Bind([this] { btnClose->onClick.Add(this, &HelpEventInfor::Hide); }))
                 .SetTarget(this);
    Click();
}

void HelpEventInfor::Hide() {
    Click();
    // The callback may destroy this panel, so it is checked before being hidden.
    const Ref<HelpEventInfor> self = this;
    if (hideCallBack) hideCallBack();
    if (self) node().SetActive(false);
}
