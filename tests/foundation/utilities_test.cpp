/*
 * Exercises the general helpers: files, text, saved flags, JSON, pictures, lists, nodes and
 * animation routines. Most tests call a helper and compare its result directly. Those about chance
 * replace the source of random bytes or seed the generator, so that draws can be predicted or
 * repeated; those about time move the clock or run frames.
 */
#include "foundation/utilities/utilities.h"

#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/random_sources.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/extensions/template_instantiate.h"
#include "foundation/extensions/transform_extension.h"
#include "foundation/json/json_helper.h"
#include "foundation/routines/mono_manager.h"
#include "foundation/utilities/md5_utils.h"
#include "foundation/utilities/qavi_utils.h"
#include "foundation/values/rect_transform_data.h"
#include "harness/engine_test.h"

namespace {

using Lines = Utilities::TextLines;
using Numbers = std::vector<int>;

TEST(UtilitiesFilesTest, CopiesTreesAndNeverLosesAFile) {
    const std::string from = Utilities::GetDownloadedFolderPath(false);
    const std::string to = Utilities::GetRuntimeTempFolderPath(false);
    EXPECT_EQ(from, TestFolder() + "/RuntimeData/Downloaded");
    EXPECT_THROW(Utilities::WriteAllText(from + "/a/x", "", false), IoError);
    // The text is UTF-16 with its byte order mark, and the emoji takes a surrogate pair. The
    // length 8 must be given, since the zero bytes would end a plain C string early.
    Utilities::WriteAllText(from + "/a/x", std::string("\xFF\xFE\xE9\0\x3D\xD8\0\xDE", 8), true);
    // A folder that holds only a subfolder counts as empty, even with a file further down.
    EXPECT_TRUE(Utilities::IsEmptyFoder(from));

    Utilities::CopyDirectory(from, to);
    EXPECT_EQ(Utilities::ReadAllText(to + "/a/x"), "é😀");
    // The target folder is missing, so the copy fails and leaves no file behind; the same call
    // works once the folder has been made.
    EXPECT_THROW(Utilities::CopyDirectory(from + "/a", to + "/flat"), IoError);
    EXPECT_FALSE(Utilities::FileExist(to + "/flat/x"));
    Utilities::CheckAndCreateDirectory(to + "/flat");
    Utilities::CopyDirectory(from + "/a", to + "/flat");
    EXPECT_EQ(Utilities::ReadAllText(to + "/flat/x"), "é😀");
    // Without the overwrite flag, a file already at the target stops the cut. With it, the cut
    // must still refuse when source and target are one file.
    EXPECT_THROW(Utilities::CutFile(from + "/a/x", to + "/a", false), IoError);
    EXPECT_THROW(Utilities::CutFile(from + "/a/x", from + "/a", true), IoError);
    // The same file by another way: a cut onto it would delete the only copy.
    EXPECT_THROW(Utilities::CutFile(from + "/a/x", from + "/a/../a", true), IoError);
    // A symbolic link gives the file a path that differs in more than dots, so comparing the path
    // texts would not reveal that both are the same file.
    std::filesystem::create_directory_symlink(from + "/a", to + "/link");
    EXPECT_THROW(Utilities::CutFile(to + "/link/x", from + "/a", true), IoError);
    EXPECT_THROW(Utilities::DirectoryDeleteSafe(from, false), IoError);
    EXPECT_TRUE(Utilities::FileExist(from + "/a/x"));
}

TEST(UtilitiesTextTest, ReadsLinesTablesAndValues) {
    // The flag drops the first line, and empty lines are skipped, which leaves only "b".
    EXPECT_EQ(Utilities::ReadCSV_FromText("a\n\nb", true), Lines{"b"});
    EXPECT_FALSE(Utilities::ReadCSV("/no/such/file", false));
    // Empty cells are left out, and so is a row that has no other cells.
    EXPECT_EQ(Utilities::ReadExcelFormat("x\t\ty\n\t"), (Utilities::TextTable{Lines{"x", "y"}}));
    EXPECT_EQ(Utilities::Parse("12a", 7), 7);
    EXPECT_EQ(Utilities::Parse("Wed, 12 Jun 2024 08:30:00 GMT", DateTime()), DateTime(2024, 6, 12, 8, 30));
    // The negative number is skipped whole, not read as 3, and the last one is dropped because it
    // does not fit an int.
    EXPECT_EQ(Utilities::SplitPositiveIntNumbersInString("[12,-3,99999999999]"), (Numbers{12, 3}));
    EXPECT_EQ(Utilities::SplitWordsInStringToLines("a b c", 2, '|'), (Lines{"a b", "c"}));
    // The inner catch checks the message and throws on, so that the macro can still check the
    // type.
    EXPECT_THROW(
        try { Utilities::StringToVector3("(1,2)"); } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "This is not a Vector3 string: (1,2)");
            throw;
        },
        Error);
    // The last two of eight digits are the alpha: hexadecimal 80 is 128. Six digits, with a prefix
    // or not, give an opaque colour below.
    EXPECT_EQ(Utilities::HexToColor("#FF000080"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(Utilities::HexToColor("0xff9200"), Utilities::Orange);
    EXPECT_ANY_THROW(Utilities::HexToColor("fff0"));
}

TEST(UtilitiesTextTest, WritesShortTexts) {
    // Once days are shown the seconds fall away: 90061 is one day, one hour, one minute and one
    // second. Amounts with no decimals are cut, not rounded (999999 gives 999K), and negative ones
    // stay unshortened. With one decimal, 1.25 gives 1.2 but 1.35 gives 1.4. The last hash shows
    // that a letter outside ASCII is hashed as a question mark.
    const std::pair<std::string, std::string> cases[] = {
        {Utilities::GetTimeSpanString(90'061), "1d 1h 1m"},
        {Utilities::GetTimeSpanString(3605), "1h 5s"},
        {Utilities::GetTimeSpanString(0, false, true), "0h 0m"},
        {Utilities::GetTimeSpanString(59), "59s"},
        {Utilities::GetTimeSpanString(60), "1m"},
        {Utilities::GetTimeSpanString(3725), "1h 2m 5s"},
        {Utilities::MoneyShorter(999, 0), "999"},
        {Utilities::MoneyShorter(1000, 0), "1K"},
        {Utilities::MoneyShorter(1999, 0), "1K"},
        {Utilities::MoneyShorter(-5000, 1), "-5000"},
        {Utilities::MoneyShorter(1'000'000, 0), "1M"},
        {Utilities::MoneyShorter(1'500'000'000, 1), "1.5B"},
        {Utilities::MoneyShorter(999'999, 0), "999K"},
        {Utilities::MoneyShorter(1250, 1), "1.2K"},
        {Utilities::MoneyShorter(1350, 1), "1.4K"},
        {Utilities::FirstDateOfWeek().ToShortDateString(), "06/10/2024"},
        {Utilities::CreateLogContent_List(std::vector<std::optional<int>>{1, {}, 3}, true), "1 | null | 3"},
        {Md5Utils::CreateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {Md5Utils::CreateMD5Hash("café"), Md5Utils::CreateMD5Hash("caf?")},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    EXPECT_EQ(Utilities::Angle360(370), 10);
    EXPECT_EQ(Utilities::Angle360(-90), 270);

    Utilities::LogCondidion("quiet", false);
    Utilities::LogCondidion("A", true, 1, "B");
    EXPECT_FALSE(WasLogged("quiet"));
    EXPECT_TRUE(WasLogged("<color=blue>A | 1 | B</color>"));
    // A missing value is written as nothing after the dash, unlike the list above, which writes
    // null.
    Utilities::LogDictionary(std::map<std::string, std::optional<int>>{{"a", 1}, {"b", {}}}, "T");
    EXPECT_TRUE(WasLogged("T\n\na - 1\n\nb - \n"));
}

TEST(UtilitiesTextTest, ComparesVersions) {
    using Qavi::Utilities::QaviUtils::VersionCompare;
    // Parts compare as numbers, so 10 beats 9, where a comparison of text would say the opposite.
    EXPECT_EQ(VersionCompare("1.10.0", "1.9.5"), 1);
    // When the shared parts are equal, the version with more parts counts as the newer.
    EXPECT_EQ(VersionCompare("2.0", "2.0.0"), -1);
    EXPECT_EQ(VersionCompare("3.1", "3.1"), 0);
    EXPECT_THROW(VersionCompare("1", "1.0"), Error);
}

TEST(UtilitiesPrefsTest, AFlagTurnsOverWithTheDay) {
    // Asking with true also sets the mark: the first call finds none, the second finds it, and a
    // day later it has lapsed.
    EXPECT_FALSE(Utilities::WasPrefToday("chore", true));
    EXPECT_TRUE(Utilities::WasPrefToday("chore", true));
    Clock::JumpWallClock(86'400);
    EXPECT_FALSE(Utilities::WasPrefToday("chore", false));
}

TEST(UtilitiesJsonTest, ASafeReadReportsOnceAndGivesNothing) {
    int reports = 0;
    const auto count = [&](const std::string&) { ++reports; };
    EXPECT_FALSE(Utilities::SafeJsonDeserializeObject<Vostrel::IntInt>("{oops", count));
    EXPECT_FALSE(Utilities::SafeJsonDeserializeObject_FromFilepath<Vostrel::IntInt>("/no/file", count));
    EXPECT_EQ(Utilities::SafeJsonDeserializeObject<Vostrel::IntInt>(R"({"value_2":4})", count)->value_2, 4);
    // The broken text and the missing file report once each; the good text reports nothing.
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(JsonHelper::ToListJson(JsonHelper::FromArrayJson<int>("[1,2]")), R"({"v":[1,2]})");
}

TEST(UtilitiesTexturesTest, CropsFromTheBottomAndResizes) {
    // Two rows of four: white on the right of the top one, black elsewhere.
    Picture picture{4, 2, std::vector<std::uint8_t>(32)};
    // A pixel takes four bytes, so skipping 8 and filling 8 whitens the third and fourth pixel of
    // the top row.
    std::fill_n(picture.rgba.begin() + 8, 8, 255);
    const TexturePtr texture = Texture::FromPicture(picture);

    // Rows count from the bottom, so y = 1 is the top row, and x = 2 starts at its white half.
    EXPECT_EQ(Utilities::CropTexture2D(texture, 2, 1, 2, 1)->Pixels()->rgba, std::vector<std::uint8_t>(8, 255));
    // From x = 3 a width of 2 would end at 5, past the width of 4, and gives no texture.
    EXPECT_FALSE(Utilities::CropTexture2D(texture, 3, 1, 2, 1));
    // The wanted side of 3 is limited by the height of 2.
    EXPECT_EQ(Utilities::CropCenterSquare(texture, 3, true)->Width(), 2);
    const auto halved = Utilities::ResizeTexture(texture, Vostrel::ImageFilterMode::Average, 0.5f)->Pixels();
    EXPECT_EQ(halved->rgba[0], 0);
    // Each pixel of the result averages a block of two by two. The right block has two white and
    // two black pixels, so about 128; byte 4 starts that second pixel.
    EXPECT_NEAR(halved->rgba[4], 128, 1);

    Utilities::ToTexture2DFile(texture, TestFolder() + "/a.jpg", true);
    EXPECT_EQ(Utilities::FileToTexture2D(TestFolder() + "/a.jpg")->Width(), 4);
    EXPECT_FALSE(Utilities::BytesToTexture2D("no picture"));
    EXPECT_FALSE(Utilities::BytesToSprite("no picture"));
}

TEST(UtilitiesCollectionsTest, ShufflesAnyLengthAndPages) {
    Numbers ordered;
    // A thousand entries are more than a single byte can number, so the shuffle must draw wider
    // values here.
    for (int i = 0; i < 1000; ++i) ordered.push_back(i);
    Numbers shuffled = ordered;
    Utilities::ShuffleList(shuffled);
    EXPECT_NE(shuffled, ordered);
    // With false the order is ignored, which proves that no entry was lost or doubled.
    EXPECT_TRUE(Utilities::ListEquals(shuffled, ordered, false));

    // Pages count from zero: page 2 of size 2 starts at index 4, where only the 5 is left. A page
    // past the end is empty.
    EXPECT_EQ(Utilities::GetElementsOfPage(Numbers{1, 2, 3, 4, 5}, 2, 2), Numbers{5});
    EXPECT_TRUE(Utilities::GetElementsOfPage(Numbers{1, 2, 3, 4, 5}, 3, 2).empty());
    EXPECT_EQ(Qavi::Utilities::ProbCalculate::Choose({0, 0, 5}), 2);
}

// Hands out the given bytes, and counts what was drawn.
struct Bytes {
    std::vector<std::uint8_t> given;
    std::shared_ptr<int> drawn = std::make_shared<int>(0);

    void Use() {
        // The source keeps its own copy of the bytes but shares the counter, so it outlives this
        // object. Drawing past the last byte throws.
        RandomSources::UseBytes([given = given, drawn = drawn] { return given.at((*drawn)++); });
    }
};

TEST(UtilitiesCollectionsTest, ShufflesDrawUnbiasedSecureBytes) {
    Bytes none;
    none.Use();
    // Lists of zero or one entry have nothing to swap, so they must not draw; with no bytes given,
    // a draw would throw.
    for (Numbers list : {Numbers{}, Numbers{7}}) {
        const Numbers before = list;
        Utilities::ShuffleList(list);
        EXPECT_EQ(list, before);
    }
    EXPECT_EQ(*none.drawn, 0);

    // Of three, 255 is past 3 x (255 div 3) and drawn again; of two, 254 and 255 are past 2 x 127.
    Bytes bytes{{255, 4, 254, 255, 6}};
    bytes.Use();
    Numbers list{1, 2, 3};
    Utilities::ShuffleList(list);
    // After 255 is refused, 4 mod 3 is 1 and swaps the last entry with index 1, giving 1, 3, 2.
    // Then 254 and 255 are refused, and 6 mod 2 is 0, which swaps the first two.
    EXPECT_EQ(list, (Numbers{3, 1, 2}));
    EXPECT_EQ(*bytes.drawn, 5);

    bytes.Use();
    *bytes.drawn = 0;
    const auto routineList = std::make_shared<Numbers>(Numbers{1, 2, 3});
    const RoutineHandle routine = Routines::Start(nullptr, Utilities::ShuffleList_CRT(routineList));
    // The routine makes its first swap at once on starting, then one a frame, with the same draws
    // as the direct shuffle. The list is shared because the routine works on it across frames.
    EXPECT_EQ(*routineList, (Numbers{1, 3, 2}));
    RunFrames(1);
    EXPECT_EQ(*routineList, (Numbers{3, 1, 2}));
    RunFrames(1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(*bytes.drawn, 5);
}

TEST(UtilitiesCollectionsTest, ASeedRepeatsTheSystemsDrawsAndTheGameDrawsItsOwn) {
    Numbers ordered;
    for (int i = 0; i < 300; ++i) ordered.push_back(i);
    // One draw holds a shuffle and two single picks, so comparing two draws covers all three
    // helpers.
    const auto draw = [&] {
        Numbers shuffled = ordered;
        Utilities::ShuffleList(shuffled);
        const std::vector<int> picks{Qavi::Utilities::ListExtension::RandomElement(ordered),
                                     Qavi::Utilities::QaviUtils::RandomElement(ordered)};
        return std::pair(shuffled, picks);
    };
    Random::Seed(9);
    const auto first = draw();
    EXPECT_NE(first.first, ordered);
    EXPECT_TRUE(Utilities::ListEquals(first.first, ordered, false));
    Random::Seed(9);
    EXPECT_EQ(draw(), first);

    // Under the system's source the same seed no longer repeats the shuffle. The shared generator
    // is put back afterwards for whatever runs next.
    RandomSources::UseSystem();
    Random::Seed(9);
    EXPECT_NE(draw().first, first.first);
    RandomSources::UseSharedGenerator();

    // An empty list: the extension's pick and the helpers' say so on the console, the shared one only throws.
    EXPECT_THROW(Qavi::Utilities::RandomList::RandomElement(Numbers{}), Error);
    // This must come before the next two calls, since the messages they log contain the same
    // words.
    EXPECT_FALSE(WasLogged("list error: "));
    EXPECT_THROW(Qavi::Utilities::ListExtension::RandomElement(Numbers{}), Error);
    EXPECT_TRUE(WasLogged("Random extension list error: "));
    EXPECT_THROW(Qavi::Utilities::QaviUtils::RandomElement(Numbers{}), Error);
    EXPECT_TRUE(WasLogged("Random list error: "));
}

TEST(UtilitiesCollectionsTest, ACoinTossDoesNotRestartTheSharedGenerator) {
    std::set<int> draws;
    for (int i = 0; i < 20; ++i) {
        Utilities::RandomBool();
        draws.insert(Random::Range(0, 1'000'000));
    }
    // If a toss restarted the generator, the ranges would keep repeating and the set would stay
    // small. The bound below 20 allows for chance repeats.
    EXPECT_GT(draws.size(), 15u);
}

TEST(UtilitiesNodesTest, FindsANodeByItsPathAndLaysItOut) {
    const Ref<Node> root = Node::Create("Root");
    const Ref<Node> leaf = Utilities::CreateRectTransformGo("Leaf", Node::Create("Branch", root));
    EXPECT_EQ(Utilities::RootNameGo(leaf, false), "Leaf < Branch < Root < ");
    for (const bool indices : {false, true}) {
        // The path is written from the leaf up to the root, and the search must find the same node
        // from it, with sibling indices or without.
        EXPECT_EQ(Utilities::FindGameobject(Utilities::RootNameGo(leaf, indices), indices), leaf);
    }

    TransformExtension::SetLocalX(leaf, 7);
    Vostrel::RectTransformData layout;
    // Only y is given, so the x of 7 set before and the scale must stay as they are.
    layout.localPosition.y = 25;
    layout.ApplyToGoIfHasValue(leaf);
    EXPECT_EQ(leaf->LocalPosition(), (Vec2{7, 25}));
    EXPECT_EQ(leaf->LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(TemplateInstantiate::Instantiate(leaf, {1, 2}, 0)->LocalPosition(), (Vec2{1, 2}));
}

TEST(UtilitiesAnimationsTest, EffectsEndWhereTheyShouldAndCallBack) {
    // The manager has to exist first, because RunCoroutine below runs the routines through it.
    Node::Create("host")->AddComponent<MonoManager>();
    const Ref<Node> flying = Node::Create("flying");
    const Ref<Node> swinging = Node::Create("swinging");
    const Ref<Node> bubble = Node::Create("bubble");
    int finished = 0;
    const Action finish = [&] { ++finished; };

    MonoManager::RunCoroutine(Utilities::ArcWorldMove_CRT(flying, {1, 5}, {2, 0}, 2, finish));
    MonoManager::RunCoroutine(Utilities::RotateNewsEffect_CRT(swinging, 30, 5, 10, finish));
    Utilities::ActiveAnimation2(bubble, true, finish);
    Utilities::PressEffect(flying);
    RunFor(3);

    // Three of the effects take the callback; PressEffect takes none and is judged by the scale
    // returning to 1.
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(flying->Position(), (Vec2{2, 0}));
    EXPECT_EQ(flying->LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(bubble->LocalScale(), (Vec2{1, 1}));
    EXPECT_NEAR(swinging->Rotation(), 0, 0.01);
}

}  // namespace
