#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine {

/// Placeholder names with their values: {{"NUM", "3"}} fills "{[NUM]}".
using TermValues = std::vector<std::pair<std::string, std::string>>;

/// The translated texts. A term is "Area/key", or a bare key.
class Terms {
public:
    /// The name of the current language: "English", "French". Until the player chooses, the device's if we have it.
    static const std::string& Language();
    /// Its short code: "en", "fr".
    static const std::string& LanguageCode();
    /// Stores the choice and raises LanguageChanged. A language without terms is accepted and reads as English.
    static void SetLanguage(const std::string& name);
    /// The names of the languages that have terms.
    static std::vector<std::string> Languages();
    static Event<>& LanguageChanged();
    /// Grows with each change of language, for a label that would rather compare than subscribe.
    static int Revision();

    static bool Exists(std::string_view term);
    /// The text in the current language, else in English, else null.
    static const std::string* Find(std::string_view term);
    /// The text with its placeholders filled. An unknown term comes back as it is.
    static std::string Translate(std::string_view term, const TermValues& values = {});
    /// Replaces each "{[NAME]}" that has a value, and leaves the others.
    static std::string Fill(std::string text, const TermValues& values);
    /// Grouped by thousands as the current language writes it: "2,997" in English, "2 997" in French, with a
    /// no-break space that keeps the number on one line.
    static std::string Number(std::int64_t value);
    /// What Number puts between the thousands.
    static std::string_view GroupSeparator();
    /// The mark before a fraction's digits: "." in English, "," in French.
    static std::string_view DecimalMark();
};

}  // namespace engine
