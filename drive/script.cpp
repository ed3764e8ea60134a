/*
 * Runs scripts made of one step a line. Each Step object registers its name and function in a
 * shared map, and RunScript() trims the lines, skips blank ones and those that start with #, and
 * passes the rest to RunLine(), which splits the words and calls the step. After each step it also
 * fails the script if an uncaught exception was logged or untranslated text shows. Errors travel
 * as exceptions and gain the source, line number and text at each level.
 */
#include "drive/script.h"

#include "drive/player.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log_events.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace drive {
namespace {

// Counts the scripts running at once, so a script that includes itself ends in an error and not in
// endless recursion.
constexpr std::size_t kDeepestInclude = 16;

struct StepEntry {
    std::string usage;
    std::function<void(const Arguments&)> run;
};

// Steps register before main, in no set order.
std::map<std::string, StepEntry>& Steps() {
    // A static inside the function is built at the first call, so a Step in another file can
    // register before this file's own globals exist.
    static std::map<std::string, StepEntry> steps;
    return steps;
}

// The last entry is the script now running, and the ones before it are those that included it.
std::vector<std::string> runningSources;
const FreshStart::Keep atLaunch{runningSources};

// Keeps the first exception that is logged while a script runs, and the script's name for `include`.
class ScriptScope : public Object {
public:
    explicit ScriptScope(const std::string& source) {
        // Thrown before the push, because the destructor doesn't run for an object whose
        // constructor failed and nothing would pop the entry.
        if (runningSources.size() >= kDeepestInclude) throw Failure("the scripts include each other");
        runningSources.push_back(source);
        Log::Logged().Add(this, [this](LogLevel level, std::string_view message) {
            // The message is a view, so it is copied into the string. Later exceptions are
            // ignored, which keeps the first cause.
            if (level == LogLevel::Uncaught && !uncaught_) uncaught_ = message;
        });
    }
    ~ScriptScope() override { runningSources.pop_back(); }

    void ThrowIfUncaught() const {
        if (uncaught_) throw Failure("uncaught exception: " + *uncaught_);
    }

private:
    std::optional<std::string> uncaught_;
};

char Unescaped(char c) {
    return c == 'n' ? '\n' : c == 'b' ? '\b' : c;
}

// Quotes may start or end within a word: a "b c"d gives the two words a and b cd. An empty pair of
// quotes gives an empty word. A backslash works outside quotes too, and one at the very end of the
// line is kept as it is.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == '"') {
            quoted = !quoted;
        } else {
            words.back() += c == '\\' && i + 1 < line.size() ? Unescaped(line[++i]) : c;
        }
    }
    if (quoted) throw Failure("a quote is not closed");
    return words;
}

void RunLine(std::string_view line) {
    std::vector<std::string> words = SplitWords(line);
    // The line must hold at least one word, as front() on an empty list is undefined.
    const auto step = Steps().find(words.front());
    if (step == Steps().end()) throw Failure("there is no such step. The steps are:\n" + DescribeSteps());
    words.erase(words.begin());
    step->second.run(Arguments(std::move(words)));
}

const Step kInclude("include", "FILE", [](const Arguments& args) {
    const std::string& file = args.Word(0);
    // A relative path is tried beside the running script first. If nothing is there, or the path
    // is absolute, it is used as given.
    const std::string beside = Files::Join(Files::Parent(runningSources.back()), file);
    RunScriptFile(!file.starts_with('/') && Files::Exists(beside) ? beside : file);
});

// For scripts that play on whatever save they find, as the fault tests do. An exception that escapes the game still
// fails the script.
const Step kTry("try", "STEP ...", [](const Arguments& args) {
    try {
        RunLine(args.Rest(0));
    } catch (const Failure&) {
    }
});

}  // namespace

const std::string& Arguments::Word(int index) const {
    if (index >= Count()) throw Failure("an argument is missing");
    return words_[index];
}

float Arguments::Number(int index) const {
    const std::optional<float> number = Strings::TryParseFloat(Word(index));
    // Infinity and NaN parse as floats but are turned down here.
    if (!number || !std::isfinite(*number)) throw Failure(Format("\"{}\" is not a number", Word(index)));
    return *number;
}

int Arguments::Integer(int index) const {
    const std::optional<int> number = Strings::TryParseInt(Word(index));
    if (!number) throw Failure(Format("\"{}\" is not a whole number", Word(index)));
    return *number;
}

std::string Arguments::Rest(int index) const {
    // Word() makes sure that there is at least one argument. With the arguments a, b and c,
    // Rest(1) gives "b c".
    std::string rest = Word(index);
    while (++index < Count()) rest += ' ' + words_[index];
    return rest;
}

Step::Step(std::string name, std::string usage, std::function<void(const Arguments&)> run) {
    // A later step with the same name replaces the earlier one.
    Steps()[std::move(name)] = {std::move(usage), std::move(run)};
}

void RunScript(std::string_view script, const std::string& source) {
    const ScriptScope scope(source);
    int number = 0;
    for (const std::string& rawLine : Strings::Split(script, '\n')) {
        // Counted before lines are skipped, so the number matches the line in the script's text.
        ++number;
        const std::string line = Strings::Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(line);
            scope.ThrowIfUncaught();
            if (const std::optional<std::string> raw = FindUntranslatedText())
                throw Failure("a raw term shows: " + *raw);
        } catch (const std::exception& error) {
            // An error in an included script is wrapped once for each script, the outer one in
            // front, in the form a:3: include b: b:5: STEP: reason.
            throw Failure(Format("{}:{}: {}: {}", source, number, line, error.what()));
        }
    }
}

void RunScriptFile(const std::string& path) {
    // The path is also the source name, which is what lets include find files beside this one.
    RunScript(Files::Read(path), path);
}

std::string DescribeSteps() {
    std::string description;
    // The map is sorted, so the steps are listed by name whatever order they registered in.
    for (const auto& [name, step] : Steps()) description += Format("  {} {}\n", name, step.usage);
    return description;
}

}  // namespace drive
