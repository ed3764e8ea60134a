/*
 * Clears the line on each enable, waits for the save data to exist and then sets a random tip for
 * that kind of player.
 */
#include "app/loading/tip_loading.h"

#include "app/loading/loading_tips.h"
#include "data/save/data_manager.h"
#include "progression/rules/api_level_support.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(TipLoading, txtTip);

void TipLoading::OnEnable() {
    // Otherwise the previous tip would show during the wait.
    txtTip->SetText("");
    StartRoutine(PickWhenDataIsReady());
}

Routine TipLoading::PickWhenDataIsReady() {
    co_await WaitUntil([] { return DataManager::Instance() != nullptr; });
    const auto& tips = APILevelSupport::IsFirstTimePlay() ? LoadingTips::FirstTime() : LoadingTips::Returning();
    I18nExtension::SetTextI18n(txtTip, LoadingTips::Pick(tips));
}
