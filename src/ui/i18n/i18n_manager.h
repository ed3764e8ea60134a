#pragma once

#include "foundation/singletons/singleton_persistent.h"
#include "ui/i18n/i18n_params.h"

// Shows terms in the player's language. A text that is no term is shown as it stands, so names and numbers can take
// the same road.
class I18nManager : public SingletonPersistent<I18nManager> {
    COMPONENT(I18nManager, SingletonPersistent<I18nManager>);

    // The label follows changes of language, and keeps its parameters until they are set again. With `disableBestFit`
    // it does not shrink to fit in Japanese and Chinese.
    static void SetLabelTerm(Ref<Text> label, const std::string& term, const I18nParams& params = {},
                             bool disableBestFit = false);
    static std::string GetTextI18n(const std::string& term, const I18nParams& params = {});
    static bool CheckTermExist(const std::string& term);

    // By name: "English", "French".
    static const std::string& GetCurrentLanguage();
    static void ChangeLanguage(const std::string& language);
};
