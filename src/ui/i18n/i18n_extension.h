#pragma once

#include "ui/i18n/i18n_manager.h"

// The two everyday calls of I18nManager.
//     I18nExtension::SetTextI18n(txtTitle, "UIGoal/level", {{"NUM", level}});
namespace I18nExtension {

inline void SetTextI18n(Ref<Text> label, const std::string& key, const I18nParams& params = {},
                        bool disableBestFit = false) {
    I18nManager::SetLabelTerm(label, key, params, disableBestFit);
}

inline std::string GetTextI18n(const std::string& term, const I18nParams& params = {}) {
    return I18nManager::GetTextI18n(term, params);
}

}  // namespace I18nExtension
