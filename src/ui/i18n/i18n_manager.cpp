/*
 * Binds labels to terms and looks terms up as plain strings. SetLabelTerm keeps a LabelBinding
 * component on the label's node, which holds the parameters gathered so far and the listener that
 * adjusts the fit to the language.
 */
#include "ui/i18n/i18n_manager.h"

COMPONENT_FIELDS(I18nManager);

namespace {

TermValues AsTermValues(const I18nParams& params) {
    TermValues values;
    for (const auto& [name, value] : params) values.emplace_back(name, value.text);
    return values;
}

// What a label remembers from one binding to the next.
class LabelBinding : public Component {
    COMPONENT(LabelBinding, Component);

    // Removes the old listener first, so binding a label repeatedly leaves one at most. ChooseFit
    // also runs at once, since the event reports later changes only. Turning this off leaves
    // bestFit as it last was.
    void FitByLanguage(bool on) {
        Terms::LanguageChanged().RemoveAll(this);
        if (!on) return;
        Terms::LanguageChanged().Add(this, &LabelBinding::ChooseFit);
        ChooseFit();
    }

    I18nParams params;

private:
    // Shrunken ideographs are hard to read.
    void ChooseFit() {
        const std::string& language = Terms::Language();
        GetComponent<Text>()->bestFit = language != "Japanese" && language != "Chinese";
    }
};

COMPONENT_FIELDS(LabelBinding);

}  // namespace

void I18nManager::SetLabelTerm(Ref<Text> label, const std::string& term, const I18nParams& params,
                               bool disableBestFit) {
    if (!label) return;
    if (!CheckTermExist(term)) {
        // Plain text needs no fitting by language, but the binding keeps its parameters for a
        // later term.
        if (const Ref<LabelBinding> binding = label->GetComponent<LabelBinding>()) binding->FitByLanguage(false);
        return label->SetText(term);
    }
    const Ref<LabelBinding> binding = label->node().GetOrAddComponent<LabelBinding>();
    binding->FitByLanguage(disableBestFit);
    // Merges by name: NUM set to 3 earlier still fills its placeholder when this call passes just
    // NAME.
    for (const auto& [name, value] : params) binding->params[name] = value;
    label->SetTerm(term, AsTermValues(binding->params));
}

std::string I18nManager::GetTextI18n(const std::string& term, const I18nParams& params) {
    const std::string* translation = Terms::Find(term);
    // A missing or empty translation yields the term itself, with no parameters filled in.
    return translation && !translation->empty() ? Terms::Fill(*translation, AsTermValues(params)) : term;
}

bool I18nManager::CheckTermExist(const std::string& term) {
    return !term.empty() && Terms::Exists(term);
}

const std::string& I18nManager::GetCurrentLanguage() {
    return Terms::Language();
}

void I18nManager::ChangeLanguage(const std::string& language) {
    Terms::SetLanguage(language);
}
