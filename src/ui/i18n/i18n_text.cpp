/*
 * Binds the label once, in Start, so later changes to the fields do not reach it; a record's type
 * is ignored.
 */
#include "ui/i18n/i18n_text.h"

#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(I18nText, key, i18n_params);

I18nParams I18nText::ListToDict(const std::vector<KeyValueObj>& list) {
    I18nParams params;
    for (const KeyValueObj& record : list) params[record.key] = record.value;
    return params;
}

void I18nText::Start() {
    I18nExtension::SetTextI18n(GetComponent<Text>(), key, ListToDict(i18n_params));
}
