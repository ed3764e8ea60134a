/*
 * Answers questions about switches kept in a text file. Each Get or TryGet goes through Find,
 * which loads the file into the shared static lines when first asked and picks the matching line,
 * and then through LogLine, which reports the use if the line asks for it. The forms with a
 * fallback return it when the line or its value is missing.
 */
#include "developer/cheats/cheat.h"

#include <climits>
#include <filesystem>

#include "engine/io/files.h"
#include "foundation/utilities/parsing.h"

namespace Vostrel {
namespace {

struct Line {
    std::string text;
    // Empty when the line has no backslash, which is different from an empty value after one.
    std::optional<std::string> value;
};

// The first active line that begins with the key.
std::optional<Line> Find(const std::string& key) {
    // The flag is set before the read, so an absent file is not tried again until Forget.
    if (!std::exchange(Cheat::loadedData, true)) {
        if (const std::optional<std::string> text = Files::TryRead(Cheat::Filepath())) {
            std::vector<std::string> read;
            for (std::string& line : Strings::Split(*text, '\n')) {
                // A carriage return left at the end would hide a closing '*' and become part of
                // the value.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                read.push_back(std::move(line));
            }
            Cheat::lines = std::move(read);
        }
    }
    if (!Cheat::lines || Cheat::lines->empty()) return std::nullopt;
    for (const std::string& text : *Cheat::lines) {
        // Matches by prefix, so the key "tmp" also finds a line "tmpSpeed\3"; the order of lines
        // in the file decides between them.
        if (!text.starts_with(key)) continue;
        // A switched-off first match ends the search, even if a later line would match.
        if (text.empty() || text.back() == '*') return std::nullopt;
        Line line{text, std::nullopt};
        const std::vector<std::string> pieces = Strings::Split(text, '\\');
        // Just the piece between the first two backslashes counts: "speed\5\7" gives "5".
        if (pieces.size() >= 2) line.value = pieces[1];
        return line;
    }
    return std::nullopt;
}

// A line chooses how it is logged by the first marker that it holds, in this order of markers.
void LogLine(const std::string& key, const std::string& line) {
    // A line holding both '!' and '#' is logged as plain information, since '#' is tested first. A
    // line with no marker is used silently.
    for (const char marker : {'#', '@', '!', '$', '%'}) {
        if (line.find(marker) == std::string::npos) continue;
        switch (marker) {
            case '#':
                return Log::Info("cheat: " + key);
            case '@':
                return Log::Warning("cheat: " + key);
            case '!':
                return Log::Error("cheat: " + key);
            case '$':
                return Log::Info(Format("<color=blue><b>{0}</b></color>", key));
            default:
                return Log::Info(Format("<color=orange><b>{0}</b></color>", key));
        }
    }
}

}  // namespace

std::string Cheat::Filepath() {
    return Files::Join(std::filesystem::current_path().string(), "cheat.txt");
}

void Cheat::Forget() {
    lines.reset();
    loadedData = false;
}

bool Cheat::Get(const std::string& key) {
    // Presence alone is the answer and the value is ignored, so a line "tmp\false" still gives
    // true.
    const std::optional<Line> line = Find(key);
    if (line) LogLine(key, line->text);
    return line.has_value();
}

int Cheat::Get(const std::string& key, int fallback) {
    const std::optional<Line> line = Find(key);
    if (!line || !line->value) return fallback;
    LogLine(key, line->text);
    return Utilities::Parse(*line->value, fallback);
}

float Cheat::Get(const std::string& key, float fallback) {
    const std::optional<Line> line = Find(key);
    if (!line || !line->value) return fallback;
    LogLine(key, line->text);
    return Utilities::Parse(*line->value, fallback);
}

std::string Cheat::Get(const std::string& key, const std::string& fallback) {
    const std::optional<Line> line = Find(key);
    if (!line || !line->value) return fallback;
    LogLine(key, line->text);
    return *line->value;
}

bool Cheat::TryGet(const std::string& key, int& result) {
    result = INT_MIN;
    const std::optional<Line> line = Find(key);
    if (!line || !line->value) return false;
    // The lowest int doubles as the sign of an unreadable value, so a line that really holds it
    // also counts as none.
    result = Utilities::Parse(*line->value, INT_MIN);
    if (result == INT_MIN) return false;
    LogLine(key, line->text);
    return true;
}

bool Cheat::TryGet(const std::string& key, float& result) {
    result = std::numeric_limits<float>::lowest();
    const std::optional<Line> line = Find(key);
    if (!line || !line->value) return false;
    result = Utilities::Parse(*line->value, std::numeric_limits<float>::lowest());
    if (result == std::numeric_limits<float>::lowest()) return false;
    LogLine(key, line->text);
    return true;
}

bool Cheat::TryGet(const std::string& key, std::optional<std::string>& result) {
    result.reset();
    const std::optional<Line> line = Find(key);
    if (!line || !line->value) return false;
    result = line->value;
    LogLine(key, line->text);
    return true;
}

}  // namespace Vostrel
