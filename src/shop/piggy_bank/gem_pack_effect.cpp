/*
 * Plays the gems of a win flying into the piggy bank. OnPlay sets the number back to the amount
 * before the win and starts a repeating launcher; each tick sends one icon along the path, and the
 * last icon's tick also starts the count-up, whose end runs the caller's callback and hides the
 * icons. Both amounts come from GemPackManager, so the win must be added before this is enabled.
 */
#include "shop/piggy_bank/gem_pack_effect.h"

#include "foundation/routines/mono_extensions.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/store/fly_controller.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(GemPackEffect, listIcons, pathObject, gemAddAmountBar, txtGemAddAmount, gemPackBar, txtGemPackAmount,
                 txtPiggyBankFull, effectRoot);

namespace {

constexpr float kLaunchSeconds = 0.1f;
constexpr float kCountSeconds = 1;

// The clamp covers a bank emptied since the win: with 600 remembered and 0 in the bank it gives 0,
// and the gain reads +0 instead of a negative number.
int AmountBefore() {
    const int amount = GemPackManager::GetGemPackAmount();
    return std::clamp(GemPackManager::amountBeforeGain, 0, amount);
}

}  // namespace

void GemPackEffect::OnEnable() {
    txtGemAddAmount->SetText("+" + Strings::ToString(GemPackManager::GetGemPackAmount() - AmountBefore()));
}

void GemPackEffect::OnPlay(Action callBack) {
    gemPackBar->SetActive(true);
    effectRoot->SetActive(true);
    gemAddAmountBar->SetActive(true);
    txtPiggyBankFull->SetActive(false);
    txtGemPackAmount->SetText(Strings::ToString(AmountBefore()));
    for (const Ref<Node>& point : pathObject) pathValue.push_back(point->Position());
    _callBack = [this, callBack] {
        callBack();
        for (const Ref<Node>& icon : listIcons) icon->SetActive(false);
        gemAddAmountBar->SetActive(false);
    };
    count_gem = 0;
    launcher.Stop();
    launcher = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { CallFlyItem(); }, WaitRealSeconds(kLaunchSeconds), WaitRealSeconds(kLaunchSeconds));
}

void GemPackEffect::CallFlyItem() {
    // Of ten icons the tenth, at count_gem 9, starts the count-up and still flies. With no icons
    // the count-up runs alone, and the return below keeps index 0 from being read.
    if (count_gem >= Count(listIcons) - 1) {
        launcher.Stop();
        gemPackBar->SetActive(true);
        UIUtils::OnPlayCountAnimation(AmountBefore(), GemPackManager::GetGemPackAmount(), kCountSeconds,
                                      txtGemPackAmount, {}, Bind([this] { _callBack(); }));
        if (count_gem >= Count(listIcons)) return;
    }
    const Ref<Node>& icon = listIcons[count_gem];
    icon->SetActive(true);
    FlyController::PlayAnimation(icon, pathValue).SetTarget(this);
    ++count_gem;
}

void GemPackEffect::ShowFullMsg() {
    effectRoot->SetActive(false);
    gemAddAmountBar->SetActive(false);
    txtPiggyBankFull->SetActive(true);
    gemPackBar->SetActive(true);
    txtGemPackAmount->SetText(Strings::ToString(GemPackManager::GetGemPackAmount()));
}
