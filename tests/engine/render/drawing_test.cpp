#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/capture.h"
#include "engine/render/cover.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "harness/engine_test.h"

namespace {

using Pixel = std::array<int, 3>;
constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kWhite{255, 255, 255};

/// A sprite whose upper half is red and whose lower half is blue.
Sprite RedOverBlue() {
    Picture picture{8, 8, {}};
    for (int i = 0; i < 64; ++i) {
        const std::uint8_t red = i < 32 ? 255 : 0;
        picture.rgba.insert(picture.rgba.end(), {red, 0, std::uint8_t(255 - red), 255});
    }
    return Sprite::FromTexture(Texture::FromPicture(std::move(picture)));
}

/// Rows of white and black one texel high: drawn at a third of its size it reads as grey only from its mipmaps.
Sprite Stripes(int side) {
    Picture picture{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
        const std::uint8_t value = i / side % 2 == 0 ? 255 : 0;
        picture.rgba.insert(picture.rgba.end(), {value, value, value, 255});
    }
    return Sprite::FromTexture(Texture::FromPicture(std::move(picture)));
}

class DrawingTest : public EngineTest {
protected:
    void Shoot() { picture_ = Capture::OfScreen(); }

    /// Checks the pixel this far from the centre of the last shot.
    testing::AssertionResult Has(int x, int y, Pixel expected) const {
        const std::uint8_t* pixel = &picture_.rgba[((540 - y) * 1920 + 960 + x) * 4];
        for (int i = 0; i < 3; ++i) {
            if (std::abs(pixel[i] - expected[i]) > 2) {
                return testing::AssertionFailure() << Format("found {} {} {}", pixel[0], pixel[1], pixel[2]);
            }
        }
        return testing::AssertionSuccess();
    }

private:
    Picture picture_;
};

TEST_F(DrawingTest, MaterialsGroupsAndMasks) {
    Node& root = Show(R"(<Node>
        <Image name="plain" at="-600 0"/>
        <Image name="grey" at="-400 0" material="Grey"/>
        <Image at="-200 0" color="#f00"><Image color="#00ff0080" material="Additive"/></Image>
        <CanvasGroup alpha="0.5"><CanvasGroup alpha="0.5"><Image/></CanvasGroup></CanvasGroup>
        <Mask at="300 0"><Image name="turned" size="400 400" rotation="80"/></Mask>
    </Node>)");
    for (const char* name : {"plain", "grey", "turned"})
        root.FindDeep(name)->GetComponent<Image>()->sprite = RedOverBlue();
    Shoot();
    EXPECT_TRUE(Has(-600, 30, {255, 0, 0}));
    EXPECT_TRUE(Has(-600, -30, {0, 0, 255}));
    EXPECT_TRUE(Has(-400, 30, {76, 76, 76}));
    EXPECT_TRUE(Has(-200, 0, {255, 128, 0}));
    EXPECT_TRUE(Has(0, 0, {64, 64, 64}));
    EXPECT_TRUE(Has(255, 0, {255, 0, 0}));
    EXPECT_TRUE(Has(345, 0, {0, 0, 255}));
    EXPECT_TRUE(Has(355, 0, kBlack));
    EXPECT_TRUE(Has(300, 55, kBlack));
}

// A new scene lets go of what the frame after it does not draw, and a texture that went draws as before when it comes
// back.
TEST_F(DrawingTest, CopiesThatANewSceneDoesNotDrawGoAndComeBack) {
    Node& root = Show(R"(<Node><Image name="kept" at="-300 0"/><Image name="gone" at="300 0"/></Node>)");
    for (const char* name : {"kept", "gone"}) root.FindDeep(name)->GetComponent<Image>()->sprite = RedOverBlue();
    Shoot();
    const Renderer& renderer = GlWindow::AnyRenderer();
    const int copies = renderer.TextureCopies();

    Node& gone = *root.FindDeep("gone");
    gone.SetActive(false);
    Renderer::ReleaseUndrawnCopies();
    Shoot();
    EXPECT_EQ(renderer.TextureCopies(), copies) << "the frame that asked may still draw what is leaving";
    RunFrames(1);
    Shoot();
    EXPECT_EQ(renderer.TextureCopies(), copies - 1);
    EXPECT_TRUE(Has(-300, 30, {255, 0, 0}));

    gone.SetActive(true);
    Shoot();
    EXPECT_EQ(renderer.TextureCopies(), copies);
    EXPECT_TRUE(Has(300, 30, {255, 0, 0}));
    EXPECT_TRUE(Has(300, -30, {0, 0, 255}));
}

// A level and the map take turns, each a new scene that lets go of the other's copies: after twenty turns GL holds
// what it held after ten, and a copy that came back draws as the first did, its smaller levels too.
TEST_F(DrawingTest, ScenesTakingTurnsHoldAfterTwentyTurnsWhatTheyHeldAfterTen) {
    Node& root = Show(R"(<Node>
        <Node name="level"><Image name="floor" size="32 32" at="300 0"/><Image name="counter" at="500 0"/></Node>
        <Node name="map"><Image name="street" size="32 32" at="-300 0"/></Node>
        <Text name="turn" at="0 300" size="600 100"/>
    </Node>)");
    root.FindDeep("floor")->GetComponent<Image>()->sprite = Stripes(96);
    root.FindDeep("counter")->GetComponent<Image>()->sprite = RedOverBlue();
    root.FindDeep("street")->GetComponent<Image>()->sprite = Stripes(96);
    const Renderer& renderer = GlWindow::AnyRenderer();
    std::optional<Renderer::Held> afterTen;
    for (int turn = 1; turn <= 20; ++turn) {
        const bool level = turn % 2 == 1;
        root.FindDeep("level")->SetActive(level);
        root.FindDeep("map")->SetActive(!level);
        root.FindDeep("turn")->GetComponent<Text>()->SetText(Format("Turn {}", turn));
        Renderer::ReleaseUndrawnCopies();
        Shoot();
        RunFrames(1);
        Shoot();
        if (turn == 10) afterTen = renderer.HeldCopies();
    }
    const Renderer::Held held = renderer.HeldCopies();
    EXPECT_EQ(held.textures, 1) << "the level's copies went with it";
    EXPECT_EQ(held.textureBytes, afterTen->textureBytes);
    EXPECT_EQ(held.sheets, afterTen->sheets);
    EXPECT_EQ(held.sheetBytes, afterTen->sheetBytes);
    for (const int y : {-1, 0, 1, 2}) EXPECT_TRUE(Has(-300, y, {128, 128, 128})) << y;
}

// An offscreen window that fails to open leaves none open for a fresh start to close, and must take back by itself
// the driver it chose: otherwise the next window would open on it, unseen.
TEST(OffscreenWindow, OneThatFailsLeavesTheNextWindowItsOwnDriver) {
    const char* const chosen = std::getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> driver = chosen ? std::optional<std::string>(chosen) : std::nullopt;
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_VIDEO_EGL_DRIVER", "/no/such/libEGL.so", 1);
    EXPECT_THROW(GlWindow::AnyRenderer(), Error);
    unsetenv("SDL_VIDEO_EGL_DRIVER");
    EXPECT_EQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), nullptr);
    EXPECT_NO_THROW(GlWindow::AnyRenderer());
    if (driver) setenv("SDL_VIDEODRIVER", driver->c_str(), 1);
}

// The driver's copy of a small page and its mipmaps comes and goes with each scene; from the heap its memory would
// stay resident among what is still held, so once there is a renderer blocks of that size are mapped apart, even after
// a large one was freed, which would lift the allocator's own threshold above it.
TEST(PageMemory, BlocksOfASmallPagesSizeAreMappedApart) {
#ifdef __GLIBC__
    GlWindow::AnyRenderer();
    const auto page = [](int width, int height) {
        return Texture::FromPicture(Picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)});
    };
    page(1024, 1024).reset();
    // The allocator maps a block apart only where its heap has no free room for it, and what earlier work freed there
    // would serve it first: that room is taken, in blocks held in the heap, until the heap has to grow for one.
    std::vector<std::unique_ptr<char[]>> taken;
    for (const std::size_t heap = mallinfo2().arena; taken.size() < 1024 && mallinfo2().arena == heap;) {
        taken.emplace_back(new char[64 << 10]);
    }
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    const TexturePtr small = page(256, 200);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + 256 * 200 * 4);
#else
    GTEST_SKIP() << "the allocator is not glibc's";
#endif
}

// While a window opens, room for its first picture's copies is held free at the top of the heap, where the driver
// carves them from; once that picture is drawn the heap gives back what is free again, or what the first picture
// left there would stay resident.
TEST(PageMemory, TheFirstPicturesRoomInTheHeapEndsWithThatPicture) {
#ifdef __GLIBC__
    GlWindow::AnyRenderer();
    constexpr std::size_t kRoom = 8 << 20;
    // What stays free at the top of the heap once a block from there is freed.
    const auto heldAfterABlock = [] {
        {
            const std::vector<std::uint8_t> block(1 << 20);
        }
        return mallinfo2().keepcost;
    };
    {
        const GlWindow window("", 16, 16, SDL_WINDOW_HIDDEN);
        int looks = 0;
        Renderer::ReserveFirstUploads(kRoom, [&] { return ++looks > 2; });
        EXPECT_EQ(looks, 3);
        EXPECT_GE(heldAfterABlock(), kRoom / 2);
        // A picture that is no window's keeps the room.
        window.GetRenderer().DrawToPicture({}, {16, 16}, 1, Color::Black());
        EXPECT_GE(heldAfterABlock(), kRoom / 2);
        window.GetRenderer().DrawToWindow(std::vector<PlacedGraphic>{}, {16, 16}, {{}, {16, 16}});
        EXPECT_LT(heldAfterABlock(), kRoom / 8);
    }
    // The window's context went with it; later tests draw in a context of their own.
    GlWindow::AnyRenderer();
#else
    GTEST_SKIP() << "the allocator is not glibc's";
#endif
}

// The window's first picture draws new textures without their smaller levels, and the next frame makes them: a sprite
// of stripes one texel high, drawn at a third of its size, reads as their mean grey only from its mipmaps.
TEST_F(DrawingTest, MipmapsPutOffByTheFirstPictureComeInTheNextFrame) {
    Picture picture{96, 96, {}};
    for (int i = 0; i < 96 * 96; ++i) {
        const std::uint8_t value = i / 96 % 2 == 0 ? 255 : 0;
        picture.rgba.insert(picture.rgba.end(), {value, value, value, 255});
    }
    Show(R"(<Image size="32 32"/>)").GetComponent<Image>()->sprite =
        Sprite::FromTexture(Texture::FromPicture(std::move(picture)));
    GlWindow::AnyRenderer().DrawToWindow(DrawOrder::Collect(), Screen::Size(), {{}, {16, 16}});
    Shoot();
    for (const int y : {-1, 0, 1, 2}) EXPECT_TRUE(Has(0, y, {128, 128, 128})) << y;
}

TEST_F(DrawingTest, FillsGrowFromTheirOrigin) {
    const struct {
        const char* attributes;
        Vec2 lit;
        Vec2 dark;
    } cases[] = {
        {R"(fillMethod="Horizontal")", {-25, 0}, {-15, 0}},
        {R"(fillOrigin="Right")", {25, 0}, {15, 0}},
        {R"(fillMethod="Vertical")", {0, -25}, {0, -15}},
        {R"(fillMethod="Vertical" fillOrigin="Top")", {0, 25}, {0, 15}},
        {R"(fillMethod="Radial")", {45, -10}, {45, -20}},
        {R"(fillMethod="Radial" fillOrigin="Bottom" fillClockwise="false")", {45, 10}, {45, 20}},
    };
    for (const auto& [attributes, lit, dark] : cases) {
        Node& image = Show(Format(R"(<Image type="Filled" fillAmount="0.3" {}/>)", attributes));
        Shoot();
        EXPECT_TRUE(Has(int(lit.x), int(lit.y), kWhite)) << attributes;
        EXPECT_TRUE(Has(int(dark.x), int(dark.y), kBlack)) << attributes;
        DestroyNow(image);
    }
}

TEST_F(DrawingTest, FillAmountReadsBackClamped) {
    Image& image = *Show("<Image/>").GetComponent<Image>();
    for (const auto& [set, read] : {std::pair{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.25f, 0.25f}, {NAN, 0.0f}}) {
        image.SetFillAmount(set);
        EXPECT_EQ(image.FillAmount(), read);
    }
}

TEST_F(DrawingTest, ACoverFollowsItsHoles) {
    Cover& cover = *Show(R"(<Cover stretch="all"/>)").GetComponent<Cover>();
    cover.circles[0] = {{300, 200}, {100, 100}};
    Shoot();
    EXPECT_TRUE(Has(300, 200, kBlack));
    EXPECT_TRUE(Has(300, -200, kWhite));
    cover.circles[0].center.y = -200;
    Shoot();
    EXPECT_TRUE(Has(300, 200, kWhite));
    EXPECT_TRUE(Has(300, -200, kBlack));
}

TEST_F(DrawingTest, TextHasItsOutlineAroundItsLetters) {
    Show(R"(<Text text="&lt;color=#00ff00>I&lt;/color>" fontSize="400" outlineWidth="30" outlineColor="#f00"/>)");
    Shoot();
    EXPECT_TRUE(Has(0, 0, {0, 255, 0}));
    EXPECT_TRUE(Has(45, 0, {255, 0, 0}));
    EXPECT_TRUE(Has(75, 0, kBlack));
}

TEST_F(DrawingTest, ANodeIsCapturedAloneAndSurvivesAsAPng) {
    Node& root = Show(R"(<Image stretch="all"><Image name="card" size="30 20" at="500 0" color="#ff000080"/></Image>)");
    const TexturePtr decoded = Texture::Decode(Capture::EncodePng(Capture::OfNode(*root.Find("card"))));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 30);
    EXPECT_NEAR(decoded->Pixels()->rgba[0], 128, 1);
    EXPECT_NEAR(decoded->Pixels()->rgba[3], 128, 1);
}

TEST_F(DrawingTest, InterleavedAtlasesTextMasksAndMaterialsShareOneBatch) {
    const Sprite atlases[] = {RedOverBlue(), RedOverBlue(), RedOverBlue(), RedOverBlue(), RedOverBlue()};
    for (int i = 0; i < 30; ++i) {
        Image& image =
            *Show(R"(<Image script="Mask"><Text text="12" outlineWidth="3"/></Image>)").GetComponent<Image>();
        image.sprite = atlases[i % 5];
        image.material = Material(i % 3);
    }
    DrawList list;
    DrawOrder::Paint(DrawOrder::Collect(), list);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST(DrawList, StartsABatchBeforeItsIndicesWouldWrap) {
    DrawList list;
    const std::array<DrawVertex, 4> quad{};
    for (int i = 0; i < 20000; ++i) list.Add({}, quad);
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[1].firstVertex + list.Indices().back(), 79999);
}

}  // namespace
