#include "events/help/help_event_infor.h"

#include "ui/audio/audio_manager.h"

COMPONENT_FIELDS(HelpEventInfor, btnClose, items);

namespace {

constexpr float kPopGap = 0.5f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void HelpEventInfor::Awake() {
    btnClose->onClick.Add(this, &HelpEventInfor::Close);
}

// The close button waits for the last item, so that the help is seen whole.
void HelpEventInfor::OnEnable() {
    btnClose->SetInteractable(false);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->SetLocalScale(0);
        pops.push_back(Tween::Scale(items[i], 1, kPopSeconds)
                           .SetDelay(kPopGap * static_cast<float>(i))
                           .SetEase(Ease::OutBack)
                           .SetRealTime()
                           .SetTarget(items[i]));
    }
    // Closable as the last item begins to show.
    const float last = items.empty() ? 0.0f : kPopGap * static_cast<float>(items.size() - 1);
    pops.push_back(Tween::Delay(last, Bind([this] { btnClose->SetInteractable(true); })).SetRealTime());
    if (const auto audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

void HelpEventInfor::OnDisable() {
    for (const Tween& pop : pops) pop.Complete();
    pops.clear();
}

void HelpEventInfor::Close() {
    AudioManager::Instance()->PlaySoundBtn();
    const Ref<HelpEventInfor> self = this;
    if (hideCallBack) hideCallBack();
    if (self) node().SetActive(false);
}
