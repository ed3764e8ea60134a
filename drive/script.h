#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The words that follow a step's name. Double quotes keep spaces in one word.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    int Count() const { return static_cast<int>(words_.size()); }
    /// These throw a `Failure` when the word is missing or is not a number.
    const std::string& Word(int index) const;
    float Number(int index) const;
    int Integer(int index) const;
    float Number(int index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    /// The words from `index` on, joined by spaces.
    std::string Rest(int index) const;

private:
    std::vector<std::string> words_;
};

/// Adds a step to the script language. A feature declares one at file scope, in a file of its own in this folder:
///
///     const drive::Step kLevel("level", "R L T", [](const drive::Arguments& args) { ... });
///
/// `usage` names the arguments for --help and error messages. A step fails by throwing `Failure`.
struct Step {
    Step(std::string name, std::string usage, std::function<void(const Arguments&)> run);
};

/// Runs steps, one a line; a line that starts with `#` is a comment. A `Failure` names `source` and the line, and
/// `include` looks beside `source`. An exception logged at a frame boundary fails the step that ran the frame.
void RunScript(std::string_view script, const std::string& source = "script");
void RunScriptFile(const std::string& path);

/// Every step with its arguments, one a line.
std::string DescribeSteps();

}  // namespace drive
