/*
 * Finds the asset files, loads them and parses them, with errors that name the file and line.
 * SourceTree lists the paths once, when it is made, and reads text only when asked. A Source pairs
 * such a path with its text, and its parsers turn the offsets in library errors into line numbers
 * through LineOf.
 */
#include "packer/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json/stream_parser.hpp>
#include <pugixml.hpp>
#include <set>

#include "engine/io/files.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

// The text is known to be valid JSON, so it is enough to follow its braces and strings.
void RefuseRepeatedKeys(const Source& source) {
    const std::string_view text = source.text;
    // One set of keys for each object still open, innermost last. In {"a":1,"b":{"a":2}} the
    // second "a" lands in a new set, so it is no repeat.
    std::vector<std::set<std::string_view>> openObjects;
    std::string_view lastString;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            // Stops on the closing quote, which the outer loop then steps over. An escape is
            // skipped as a pair, so \" does not end the string, and braces or colons inside
            // strings are never seen.
            const size_t start = ++at;
            while (text[at] != '"') at += text[at] == '\\' ? 2 : 1;
            // Any string may be a key; the colon that follows shows that it was one.
            lastString = text.substr(start, at - start);
        } else if (text[at] == '{') {
            openObjects.emplace_back();
        } else if (text[at] == '}') {
            openObjects.pop_back();
        } else if (text[at] == ':' && !openObjects.back().insert(lastString).second) {
            throw source.ErrorAt(source.LineOf(at), fmt::format("the key \"{}\" is there twice", lastString));
        }
    }
}

}  // namespace

std::string Source::PathWithoutExtension() const {
    return fs::path(path).replace_extension().string();
}

std::string Source::Name() const {
    // Drops the first folder. A path without a slash stays whole, since npos + 1 wraps to 0.
    return PathWithoutExtension().substr(path.find('/') + 1);
}

std::string Source::Folder() const {
    return fs::path(path).parent_path().string();
}

std::string Source::FileName() const {
    return fs::path(path).filename().string();
}

std::string Source::Stem() const {
    return fs::path(path).stem().string();
}

int Source::LineOf(size_t offset) const {
    // A line break at the offset itself is not counted, so it belongs to the line it ends. An
    // offset past the end gives the last line.
    const std::string_view before = std::string_view(text).substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

ContentError Source::ErrorAt(int line, std::string_view message) const {
    return ContentError(fmt::format("assets/{}:{}: {}", path, line, message));
}

ContentError Source::ErrorAt(const pugi::xml_node& node, std::string_view message) const {
    return ErrorAt(LineOf(std::max<ptrdiff_t>(node.offset_debug(), 0)), message);
}

ContentError Source::ErrorAbout(std::string_view quoted, std::string_view message) const {
    const size_t offset = text.find(fmt::format("\"{}\"", quoted));
    return ErrorAt(offset == std::string::npos ? 1 : LineOf(offset), message);
}

boost::json::value Source::ParseJson() const {
    boost::json::stream_parser parser;
    boost::json::error_code error;
    const size_t parsed = parser.write(text, error);
    // Text that merely stops too early, such as "{", passes write and fails only in finish. The
    // error is then placed at the end of the text.
    if (!error) parser.finish(error);
    if (error) throw ErrorAt(LineOf(parsed), "broken JSON: " + error.message());
    // Must come after the parse, as the scan has no bounds checks and relies on closed strings and
    // matching braces.
    RefuseRepeatedKeys(*this);
    return parser.release();
}

void Source::ParseXml(pugi::xml_document& document) const {
    // Processing instructions are dropped by default, so parse_pi is needed to keep them in the
    // document.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_pi);
    if (!result) throw ErrorAt(LineOf(result.offset), fmt::format("broken XML: {}", result.description()));
}

SourceTree::SourceTree(fs::path root) : root_(std::move(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        // Only the file's own name is tested, so a plain file inside a dotted folder is still
        // listed.
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) paths_.push_back(entry.path().lexically_relative(root_).string());
    }
    // Directory order is unspecified. Sorting makes runs repeatable, and the binary search in Has
    // depends on it.
    std::sort(paths_.begin(), paths_.end());
}

std::vector<Source> SourceTree::Load(std::string_view folder, std::string_view extension) const {
    // The slash keeps the folder "kit" from matching "kit2/a.xml".
    const std::string prefix = std::string(folder) + "/";
    std::vector<Source> sources;
    for (const std::string& path : paths_) {
        if (path.starts_with(prefix) && path.ends_with(extension)) sources.push_back(LoadOne(path));
    }
    return sources;
}

bool SourceTree::Has(const std::string& path) const {
    return std::binary_search(paths_.begin(), paths_.end(), path);
}

Source SourceTree::LoadOne(const std::string& path) const {
    return {path, engine::Files::Read((root_ / path).string())};
}

std::string SourceTree::Fingerprint() const {
    std::string fingerprint;
    // Covers the paths listed at construction, so a new file shows up only in a new SourceTree.
    // One deleted since then makes Stamp throw.
    for (const std::string& path : paths_) fingerprint += fmt::format("{} {}\n", path, Stamp(root_ / path));
    return fingerprint;
}

std::string Stamp(const fs::path& file) {
    return fmt::format("{} {}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

}  // namespace packer
