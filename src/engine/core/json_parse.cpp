#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>
#include <limits>
#include <unordered_map>

#include "engine/core/json.h"

namespace engine {
namespace {

using boost::json::error_code;
using boost::json::string_view;

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
// Smaller objects look for a repeated name by reading their members.
constexpr std::size_t kMembersForAnIndex = 16;

// A repeated name keeps the place of its first member and the value of its last, as a map would.
void KeepOneOfEachName(std::vector<Json::Member>& members) {
    if (members.size() < 2) return;
    std::unordered_map<std::string_view, std::size_t> index;
    const bool indexed = members.size() >= kMembersForAnIndex;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::size_t earlier = kept;
        if (indexed) {
            if (const auto found = index.find(members[i].first); found != index.end()) earlier = found->second;
        } else {
            earlier = std::find_if(members.begin(), members.begin() + kept,
                                   [&](const Json::Member& member) { return member.first == members[i].first; }) -
                      members.begin();
        }
        if (earlier != kept) {
            members[earlier].second = std::move(members[i].second);
            continue;
        }
        if (kept != i) members[kept] = std::move(members[i]);
        // The view is of the member's final place, which no later member moves.
        if (indexed) index.emplace(members[kept].first, kept);
        ++kept;
    }
    members.resize(kept);
}

}  // namespace

// Builds the value as the parser reads it. Finished values wait on one stack until the array or object that holds them
// ends, and it takes them all at once.
class JsonBuilder {
public:
    static constexpr std::size_t max_object_size = kNoLimit;
    static constexpr std::size_t max_array_size = kNoLimit;
    static constexpr std::size_t max_key_size = kNoLimit;
    static constexpr std::size_t max_string_size = kNoLimit;

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_array_begin(error_code&) { return true; }
    bool on_array_end(std::size_t count, error_code&) {
        Json array = Json::MakeArray();
        const auto first = values_.end() - static_cast<std::ptrdiff_t>(count);
        array.items_.assign(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
        values_.erase(first, values_.end());
        return Add(std::move(array));
    }
    bool on_object_begin(error_code&) { return true; }
    bool on_object_end(std::size_t count, error_code&) {
        Json object = Json::MakeObject();
        object.members_.reserve(count);
        const std::size_t firstValue = values_.size() - count;
        const std::size_t firstKey = keys_.size() - count;
        for (std::size_t i = 0; i < count; ++i) {
            object.members_.emplace_back(std::move(keys_[firstKey + i]), std::move(values_[firstValue + i]));
        }
        values_.resize(firstValue);
        keys_.resize(firstKey);
        KeepOneOfEachName(object.members_);
        return Add(std::move(object));
    }
    bool on_string_part(string_view text, std::size_t, error_code&) { return Gather(text); }
    bool on_string(string_view text, std::size_t, error_code&) { return Add(Json(Whole(text))); }
    bool on_key_part(string_view text, std::size_t, error_code&) { return Gather(text); }
    bool on_key(string_view text, std::size_t, error_code&) {
        keys_.push_back(Whole(text));
        return true;
    }
    bool on_number_part(string_view text, error_code&) { return Gather(text); }
    bool on_int64(std::int64_t value, string_view, error_code&) {
        part_.clear();
        return Add(Json(value));
    }
    bool on_uint64(std::uint64_t value, string_view, error_code&) {
        part_.clear();
        return Add(Json(static_cast<double>(value)));
    }
    // The parser's own reading of a real can miss by a unit in the last place, so a real read back from what was
    // written would change; the text is read again exactly. Out of range, the parser's infinity or zero stays.
    bool on_double(double value, string_view text, error_code&) {
        const std::string whole = Whole(text);
        std::from_chars(whole.data(), whole.data() + whole.size(), value);
        return Add(Json(value));
    }
    bool on_bool(bool value, error_code&) { return Add(Json(value)); }
    bool on_null(error_code&) { return Add(Json()); }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }

    Json Release() { return std::move(values_.back()); }

private:
    bool Gather(string_view text) {
        part_.append(text.data(), text.size());
        return true;
    }

    std::string Whole(string_view last) {
        if (part_.empty()) return std::string(last);
        Gather(last);
        return std::exchange(part_, {});
    }

    // Text says nothing of how wide a number was.
    bool Add(Json value) {
        value.width_ = Json::Width::None;
        values_.push_back(std::move(value));
        return true;
    }

    std::vector<Json> values_;
    // The names of the members whose values are on the stack.
    std::vector<std::string> keys_;
    // A string, name or number that the parser gives in parts.
    std::string part_;
};

Json Json::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    boost::json::parse_options options;
    options.max_depth = 64;
    options.allow_comments = true;
    options.allow_trailing_commas = true;

    boost::json::basic_parser<JsonBuilder> parser(options);
    error_code error;
    // After some errors the parser reports more than it was given.
    const std::size_t consumed = std::min(parser.write_some(false, text.data(), text.size(), error), text.size());
    if (!error && consumed < text.size()) error = boost::json::error::extra_data;
    if (error) {
        const auto line = 1 + std::count(text.begin(), text.begin() + consumed, '\n');
        throw JsonError(Format("line {}: {}", line, error.message()));
    }
    return parser.handler().Release();
}

}  // namespace engine
