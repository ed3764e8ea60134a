#pragma once

#include <boost/json/value.hpp>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace packer {

/// Something wrong with the content. Its text is "file:line: what", a line for each fault.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One file below the assets folder.
struct Source {
    /// "templates/kit/Ribbon.xml"
    std::string path;
    std::string text;

    /// "templates/kit/Ribbon"
    std::string PathWithoutExtension() const;
    /// "kit/Ribbon": the name that the game finds it by.
    std::string Name() const;
    /// "templates/kit"
    std::string Folder() const;
    /// "Ribbon.xml"
    std::string FileName() const;
    /// "Ribbon"
    std::string Stem() const;

    ContentError ErrorAt(int line, std::string_view message) const;
    ContentError ErrorAt(const pugi::xml_node& node, std::string_view message) const;
    /// At the first line that has the text in quotes.
    ContentError ErrorAbout(std::string_view quoted, std::string_view message) const;
    int LineOf(size_t offset) const;

    /// Both throw ContentError. JSON with the same key twice in an object is refused, since one would be lost.
    boost::json::value ParseJson() const;
    void ParseXml(pugi::xml_document& document) const;
};

/// The assets folder.
class SourceTree {
public:
    explicit SourceTree(std::filesystem::path root);

    /// The files at any depth below a folder, sorted. An empty extension takes them all.
    std::vector<Source> Load(std::string_view folder, std::string_view extension) const;
    bool Has(const std::string& path) const;
    Source LoadOne(const std::string& path) const;
    /// Changes whenever a file is added, removed or touched. Reads none of them.
    std::string Fingerprint() const;

private:
    std::filesystem::path root_;
    std::vector<std::string> paths_;
};

/// A file's size and time of change.
std::string Stamp(const std::filesystem::path& file);

}  // namespace packer
