/*
 * Turns source text into statements and hands out their contents with checks. ParseAll passes
 * words to AddWord, which files each as a bar entry, a plain word or an option, depending on what
 * came before it. The getters note every option key they are asked for, so RefuseUnreadOptions is
 * only right once the caller has done all its reading. Faults within a statement leave through
 * Fail, with the number of the line it began on.
 */
#include "statement.h"

#include <fmt/core.h>

#include <cstdlib>
#include <sstream>

#include "pitch.h"
#include "synthesiser.h"

namespace sound {

// Empty text gives no pieces and a trailing separator adds none, but a doubled one leaves an empty
// piece: "a>>b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::vector<Statement> Statement::ParseAll(std::string_view source) {
    std::vector<Statement> statements;
    int number = 0;
    for (const std::string& line : Split(std::string(source), '\n')) {
        ++number;
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word.starts_with('#')) continue;
        if (word != "|") {
            statements.emplace_back();
            statements.back().line_ = number;
            statements.back().keyword_ = word;
        } else if (statements.empty()) {
            throw SourceError(number, "these bars belong to no part");
        } else {
            statements.back().AddWord(word);
        }
        while (words >> word && !word.starts_with('#')) statements.back().AddWord(word);
    }
    for (Statement& statement : statements) {
        // Every | opens a bar, so one that closes a line leaves an empty bar behind: "| a b | c |"
        // opens three, of which two stay.
        std::erase_if(statement.bars_, [](const auto& bar) { return bar.empty(); });
    }
    return statements;
}

void Statement::AddWord(const std::string& word) {
    if (word == "|") {
        bars_.emplace_back();
    } else if (!bars_.empty()) {
        // Once a bar is open, each later word goes into it, even one with an equals sign, so
        // options must come before the first bar.
        bars_.back().push_back(word);
    } else if (const size_t equals = word.find('='); equals == std::string::npos) {
        words_.push_back(word);
    } else if (equals + 1 == word.size() || !options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
        Fail(fmt::format("'{}' must be given one value, once", word.substr(0, equals)));
    }
}

const std::string& Statement::Subject(std::string_view meaning) const {
    if (words_.empty()) Fail(fmt::format("'{}' needs {}", keyword_, meaning));
    return words_.front();
}

float Statement::ParseNumber(const std::string& text, float min, float max) const {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The negated range test also refuses NaN, which fails both comparisons. The test of end
    // refuses trailing text, as in "3x".
    if (text.empty() || *end != '\0' || !(value >= min && value <= max)) {
        Fail(fmt::format("'{}' is not a number from {} to {}", text, min, max));
    }
    return value;
}

float Statement::Number(const std::string& key, float fallback, float min, float max) const {
    read_.insert(key);
    const auto option = options_.find(key);
    return option == options_.end() ? fallback : ParseNumber(option->second, min, max);
}

std::vector<std::string> Statement::Steps(const std::string& key) const {
    read_.insert(key);
    const auto option = options_.find(key);
    return option == options_.end() ? std::vector<std::string>{} : Split(option->second, '>');
}

std::optional<Glide> Statement::Frequencies(const std::string& key) const {
    Glide glide;
    for (const std::string& step : Steps(key)) {
        const std::optional<int> note = ParseNote(step);
        // Only a step that ParseNote turns down has to be a number of hertz.
        glide.points.push_back(note ? FrequencyOf(*note) : ParseNumber(step, 10, 18000));
    }
    if (glide.points.empty()) return std::nullopt;
    return glide;
}

void Statement::RefuseUnreadOptions() const {
    for (const auto& [key, value] : options_) {
        if (!read_.contains(key)) Fail(fmt::format("'{}' has no option '{}'", keyword_, key));
    }
}

void Statement::Fail(const std::string& message) const {
    throw SourceError(line_, message);
}

}  // namespace sound
