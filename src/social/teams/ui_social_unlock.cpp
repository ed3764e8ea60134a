/*
 * Fills the locked-teams notice each time it is enabled, writing the required level and restaurant
 * name into its text and then showing one of two layouts.
 */
#include "social/teams/ui_social_unlock.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/i18n/i18n_manager.h"

COMPONENT_FIELDS(UISocialUnlock, txtContent, txtFreeCoin, txtFreeCoinSpain);

void UISocialUnlock::OnEnable() {
    Base::OnEnable();
    // With no social entry in the table, a default LevelConfigure supplies both values.
    const LevelConfigure gate = GameConfigManager::Instance()->tableGlobal->socialCfg.value_or(LevelConfigure());
    I18nManager::SetLabelTerm(
        txtContent, "Social/unlock_soon_msg4",
        {{"LEVEL", gate.NumLevel}, {"REST_NAME", APIItemMapSupport::GetNameRestI18(gate.RestID)}});
    // These languages need the longer of the two layouts.
    const std::string& language = I18nManager::GetCurrentLanguage();
    // "Italian" shows txtFreeCoinSpain and hides txtFreeCoin; a language outside these three does
    // the reverse.
    const bool longLine = language == "Spanish" || language == "Italian" || language == "Germany";
    if (txtFreeCoinSpain) txtFreeCoinSpain->SetActive(longLine);
    if (txtFreeCoin) txtFreeCoin->SetActive(!longLine);
}
