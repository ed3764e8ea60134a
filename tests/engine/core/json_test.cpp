/*
 * Reads and writes JSON both as loose Json values and as records whose members are declared with
 * FIELDS, and checks enum names besides. Dish and Topping carry the cases a record must handle:
 * renamed and optional members, nested records, enum keys and defaults. ParseJson overwrites the
 * defaults with what the text names, so an absent member can be told from a null one. Text that is
 * malformed or of the wrong type ends in a JsonError.
 */
#include "harness/engine_test.h"

namespace {

// Mint follows Berry, so its value is 6, which a test below reads as a number.
ENUM(Flavour, Plain, Berry = 5, Mint);

struct Topping {
    Flavour flavour = Flavour::Plain;
    float weight = 1;
    FIELDS(ByName(flavour), weight);
};

struct Dish {
    std::string name = "unnamed";
    // The trailing underscore is not part of the JSON name, which is "class".
    int class_ = 7;
    std::vector<Topping> toppings;
    OrderedMap<std::string, int> prices;
    std::map<Flavour, std::int64_t> sold;
    // A default that holds a value lets a test see null clear it.
    std::optional<Vec2> place = Vec2{1, 2};
    std::shared_ptr<Dish> side;
    FIELDS(Named("dish-name", name), class_, toppings, prices, sold, place, Optional(side));
};

TEST(JsonTest, RecordsRoundTripCompactlyAndInOrder) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the integer must not pass
    // through one. The text has no side, as that member is null and Optional.
    const std::string text =
        R"({"dish-name":"Bun \"é\"\n","class":2,"toppings":[{"flavour":"Mint","weight":0.1},)"
        R"({"flavour":"Plain","weight":2.0}],"prices":{"z":1,"a":2},"sold":{"Berry":9007199254740993},"place":null})";
    EXPECT_EQ(WriteJson(ParseJson<Dish>(text)), text);
}

TEST(JsonTest, ValuesReadBackAsTheyWereWritten) {
    // A real once read a unit in the last place off, so an echoed or resaved number changed.
    for (const double real : {1.0000000001138983e19, 9496.706392278069, 3715.7131934470654, -0.0, 0.1, 5e-324}) {
        const Json read = Json::Parse(Json(real).Write());
        EXPECT_EQ(read.AsDouble(), real) << Json(real).Write();
        // -0.0 equals 0.0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(read.AsDouble()), std::signbit(real));
    }
    // Too large for a signed 64-bit integer, so it is compared as a double.
    EXPECT_EQ(Json::Parse("10000000001138982467").AsDouble(), 10000000001138982467.0);
    EXPECT_EQ(Json::Parse("[1e400,-1e400,1e-400]").Write(), R"(["Infinity","-Infinity",0.0])");
    EXPECT_EQ(Json::Parse(R"(["a\u00e9\ud83c\udf72", -9223372036854775808, true, null, /* note */ {}])").Write(),
              R"(["aé🍲",-9223372036854775808,true,null,{}])");

    // A repeated name keeps its first place and its last value, in small objects and in large ones.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":{"x":1,"x":[2]},"a":3})").Write(), R"({"a":3,"b":{"x":[2]}})");
    Json large = Json::MakeObject();
    std::string text = "{";
    for (int i = 0; i < 40; ++i) {
        text += Format(R"("k{}":{},)", i % 20, i);
        // In the text k0 gets 0 and then 20; storing the last 20 values alone gives the object
        // expected.
        if (i >= 20) large[Format("k{}", i % 20)] = i;
    }
    EXPECT_EQ(Json::Parse(text + "}").Write(), large.Write());
}

// Readers such as the analytics tell an int from a long and a float from a double; a parsed number is neither.
TEST(JsonTest, NumbersKeepTheirWidthThroughCopiesButNotThroughText) {
    using enum Json::Width;
    Json built = {{"int", 3}, {"long", std::int64_t{3}}, {"float", 0.5f}, {"double", 0.5}, {"flag", true}};
    built["class"] = ToJson(Dish{})["class"];
    const Json copy = built;
    const std::pair<const char*, Json::Width> widths[] = {{"int", Int32},     {"long", Int64}, {"float", Float},
                                                          {"double", Double}, {"flag", None},  {"class", Int32}};
    const Json parsed = Json::Parse(built.Write());
    for (const auto& [name, width] : widths) {
        EXPECT_EQ(copy[name].GetWidth(), width) << name;
        EXPECT_EQ(parsed[name].GetWidth(), None) << name;
    }
    EXPECT_EQ(built.Write(), R"({"int":3,"long":3,"float":0.5,"double":0.5,"flag":true,"class":7})");
    EXPECT_EQ(parsed, built);
    EXPECT_EQ(Json(3), Json(std::int64_t{3}));
    EXPECT_EQ(Json(0.5f), Json(0.5));
}

TEST(JsonTest, AbsentKeepsNullClearsAndUnknownIsIgnored) {
    // CLASS matches "class", the string "12" is read as an int and the number 6 as an enum value.
    const auto dish = ParseJson<Dish>(R"({"CLASS":"12","place":null,"extra":[1],"side":{"toppings":[{"flavour":6}]}})");
    EXPECT_EQ(dish.name, "unnamed");
    EXPECT_EQ(dish.class_, 12);
    EXPECT_FALSE(dish.place);
    EXPECT_EQ(dish.side->toppings.at(0).flavour, Flavour::Mint);
}

TEST(JsonTest, RefusesWrongTypesAndMalformedText) {
    for (const char* text : {R"({"class":1.5})", R"({"class":3000000000})", R"({"class":"many"})", R"({"toppings":{}})",
                             R"({"toppings":[{"flavour":"Salt"}]})", R"({"dish-name":[]})", "[]", "{", "", "{} x"}) {
        EXPECT_THROW(ParseJson<Dish>(text), JsonError) << text;
    }
    // Nesting this deep has to end in an error instead of using up the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
    // A torn comment once made the count of lines read on past the text, here into the newlines after it.
    for (const auto& [text, line] : {std::pair{"/~", "line 1:"}, {"1\n/", "line 2:"}, {"[1,\n/*", "line 2:"}}) {
        // Newlines lie right behind the view, so a read past its end would raise the line number
        // in the error.
        const std::string padded = text + std::string(1 << 16, '\n');
        try {
            Json::Parse(std::string_view(padded).substr(0, std::strlen(text)));
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(line)) << text << ": " << error.what();
        }
    }
}

TEST(EnumTest, NamesAndValuesFollowTheDeclaration) {
    EXPECT_EQ(EnumName(Flavour::Mint), "Mint");
    // No name is declared for 3, so its number serves as the text.
    EXPECT_EQ(EnumName(static_cast<Flavour>(3)), "3");
    EXPECT_EQ(ParseEnum<Flavour>("berry"), Flavour::Berry);
    EXPECT_EQ(ParseEnum<Flavour>("Salt"), std::nullopt);
    EXPECT_EQ(EnumValues<Flavour>().size(), 3u);
}

}  // namespace
