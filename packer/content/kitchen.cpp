/*
 * Walks the items of a kitchen once and appends each to the lists that become the three files.
 * ExpandLayouts must have run on the kitchen before, since timers need their places as records and
 * components end up as strings. The number of positions in an item's RestaurantItem component sets
 * the length of its other lists by position.
 */
#include <boost/json/serialize.hpp>
#include <sstream>

#include "packer/content/content.h"

// A kitchen is written as one readable file. The game reads it as three, whose entries pair by position and whose
// components are JSON inside JSON strings; docs/content.md describes the source.
namespace packer {
namespace {

namespace json = boost::json;

constexpr double kPixelsPerWorldUnit = 108;

// Only place, size and scale vary; depth and rotation are 0, and the anchors and the pivot sit in
// the middle.
json::object Layout(double x, double y, double width, double height, double scale) {
    const json::object centre{{"x", 0.5}, {"y", 0.5}};
    return {{"localPosition", {{"x", x}, {"y", y}, {"z", 0}}},
            {"size", {{"x", width}, {"y", height}}},
            {"scale", {{"x", scale}, {"y", scale}, {"z", 1}}},
            {"rotation", {{"x", 0}, {"y", 0}, {"z", 0}}},
            {"anchorMax", centre},
            {"anchorMin", centre},
            {"pivot", centre}};
}

// A list with one entry stands for the same entry at every position.
void RepeatForPositions(json::array& list, size_t positions, const std::string& name) {
    // With three positions, [a] becomes [a, a, a], while [a, b] is refused. The entry is copied
    // first because growing the array can move the element that front() refers to.
    if (list.size() == 1) list.resize(positions, json::value(list.front()));
    if (list.size() != positions) throw std::invalid_argument(name + " needs one entry, or one for each position");
}

size_t PositionCount(const json::object& components) {
    return components.at("RestaurantItem").at("rectTransformDatas").as_array().size();
}

// Takes its own copy of the components, so filling up the lists leaves the kitchen's JSON as it
// was. A type and its data share an index, which is why both are appended in the same turn of the
// loop.
json::object ComponentData(json::object components) {
    const size_t positions = PositionCount(components);
    json::array types;
    json::array datas;
    for (auto& [key, record] : components) {
        for (const char* perPosition : {"touchAreas", "transforms", "realPositions"}) {
            json::value* list = record.as_object().if_contains(perPosition);
            if (list) RepeatForPositions(list->as_array(), positions, perPosition);
        }
        types.emplace_back(key);
        datas.emplace_back(json::serialize(record));
    }
    return {{"types", types}, {"datas", datas}};
}

// An item without an atlas of its own is drawn from its restaurant's bundle, such as "atlas3" for
// restaurant 3. Optional members are left out of the record when the kitchen does not give them.
json::object ArtRecord(const json::object& item, int restaurant) {
    json::object record{{"uniqueItemName", item.at("name")}};
    if (const json::value* atlas = item.if_contains("atlas")) {
        record["atlasName"] = *atlas;
    } else {
        record["spineBundleName"] = "atlas" + std::to_string(restaurant);
    }
    if (const json::value* sprite = item.if_contains("sprite")) record["atlasSpriteName"] = *sprite;
    if (const json::value* looks = item.if_contains("looks")) record["upgradesNumber"] = *looks;
    return record;
}

json::object TimerRecord(const json::object& item) {
    json::array rects = item.at("timers").as_array();
    RepeatForPositions(rects, PositionCount(item.at("components").as_object()), "timers");
    // The game subtracts a timer's place from its food's, in world units.
    for (json::value& rect : rects) {
        for (auto& [axis, offset] : rect.at("localPosition").as_object()) {
            // Turns the sign as well as the unit: an offset of 54 pixels becomes -0.5.
            offset = -offset.to_number<double>() / kPixelsPerWorldUnit;
        }
    }
    return {{"name", item.at("name")}, {"rects", rects}};
}

}  // namespace

// Works in place and at any depth. Texts that do not start with "@" stay untouched.
void ExpandLayouts(json::value& value) {
    if (json::array* items = value.if_array()) {
        for (json::value& item : *items) ExpandLayouts(item);
    } else if (json::object* members = value.if_object()) {
        for (auto& member : *members) ExpandLayouts(member.value());
    } else if (value.is_string() && value.get_string().starts_with('@')) {
        const std::string text(value.get_string());
        std::istringstream numbers(text.substr(1));
        double x = 0, y = 0, width = 0, height = 0, scale = 1;
        if (!(numbers >> x >> y >> width >> height)) throw std::invalid_argument(text + " is not @x y width height");
        // The scale may be left out: "@10 20 30 40" gets 1. The reset matters for "@10 20 30 40
        // x", where the failed read leaves 0 in the variable.
        if (!(numbers >> scale)) scale = 1;
        value = Layout(x, y, width, height, scale);
    }
}

std::vector<DataFile> ExpandKitchen(const DataFile& kitchen) {
    json::array art;
    json::array items;
    json::array timers;
    for (const json::value& entry : kitchen.json.at("items").as_array()) {
        const json::object& item = entry.as_object();
        try {
            // Art and items each gain one entry per turn, which keeps their positions paired.
            // Timers gain one only for an item that has them, so that list can be shorter.
            art.push_back(ArtRecord(item, kitchen.restaurant));
            const std::string data = json::serialize(ComponentData(item.at("components").as_object()));
            items.push_back(json::object{{"item", item.at("name")}, {"data", data}});
            if (item.contains("timers")) timers.push_back(TimerRecord(item));
        } catch (const std::exception& problem) {
            throw kitchen.source.ErrorAbout(item.at("name").as_string(), problem.what());
        }
    }
    const auto file = [&](const std::string& name, const char* key, const json::array& list) {
        // The name has to be given: by default all three would be called after the source,
        // kitchen.json, and AddDataFile would refuse the second as a duplicate.
        return DataFile{kitchen.source, json::object{{key, list}}, kitchen.restaurant, name};
    };
    return {file("Restaurant.json", "items", art), file("Items.json", "items", items),
            file("Timer.json", "list", timers)};
}

}  // namespace packer
