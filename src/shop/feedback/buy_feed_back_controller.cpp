/*
 * Runs a "purchased by" counter that timers drive, and animates the message items that go with it.
 * BuyFeedBackController::Init draws a number of ticks from the config range, schedules them all at
 * once and saves the advanced count straight away. The last tick ends the run and calls
 * CheckReplay, which clears the messages after a random pause. BuyFeedBackItem fills one message,
 * flies it between two points and fades it out.
 */
#include "shop/feedback/buy_feed_back_controller.h"

#include <limits>

#include "data/config/game_config_manager.h"
#include "engine/io/prefs.h"
#include "shop/feedback/table_fake_iap.h"
#include "social/teams/social_resouces.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"

namespace {

constexpr float kTickSeconds = 1.1f;
constexpr float kFlySeconds = 3;
constexpr float kShownSeconds = 1.5f;
constexpr float kFadeSeconds = 1;
constexpr float kHideFadeSeconds = 1.5f;

// Falls back to a default-built table while the config or its table is absent, so callers can
// always read the ranges.
const TableFakeIAP& Table() {
    static const TableFakeIAP defaults;
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    return config && config->tableFakeIAP ? *config->tableFakeIAP : defaults;
}

}  // namespace

COMPONENT_FIELDS(BuyFeedBackItem, root, imgAvatar, txtMsg, txtUserName, canvasGroup);

void BuyFeedBackItem::Init(const std::string& userName, const std::string& msg, int avatarId) {
    const Ref<Image> avatar = imgAvatar;
    // The picture may arrive after the item is gone, so the callback holds the image itself and
    // checks it first.
    SocialResouces::LoadLocalAvatar(0, avatarId, [avatar](Sprite sprite) {
        if (avatar) avatar->sprite = sprite;
    });
    txtUserName->SetText(userName);
    I18nExtension::SetTextI18n(txtMsg, msg);
}

void BuyFeedBackItem::Show(float delay, Ref<Node> startPos, Ref<Node> endPos, Action onShow, Action onComplete) {
    node().SetActive(true);
    root->SetActive(false);
    // An earlier fade leaves the alpha at 0, and a reused item would stay invisible.
    canvasGroup->alpha = 1;
    const Ref<BuyFeedBackItem> self = this;
    UIUtils::DelayCall(delay, Bind([self, startPos, endPos, onShow, onComplete] {
                           self->root->SetActive(true);
                           self->root->SetPosition(startPos->Position());
                           Tween::Move(self->root, endPos->Position(), kFlySeconds).SetRealTime().SetTarget(self);
                           onShow();
                           // The fade starts 1.5 seconds after the item appears and takes 1, so
                           // onComplete comes at 2.5 seconds, while the flight runs for 3. With a
                           // delay of 1, that is 3.5 seconds after the call.
                           Tween::FadeGroup(self->canvasGroup, 0, kFadeSeconds)
                               .SetDelay(kShownSeconds)
                               .SetRealTime()
                               .SetTarget(self)
                               .OnComplete(onComplete);
                       }))
        .SetTarget(this);
}

void BuyFeedBackItem::PlayHideAnim(float delay) {
    const Ref<BuyFeedBackItem> self = this;
    Tween::FadeGroup(canvasGroup, 0, kHideFadeSeconds).SetDelay(delay).SetRealTime().SetTarget(this).OnComplete([self] {
        if (self) self->root->SetActive(false);
    });
}

COMPONENT_FIELDS(BuyFeedBackController, purchasedCountKey, txtPurchasedBy, startPos, endPos, feedBackItems, messageRoot,
                 messageItem);

void BuyFeedBackController::Start() {
    node().SetActive(false);
}

void BuyFeedBackController::StartAnim(const std::string&) {}

void BuyFeedBackController::Init(int) {
    const TableFakeIAP& table = Table();
    const int ticks = Random::Range(table.fakeMessageMin, table.fakeMessageMax);
    messageItem->SetActive(false);
    isPlaying = true;
    const Ref<BuyFeedBackController> self = this;
    // The bound is inclusive, giving ticks + 1 steps: with ticks at 5, the count rises 6 times,
    // the last at 5 * 1.1 = 5.5 seconds.
    for (int i = 0; i <= ticks; ++i) {
        UIUtils::DelayCall(i * kTickSeconds, Bind([self, i, ticks] {
                               ++self->purchasedCount;
                               I18nExtension::SetTextI18n(self->txtPurchasedBy, "purchase_by",
                                                          {{"NUM", self->purchasedCount}});
                               if (i < ticks) return;
                               // Has to be cleared first, or CheckReplay would return at once.
                               self->isPlaying = false;
                               self->CheckReplay();
                           }))
            .SetTarget(this);
    }
    // The count never wraps past the largest int: it starts again from 1.
    const int64_t sum = int64_t{Prefs::GetInt(currentKey, 1)} + ticks + 1;
    Prefs::SetInt(currentKey, sum >= std::numeric_limits<int>::max() ? 1 : static_cast<int>(sum));
}

void BuyFeedBackController::CheckReplay() {
    if (isPlaying || forceStop) return;
    const TableFakeIAP& table = Table();
    const float pause =
        Random::Range(static_cast<float>(table.fakeMessageReplayMin), static_cast<float>(table.fakeMessageReplayMax));
    const Ref<Node> messages = messageRoot;
    UIUtils::DelayCall(pause, Bind([messages] { DestroyChildren(messages); })).SetTarget(this);
}

Ref<BuyFeedBackItem> BuyFeedBackController::CreateItem() {
    const Ref<Node> copy = Instantiate(messageItem, messageRoot);
    // The template is switched off in Init, so its copy has to be switched on.
    copy->SetActive(true);
    return copy->GetComponent<BuyFeedBackItem>();
}
