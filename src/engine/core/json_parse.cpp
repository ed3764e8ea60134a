#include <algorithm>
#include <boost/json/parser.hpp>

#include "engine/core/json.h"

namespace engine {

class JsonBuilder {
public:
    static Json From(const boost::json::value& value) {
        switch (value.kind()) {
            case boost::json::kind::null:
                return {};
            case boost::json::kind::bool_:
                return value.get_bool();
            case boost::json::kind::int64:
                return value.get_int64();
            case boost::json::kind::uint64:
                return static_cast<double>(value.get_uint64());
            case boost::json::kind::double_:
                return value.get_double();
            case boost::json::kind::string:
                return std::string_view(value.get_string());
            case boost::json::kind::array:
                return From(value.get_array());
            case boost::json::kind::object:
                return From(value.get_object());
        }
        return {};
    }

private:
    static Json From(const boost::json::array& items) {
        Json array = Json::MakeArray();
        array.items_.reserve(items.size());
        for (const boost::json::value& item : items) array.items_.push_back(From(item));
        return array;
    }

    static Json From(const boost::json::object& members) {
        Json object = Json::MakeObject();
        object.members_.reserve(members.size());
        for (const auto& member : members) object.members_.emplace_back(member.key(), From(member.value()));
        return object;
    }
};

Json Json::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    boost::json::parse_options options;
    options.max_depth = 64;
    options.allow_comments = true;
    options.allow_trailing_commas = true;

    boost::json::parser parser({}, options);
    boost::json::error_code error;
    // After some errors the parser reports more than it was given.
    const std::size_t consumed = std::min(parser.write(text.data(), text.size(), error), text.size());
    if (error) {
        const auto line = 1 + std::count(text.begin(), text.begin() + consumed, '\n');
        throw JsonError(Format("line {}: {}", line, error.message()));
    }
    return JsonBuilder::From(parser.release());
}

}  // namespace engine
