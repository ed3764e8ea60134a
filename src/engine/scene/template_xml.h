#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"

// The text half of templates: XML with every copy, parameter, override and style resolved.
namespace engine::Templates {

class TemplateError : public Error {
public:
    TemplateError(std::string_view origin, std::string_view problem) : Error(Format("{}: {}", origin, problem)) {}
};

struct Attribute {
    std::string value;
    // "file:line"
    std::string origin;
};

struct Element {
    std::string tag;
    std::string origin;
    OrderedMap<std::string, Attribute> attributes;
    std::vector<Element> children;

    std::string Get(const std::string& attribute) const { return attributes.GetOr(attribute).value; }
};

Element Expand(std::string_view path);
std::vector<std::string> Words(std::string_view text);

}  // namespace engine::Templates
