/*
 * Looks up translated texts by term, fills in their placeholders, and writes numbers the way the
 * current language does. The language is settled on first use from the stored preference or the
 * device, and its code selects a table that Lookup reads from the resources when needed. Find
 * tries that table and then the English one, and Translate passes the result through Fill. A
 * change of language replaces the cached choice, so later calls read the other table, while texts
 * already handed out stay as they were.
 */
#include "engine/ui/terms.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/fresh_start.h"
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

// The first variable that is set decides alone, even when it names a language without terms:
// LC_ALL "sv_SE" gives English though LANG says "fr_FR". The underscore is part of the match, so a
// bare "fr" gives English too.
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
    // An unknown name is kept but borrows the English code: "Polish" becomes {"Polish", "en"}.
    return {name, English().code};
}

// Read from the preferences on first use, and again after a fresh start.
std::optional<KnownLanguage> current;

const FreshStart::Hook forgetLanguage([] { current.reset(); }, FreshStart::Phase::Engine);

KnownLanguage& Current() {
    if (!current) current = LanguageNamed(Prefs::GetString(kLanguagePreference, DeviceLanguage().name));
    return *current;
}

/// The terms of one language, read on first use.
struct TermTable {
    Asset source;
    std::unordered_map<std::string, std::string> texts;
};

// The pointer leads into the cached table, and holds only until a different asset for the same
// code makes the table load again.
const std::string* Lookup(const std::string& code, std::string_view term) {
    static std::map<std::string, TermTable> tables;
    TermTable& table = tables[code];
    if (const Asset asset = Resources::Find(AssetKind::Terms, code); asset != table.source) {
        table = {asset, {}};
        const std::string bytes = asset ? asset.Read() : std::string();
        for (ByteReader reader(bytes); !reader.AtEnd();) {
            // The key is read in a statement of its own because C++ does not fix the order in
            // which arguments are evaluated; inside the emplace call, key and text could swap
            // places.
            std::string key = reader.GetText();
            table.texts.emplace(std::move(key), reader.GetText());
        }
    }
    const auto found = table.texts.find(std::string(term));
    // An empty text counts as missing, which lets Find go on to English.
    return found == table.texts.end() || found->second.empty() ? nullptr : &found->second;
}

int revision = 0;

// French words a count of zero or one in the singular, English only one.
bool TakesSingular(std::string_view count) {
    const std::optional<int> number = Strings::TryParseInt(count);
    // "1,000" and "1.5" take the plural whatever number the parser makes of them, and so does a
    // count that is no number.
    if (!number || count.find_first_of(",. ") != std::string_view::npos) return false;
    return *number == 1 || (*number == 0 && Terms::LanguageCode() == "fr");
}

// "{[NUM|customer|customers]}" becomes the form that the count of NUM takes.
std::string ChooseForms(std::string text, const std::string& name, const std::string& count) {
    const std::string opening = "{[" + name + "|";
    for (size_t start = text.find(opening); start != std::string::npos; start = text.find(opening, start)) {
        const size_t end = text.find("]}", start);
        if (end == std::string::npos) break;
        const std::string_view inside =
            std::string_view(text).substr(start + opening.size(), end - start - opening.size());
        const size_t bar = inside.find('|');
        // Copied out, because `inside` is a view of the text that the replace below changes. With
        // no bar, the whole inside is the form for any count.
        const std::string form(bar == std::string_view::npos ? inside
                               : TakesSingular(count)        ? inside.substr(0, bar)
                                                             : inside.substr(bar + 1));
        text.replace(start, end + 2 - start, form);
        // The search goes on behind the inserted form, so the form itself is not searched again.
        start += form.size();
    }
    return text;
}

}  // namespace

const std::string& Terms::Language() {
    return Current().name;
}

const std::string& Terms::LanguageCode() {
    return Current().code;
}

void Terms::SetLanguage(const std::string& name) {
    // Asked before the preference is written: if this were the first use of the language, asking
    // afterwards would load the new name and find no change.
    const bool changed = name != Language();
    Prefs::SetString(kLanguagePreference, name);
    if (!changed) return;
    Current() = LanguageNamed(name);
    // Raised before the event, so a listener that compares revisions already sees the new one.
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
    static const FreshStart::Keep atLaunch{event};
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

// "{[NAME|one|other]}" takes the form that the count NAME asks for in the current language.
std::string Terms::Fill(std::string text, const TermValues& values) {
    for (const auto& [name, value] : values) {
        // The pairs are applied in order, so a later one also fills a placeholder that an earlier
        // value brought in.
        text = ChooseForms(std::move(text), name, value);
        text = Strings::Replace(text, "{[" + name + "]}", value);
    }
    return text;
}

// The game's face has the no-break space but not the narrow one, which French would rather use.
std::string_view Terms::GroupSeparator() {
    static const std::map<std::string, std::string, std::less<>> kSeparators = {
        {"fr", "\xC2\xA0"}, {"ru", "\xC2\xA0"}, {"de", "."}, {"it", "."}, {"es", "."}, {"pt", "."},
    };
    const auto found = kSeparators.find(LanguageCode());
    // English, Japanese, Korean and Chinese have no row above and group with a comma, as does a
    // language that borrows the English code.
    if (found == kSeparators.end()) return ",";
    return found->second;
}

// The languages that group thousands with a space or a full stop mark a fraction with a comma.
std::string_view Terms::DecimalMark() {
    return GroupSeparator() == "," ? "." : ",";
}

std::string Terms::Number(std::int64_t value) {
    return Strings::Grouped(value, GroupSeparator());
}

}  // namespace engine
