#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "samples.h"

namespace sound {

/// One line of a source: a keyword, plain words and `key=value` options. Lines that start with `|` continue it.
class Statement {
public:
    static std::vector<Statement> ParseAll(std::string_view source);

    const std::string& Keyword() const { return keyword_; }
    const std::vector<std::string>& Words() const { return words_; }
    const std::vector<std::vector<std::string>>& Bars() const { return bars_; }
    int Line() const { return line_; }

    /// The first word, which the keyword needs as its `meaning`.
    const std::string& Subject(std::string_view meaning) const;

    float Number(const std::string& key, float fallback, float min, float max) const;
    /// The steps of an option written `a>b>c`; none when it is absent.
    std::vector<std::string> Steps(const std::string& key) const;
    /// A glide of frequencies, each in hertz or as a note.
    std::optional<Glide> Frequencies(const std::string& key) const;

    /// Fails on an option that nobody asked for, which is nearly always a typing slip.
    void RefuseUnreadOptions() const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    void AddWord(const std::string& word);
    float ParseNumber(const std::string& text, float min, float max) const;

    int line_ = 0;
    std::string keyword_;
    std::vector<std::string> words_;
    std::vector<std::vector<std::string>> bars_;
    std::map<std::string, std::string> options_;
    mutable std::set<std::string> read_;
};

/// Splits "a+b+c" at the separator.
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace sound
