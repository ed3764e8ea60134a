/*
 * Gathers the terms of all areas into one sorted map for each language, compares every language
 * with English, and packs each as a run of names and texts. Only English names enter the content's
 * terms, so those are what other steps can refer to. The comparison goes one way: a term with no
 * English text is reported, but an English term that another language lacks is not.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/strings.h"
#include "engine/io/bytes.h"
#include "packer/content/content.h"

namespace packer {
namespace {

using namespace engine;

struct Term {
    // Points into the list of sources in AddTerms, which must outlive the languages.
    const Source* source;
    std::string key;
    std::string text;

    ContentError Error(std::string_view message) const {
        return source->ErrorAbout(key, fmt::format("the term \"{}\" {}", key, message));
    }
};

using Language = std::map<std::string, Term>;

// The names of the placeholders; a count's choice of forms, "{[NUM|one|other]}", counts as NUM.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> names;
    // "{[NAME]} has {[NUM|coin|coins]}" gives NAME and NUM. As a set, the result ignores order and
    // repetition, so a translation may move a placeholder or use it twice.
    for (size_t start = text.find("{["); start != std::string::npos; start = text.find("{[", start + 2)) {
        const std::string inside = text.substr(start + 2, text.find("]}", start) - start - 2);
        names.insert(inside.substr(0, inside.find('|')));
    }
    return names;
}

// A choice names its count and gives exactly the two forms.
void CheckChoices(const Term& term, Problems& problems) {
    for (size_t start = term.text.find("{["); start != std::string::npos; start = term.text.find("{[", start + 2)) {
        const size_t end = term.text.find("]}", start);
        const std::string inside = term.text.substr(start + 2, end == std::string::npos ? end : end - start - 2);
        const size_t bars = std::count(inside.begin(), inside.end(), '|');
        // No bar means a plain name and two mean a choice, so "{[NUM|coin]}" with one bar is
        // refused, as is "{[|coin|coins]}", which names no count. An unclosed placeholder is
        // quoted up to the end of the text.
        if (end == std::string::npos || (bars != 0 && (bars != 2 || inside.starts_with('|')))) {
            problems.Add(
                term.Error(fmt::format("has a placeholder \"{{[{}]}}\" that is not a name, nor a name with "
                                       "the forms for one and for more: {{[NUM|one|other]}}",
                                       inside)));
        }
    }
}

void ReadArea(const Source& source, std::map<std::string, Language>& languages) {
    const std::string name = source.Name();
    const size_t slash = name.find('/');
    const boost::json::value json = source.ParseJson();
    if (slash == std::string::npos || !json.is_object()) {
        throw source.ErrorAt(1, "terms are an object of texts in terms/<language>/<Area>.json");
    }
    // The key "yes" in terms/en/Common.json becomes "Common/yes". A file whose name starts with
    // "_" adds no area, which is how a bare name such as "REST_NAME_3" comes about.
    const std::string prefix = source.Stem().starts_with('_') ? "" : name.substr(slash + 1) + "/";
    Language& language = languages[name.substr(0, slash)];
    for (const auto& member : json.as_object()) {
        Term term{&source, member.key(), {}};
        if (!member.value().is_string()) throw term.Error("is not a text");
        term.text = member.value().as_string();
        // emplace keeps the first term, and the throw ends the reading of this file, so its later
        // keys are not added.
        if (const auto [first, isNew] = language.emplace(prefix + term.key, term); !isNew) {
            throw term.Error("is already in " + first->second.source->path);
        }
    }
}

void CompareWithEnglish(const Language& language, const Language& english, Problems& problems) {
    for (const auto& [name, term] : language) {
        // English passes through here as well, compared with itself, so its choices are checked
        // like the others.
        CheckChoices(term, problems);
        const auto original = english.find(name);
        if (original == english.end()) {
            problems.Add(term.Error("has no English text"));
        } else if (const auto wanted = Placeholders(original->second.text); wanted != Placeholders(term.text)) {
            problems.Add(term.Error(fmt::format("needs the English placeholders: [{}]", Strings::Join(wanted, ", "))));
        }
    }
}

}  // namespace

void AddTerms(const Workshop& shop) {
    const std::vector<Source> sources = shop.sources.Load("terms", ".json");
    std::map<std::string, Language> languages;
    for (const Source& source : sources) shop.problems.Attempt([&] { ReadArea(source, languages); });

    // Creates an empty language when there are no English files; every term of the other languages
    // is then reported. The reference stays valid, as a map does not move its entries.
    const Language& english = languages["en"];
    for (const auto& [name, term] : english) shop.content.terms.insert(name);
    for (const auto& [code, language] : languages) {
        CompareWithEnglish(language, english, shop.problems);
        ByteWriter writer;
        for (const auto& [name, term] : language) {
            // Name and text alternate without a count, so a reader has to take them in pairs up to
            // the end.
            writer.PutText(name);
            writer.PutText(term.text);
        }
        shop.content.items.push_back({AssetKind::Terms, code, std::move(writer.bytes), "terms/" + code});
    }
}

}  // namespace packer
