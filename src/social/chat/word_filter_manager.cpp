/*
 * Cleans up text that players type, in four passes: listed words and web addresses are starred
 * out, then shouted words and runs of punctuation are toned down. Init reads an index of list
 * names and pours each list it finds into one shared set. Replace looks words up in that set, so
 * Init must run first for the word pass to have any effect.
 */
#include "social/chat/word_filter_manager.h"

namespace {

constexpr char kSourcesPath[] = "word_filter/sources";
constexpr char kMask = '*';

// Every word of every list, in lower case.
std::set<std::string>& BadWords() {
    static std::set<std::string> words;
    return words;
}

// Serves the index as well as the lists, skipping blank lines and those that start with '#'. Lower
// case is needed because MaskBadWords looks words up in lower case; list names are lowered too,
// and so are the resource paths made from them.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : Strings::Split(text, '\n')) {
        std::string word = Strings::ToLower(Strings::Trim(line));
        if (!word.empty() && word[0] != '#') lines.push_back(std::move(word));
    }
    return lines;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters, so counting them as word bytes keeps
// an accented word in one piece.
bool IsWordByte(unsigned char c) {
    return std::isalnum(c) || c >= 0x80 || c == '\'' || c == '-' || c == '_';
}

// The mask is left out so that the stars of the earlier passes keep their length, and the dot so
// that "..." survives.
bool IsPunctuation(char c) {
    return std::ispunct(static_cast<unsigned char>(c)) && c != kMask && c != '\'' && c != '-' && c != '_' && c != '.';
}

// A token that reads as a web address: a scheme, "www." or a name and a dot before letters.
bool IsAddress(std::string_view token) {
    const std::string lower = Strings::ToLower(token);
    if (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("www.")) return true;
    const std::size_t dot = lower.rfind('.');
    // Rules out a token with no dot, a leading dot or nothing after the dot.
    if (dot == std::string::npos || dot == 0 || dot + 2 > lower.size()) return false;
    const std::string_view tail = std::string_view(lower).substr(dot + 1);
    // "site.com" passes with the tail "com"; "3.5" fails, its tail being a single digit.
    return tail.size() >= 2 && tail.size() <= 6 &&
           std::all_of(tail.begin(), tail.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
           std::isalnum(static_cast<unsigned char>(lower[dot - 1]));
}

std::string MaskBadWords(const std::string& text) {
    std::string out = text;
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsWordByte(static_cast<unsigned char>(out[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < out.size() && IsWordByte(static_cast<unsigned char>(out[end]))) ++end;
        const std::string word = out.substr(i, end - i);
        // The whole run has to match an entry; a listed word inside a longer one is not masked.
        if (BadWords().contains(Strings::ToLower(word))) {
            const auto masked = static_cast<std::size_t>(Strings::Length(word));
            out.replace(i, end - i, masked, kMask);
            // The mask can be shorter than the bytes it replaces, so the next start is counted
            // from the mask and not from the old end.
            end = i + masked;
        }
        i = end;
    }
    return out;
}

std::string MaskAddresses(const std::string& text) {
    std::string out;
    for (const std::string& token : Strings::Split(text, ' ')) {
        if (!out.empty()) out += ' ';
        out += IsAddress(token) ? std::string(static_cast<std::size_t>(Strings::Length(token)), kMask) : token;
    }
    return out;
}

// A shouted word of four letters or more is written in small letters.
std::string CalmCapitals(const std::string& text) {
    std::string out = text;
    std::size_t i = 0;
    while (i < out.size()) {
        std::size_t end = i;
        bool upper = true;
        int letters = 0;
        while (end < out.size() && std::isalpha(static_cast<unsigned char>(out[end]))) {
            upper = upper && std::isupper(static_cast<unsigned char>(out[end]));
            ++letters;
            ++end;
        }
        if (letters >= 4 && upper) {
            // Starting after the first letter keeps its capital: "HELLO" becomes "Hello", while
            // "LOL" has only three letters and stays.
            for (std::size_t c = i + 1; c < end; ++c) out[c] = static_cast<char>(std::tolower(out[c]));
        }
        // Without a letter at this place the scan must still move on by one, or the loop would
        // never end.
        i = end == i ? i + 1 : end;
    }
    return out;
}

// "!!!!!" becomes one mark; two of a kind stay.
std::string CalmPunctuation(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i + 1;
        while (end < text.size() && text[end] == text[i]) ++end;
        // Only repeats of the same character form a run, so "?!?!" is four runs of one and stays.
        const bool shouted = IsPunctuation(text[i]) && end - i >= 3;
        out.append(text, i, shouted ? 1 : end - i);
        i = end;
    }
    return out;
}

}  // namespace

void WordFilterManager::Init() {
    const std::optional<std::string> sources = Resources::LoadText(kSourcesPath);
    if (!sources) return;
    filterSources = Lines(*sources);
    for (const std::string& name : filterSources) {
        // A list named twice, or already read by an earlier Init, is not read again.
        if (std::find(filterWords.begin(), filterWords.end(), name) != filterWords.end()) continue;
        const std::optional<std::string> words = Resources::LoadText("word_filter/" + name);
        if (!words) continue;
        filterWords.push_back(name);
        for (std::string& word : Lines(*words)) BadWords().insert(std::move(word));
    }
}

std::string WordFilterManager::Replace(const std::string& text) {
    // With no list read the word pass is skipped; the other three need no list.
    std::string out = filterWords.empty() ? text : MaskBadWords(text);
    out = MaskAddresses(out);
    out = CalmCapitals(out);
    return CalmPunctuation(out);
}
