#pragma once

#include "engine/engine.h"
#include "ui/i18n/i18n_params.h"
#include "ui/i18n/key_value_obj.h"

// Binds the label on its node to a term with fixed parameters. Without any, a label's own `term` does the same.
class I18nText : public Component {
    COMPONENT(I18nText, Component);

    // Of two records with one key, the later holds.
    static I18nParams ListToDict(const std::vector<KeyValueObj>& list);

    std::string key;
    std::vector<KeyValueObj> i18n_params;

protected:
    void Start() override;
};
