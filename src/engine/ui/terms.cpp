#include "engine/ui/terms.h"

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/io/bytes.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

constexpr const char* kLanguagePreference = "language";

struct KnownLanguage {
    std::string name;
    std::string code;
};

const std::vector<KnownLanguage>& KnownLanguages() {
    static const std::vector<KnownLanguage> languages = {
        {"English", "en"}, {"French", "fr"},     {"German", "de"},  {"Italian", "it"}, {"Japanese", "ja"},
        {"Korean", "ko"},  {"Portuguese", "pt"}, {"Russian", "ru"}, {"Spanish", "es"}, {"Chinese", "zh"},
    };
    return languages;
}

const KnownLanguage& English() {
    return KnownLanguages().front();
}

bool HasTerms(const KnownLanguage& language) {
    return static_cast<bool>(Resources::Find(AssetKind::Terms, language.code));
}

const KnownLanguage& DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        for (const KnownLanguage& language : KnownLanguages()) {
            if (std::string_view(locale).starts_with(language.code + "_") && HasTerms(language)) return language;
        }
        break;
    }
    return English();
}

KnownLanguage LanguageNamed(const std::string& name) {
    for (const KnownLanguage& language : KnownLanguages()) {
        if (language.name == name) return language;
    }
    return {name, English().code};
}

KnownLanguage& Current() {
    static KnownLanguage current = LanguageNamed(Prefs::GetString(kLanguagePreference, DeviceLanguage().name));
    return current;
}

/// The terms of one language, read on first use.
struct TermTable {
    Asset source;
    std::unordered_map<std::string, std::string> texts;
};

const std::string* Lookup(const std::string& code, std::string_view term) {
    static std::map<std::string, TermTable> tables;
    TermTable& table = tables[code];
    if (const Asset asset = Resources::Find(AssetKind::Terms, code); asset != table.source) {
        table = {asset, {}};
        const std::string bytes = asset ? asset.Read() : std::string();
        for (ByteReader reader(bytes); !reader.AtEnd();) {
            std::string key = reader.GetText();
            table.texts.emplace(std::move(key), reader.GetText());
        }
    }
    const auto found = table.texts.find(std::string(term));
    return found == table.texts.end() || found->second.empty() ? nullptr : &found->second;
}

int revision = 0;

}  // namespace

const std::string& Terms::Language() {
    return Current().name;
}

const std::string& Terms::LanguageCode() {
    return Current().code;
}

void Terms::SetLanguage(const std::string& name) {
    const bool changed = name != Language();
    Prefs::SetString(kLanguagePreference, name);
    if (!changed) return;
    Current() = LanguageNamed(name);
    ++revision;
    LanguageChanged().Raise();
}

std::vector<std::string> Terms::Languages() {
    std::vector<std::string> names;
    for (const KnownLanguage& language : KnownLanguages()) {
        if (HasTerms(language)) names.push_back(language.name);
    }
    return names;
}

Event<>& Terms::LanguageChanged() {
    static Event<> event;
    return event;
}

int Terms::Revision() {
    return revision;
}

bool Terms::Exists(std::string_view term) {
    return Find(term) != nullptr;
}

const std::string* Terms::Find(std::string_view term) {
    const std::string* text = Lookup(LanguageCode(), term);
    return text ? text : Lookup(English().code, term);
}

std::string Terms::Translate(std::string_view term, const TermValues& values) {
    const std::string* text = Find(term);
    return text ? Fill(*text, values) : std::string(term);
}

std::string Terms::Fill(std::string text, const TermValues& values) {
    for (const auto& [name, value] : values) text = Strings::Replace(text, "{[" + name + "]}", value);
    return text;
}

}  // namespace engine
