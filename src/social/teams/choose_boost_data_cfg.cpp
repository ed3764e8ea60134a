/*
 * Parses the booster list in the initialiser of a function-local static, so the first caller pays
 * for the load and a failed read is not tried again.
 */
#include "social/teams/choose_boost_data_cfg.h"

const ChooseBoostDataCfg& ChooseBoostDataCfg::Get() {
    static const ChooseBoostDataCfg config = [] {
        const std::optional<std::string> text = Resources::LoadText("social/choose_boost");
        if (!text) return ChooseBoostDataCfg{};
        try {
            return ParseJson<ChooseBoostDataCfg>(*text);
        } catch (const JsonError& error) {
            Log::Warning(Format("The boosters to ask for are unreadable: {}", error.what()));
            return ChooseBoostDataCfg{};
        }
    }();
    return config;
}
