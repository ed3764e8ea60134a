#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>

#include "engine/render/capture.h"
#include "engine/render/composite.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "harness/engine_test.h"

namespace {

/// Rows that run from red at the top to blue at the bottom, with a column of half-clear white down the middle.
Sprite Gradient(int width, int height) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto red = std::uint8_t(255 - 255 * y / std::max(1, height - 1));
            if (x == width / 2) {
                picture.rgba.insert(picture.rgba.end(), {128, 128, 128, 128});
            } else {
                picture.rgba.insert(picture.rgba.end(),
                                    {red, std::uint8_t(x * 255 / width), std::uint8_t(255 - red), 255});
            }
        }
    }
    return Sprite::FromTexture(Texture::FromPicture(std::move(picture)));
}

WindowPicture CompositeOfScreen() {
    DrawList list;
    DrawOrder::Paint(DrawOrder::Collect(), list);
    WindowPicture picture(int(Screen::Size().x), int(Screen::Size().y));
    Composite(list, Screen::Size(), {{0, 0}, Screen::Size()}, Color::Black(), picture);
    return picture;
}

class CompositeTest : public EngineTest {};

// What is drawn in memory for the first picture is what the driver draws: stretched sprites, turned ones in a mask,
// materials, groups' opacity and outlined text, to a step or two of rounding.
TEST_F(CompositeTest, DrawsWhatTheDriverDraws) {
    Node& root = Show(R"(<Node>
        <Image name="wide" size="1920 1080"/>
        <Image name="grey" at="-600 200" size="300 300" material="Grey"/>
        <Image at="-200 200" color="#f00"><Image color="#ffff0080" material="Additive"/></Image>
        <CanvasGroup alpha="0.5" at="200 200"><Image name="faint" size="200 120"/></CanvasGroup>
        <Mask at="500 -200"><Image name="turned" size="400 400" rotation="33"/></Mask>
        <Text at="-300 -300" size="900 160" fontSize="64" color="#ffe0a0" text="Velmora at noon" outlineWidth="3" outlineColor="#402000"/>
    </Node>)");
    root.FindDeep("wide")->GetComponent<Image>()->sprite = Gradient(1440, 810);
    for (const char* name : {"grey", "faint", "turned"})
        root.FindDeep(name)->GetComponent<Image>()->sprite = Gradient(64, 48);
    RunFrames(1);
    const Picture drawn = Capture::OfScreen();
    const WindowPicture made = CompositeOfScreen();
    ASSERT_EQ(made.width, drawn.width);
    ASSERT_EQ(made.height, drawn.height);
    int apart = 0;
    int worst = 0;
    for (std::size_t pixel = 0; pixel < std::size_t(made.width) * made.height; ++pixel) {
        int most = 0;
        for (const auto [ours, theirs] : {std::pair{2, 0}, {1, 1}, {0, 2}}) {
            most = std::max(most, std::abs(made.bgra[pixel * 4 + ours] - drawn.rgba[pixel * 4 + theirs]));
        }
        worst = std::max(worst, most);
        apart += most > 3;
    }
    // The driver rounds a ramp's steep edge of text its own way: a few hundred pixels there, out of two million.
    EXPECT_LE(apart, 600);
    EXPECT_LE(worst, 32);
}

// The window takes the picture top row first, each pixel as it was made.
// Taller than a band of the copy, and not a whole number of them: each band must land in its own rows.
TEST(CompositeCopy, TheWindowShowsThePictureTheRightWayUp) {
    GlWindow::AnyRenderer();
    constexpr int kWidth = 20;
    constexpr int kHeight = 75;
    GlWindow window("", kWidth, kHeight, SDL_WINDOW_HIDDEN);
    WindowPicture picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &picture.bgra[(y * kWidth + x) * 4];
            pixel[0] = std::uint8_t(x * 12);  // blue across
            pixel[1] = 7;
            pixel[2] = std::uint8_t(y * 3);  // red down
            pixel[3] = 255;
        }
    }
    ASSERT_TRUE(window.GetRenderer().CopyToWindow(picture)) << "the test's driver copies pictures in";
    std::vector<std::uint8_t> shown(kWidth * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* pixel = &shown[((kHeight - 1 - y) * kWidth + x) * 4];
            ASSERT_EQ(pixel[0], y * 3) << x << ',' << y;
            ASSERT_EQ(pixel[1], 7);
            ASSERT_EQ(pixel[2], x * 12) << x << ',' << y;
        }
    }
}

// A window with several samples to a pixel takes no copy: the picture is drawn instead.
TEST(CompositeCopy, SaysSoWhereTheWindowTakesNoCopy) {
    GlWindow::AnyRenderer();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
    GlWindow sampled("", 16, 16, SDL_WINDOW_HIDDEN);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    if (samples == 0) GTEST_SKIP() << "the test's driver has no window with several samples";
    WindowPicture picture(16, 16);
    std::fill_n(picture.bgra.get(), picture.Bytes(), std::uint8_t{255});
    EXPECT_FALSE(sampled.GetRenderer().CopyToWindow(picture));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
