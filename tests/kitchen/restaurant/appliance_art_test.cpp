#include "engine/render/sprite.h"
#include "harness/playing_test.h"

namespace {

class ApplianceArtTest : public PlayingTest {};

// The texel at a point of the sprite, in its own units from its centre, y down as it was drawn.
std::string TexelAt(const Sprite& sprite, Vec2 point) {
    const auto picture = sprite.GetTexture()->Pixels();
    const SpriteUv& uv = sprite.Uv();
    const float x = point.x / sprite.Size().x + 0.5f;
    const float y = point.y / sprite.Size().y + 0.5f;
    const int column = static_cast<int>(std::lerp(uv.left, uv.right, x) * picture->width);
    const int row = static_cast<int>(std::lerp(uv.top, uv.bottom, y) * picture->height);
    const std::uint8_t* texel = &picture->rgba.at((row * picture->width + column) * 4);
    return Format("{:02x}{:02x}{:02x}{:02x}", texel[0], texel[1], texel[2], texel[3]);
}

// What a machine cooks or pours is drawn by the items in its slots, which come with its upgrades. Painted on the
// machine as well, food would show doubled, or show servings the machine does not have.
TEST_F(ApplianceArtTest, AMachineShowsNoFoodOfItsOwnWhereItsSlotsAre) {
    Enter(1);
    struct Case {
        const char* appliance;
        Vec2 slot;   // where the item of a slot lies
        Vec2 plain;  // a point of the same surface, at the same height, that nothing covers
    };
    const Case cases[] = {
        {"Fryer", {-96, -22}, {150, -22}},         {"Fryer", {70, -40}, {-150, -40}},
        {"DrinkMachine", {-110, 110}, {-55, 110}}, {"DrinkMachine", {110, 110}, {55, 110}},
        {"DrinkMachine", {0, 30}, {-55, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{} at {} {}", c.appliance, c.slot.x, c.slot.y));
        const Sprite sprite = Find(c.appliance).GetComponentInChildren<Image>()->sprite;
        ASSERT_TRUE(sprite);
        EXPECT_EQ(TexelAt(sprite, c.slot), TexelAt(sprite, c.plain));
    }
}

// On screens as wide as 16:9 or wider the kitchen stands clear of the screen's lower edge.
TEST_F(ApplianceArtTest, TheKitchensLowestRowKeepsClearOfTheEdge) {
    for (const int width : {1920, 2520}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, 1080);
        Canvas::FitAll();
        Enter(12);
        float lowest = 1080;
        for (const char* layer : {"Interaction Items", "Appliances"}) {
            for (const Ref<Image>& image : Find(layer).GetComponentsInChildren<Image>()) {
                if (image->sprite && image->IsActiveInTree())
                    lowest = std::min(lowest, Camera::ScreenRect(image->node()).min.y);
            }
        }
        EXPECT_GE(lowest, 20);
    }
}

}  // namespace
