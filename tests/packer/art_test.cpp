/*
 * Packs small SVG trees and checks the outcome from the engine's side: colours, sizes, pages and
 * lifetimes of sprites. A test writes its sources, calls Pack and then finds sprites by folder and
 * name, so a symbol "gold" in art/ui/kit/sheet.svg becomes "ui/kit/gold". Colours are compared
 * through TexelAt as hexadecimal text. A changed source shows up after another Pack.
 */
#include "engine/render/sprite.h"
#include "packer/pack_fixture.h"

namespace {

using ArtTest = PackFixture;

/// The texel at a share of the sprite's width and height, as RGBA in hexadecimal.
std::string TexelAt(const Sprite& sprite, float x, float y) {
    const auto picture = sprite.GetTexture()->Pixels();
    const SpriteUv& uv = sprite.Uv();
    // A share may pass 1 to look into the padding: at one texel per unit, x = 1.03 on a sprite 40
    // wide gives 41.2, so column 41 from its left edge. Since the fraction is cut off, 0 is the
    // first texel and 1 is the first one after the sprite.
    const int column = static_cast<int>(std::lerp(uv.left, uv.right, x) * picture->width);
    const int row = static_cast<int>(std::lerp(uv.top, uv.bottom, y) * picture->height);
    const std::uint8_t* texel = &picture->rgba.at((row * picture->width + column) * 4);
    return Format("{:02x}{:02x}{:02x}{:02x}", texel[0], texel[1], texel[2], texel[3]);
}

TEST_F(ArtTest, SheetBecomesPremultipliedSpritesWithThePalette) {
    Put("art/palette.svg", R"(<svg><defs><linearGradient id="gold"><stop stop-color="#ffc000"/></linearGradient></defs>
        <style>.ink { fill: #102030 }</style></svg>)");
    // The id "gold" is both a gradient in the palette and a symbol here; the fill must find the
    // first and the use element the second. A symbol inside defs makes no sprite, and data-name
    // replaces the id in a sprite's name.
    Put("art/ui/kit/sheet.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
        <defs><symbol id="hidden" viewBox="0 0 1 1"/></defs>
        <symbol id="gold" viewBox="0 0 40 20" data-border="1 2 3 4">
            <rect width="40" height="10" fill="url(#gold)"/><rect y="10" width="40" height="10" class="ink"/></symbol>
        <symbol id="copy" data-name="copy#2" viewBox="0 0 40 20"><use href="#gold"/></symbol>
        <symbol id="mist" viewBox="-50 -50 100 100" data-scale="0.5">
            <rect x="-50" y="-50" width="100" height="100" fill="#f00" opacity="0.5"/></symbol></svg>)svg");
    Pack();

    const Sprite gold = Sprite::Find("ui/kit/gold");
    EXPECT_EQ(gold.Size(), Vec2(40, 20));
    EXPECT_EQ(gold.Border().right, 3);
    // Of 20 rows the upper ten are gold: 0.2 reads row 4, and 0.8 below reads row 16, in the ink.
    EXPECT_EQ(TexelAt(gold, 0.5f, 0.2f), "ffc000ff");
    EXPECT_EQ(TexelAt(gold, 0.5f, 0.8f), "102030ff");
    EXPECT_EQ(TexelAt(gold, 1.03f, 1.03f), "102030ff") << "the edge is repeated into the padding";
    EXPECT_EQ(TexelAt(Sprite::Find("ui/kit/copy#2"), 0.9f, 0.2f), "ffc000ff");

    const Sprite mist = Sprite::Find("ui/kit/mist");
    EXPECT_EQ(mist.Size(), Vec2(100, 100));
    // Size stays in viewBox units while the texels shrink: 100 units at data-scale 0.5 take 50
    // texels.
    EXPECT_NEAR((mist.Uv().right - mist.Uv().left) * mist.GetTexture()->Width(), 50, 0.01);
    // Half of 255 rounds to 128, which is 80 in hexadecimal, and red is multiplied by that alpha.
    // Without premultiplying this would read ff000080.
    EXPECT_EQ(TexelAt(mist, 0.95f, 0.95f), "80000080");
    EXPECT_FALSE(Sprite::Find("ui/kit/hidden"));
}

TEST_F(ArtTest, SpritesSpillOntoMorePagesWithoutOverlapAndBackdropsLieAlone) {
    // Each index has its own red, from 0a0000 for 0 to 150000 for 11, so a texel tells which
    // sprite it belongs to.
    const auto shade = [](int index) { return Format("{:02x}0000", 10 + index); };
    constexpr int kCount = 12;
    for (int i = 0; i < kCount; ++i) PutSquare(Format("art/many/s{}.svg", i), "#" + shade(i), 760 - 23 * i);
    PutSquare("art/many/backdrop.svg", "#fff", 1200);
    Pack();

    const Atlas atlas = Atlas::Find("many");
    // The backdrop takes one page of its own width, and the twelve squares, 760 down to 507 wide,
    // share the other two.
    EXPECT_EQ(atlas.Pages().size(), 3u);
    EXPECT_EQ(atlas.GetSprite("backdrop").GetTexture()->Width(), 1200);
    for (int i = 0; i < kCount; ++i) {
        const Sprite sprite = atlas.GetSprite(Format("s{}", i));
        EXPECT_EQ(TexelAt(sprite, 0, 0), shade(i) + "ff");
        // Share 1 both ways is the texel just past the bottom right corner. It must still show the
        // sprite's repeated edge and no neighbour's shade.
        EXPECT_EQ(TexelAt(sprite, 1, 1), shade(i) + "ff");
    }
}

// What the first picture asks for while the window opens: the next read takes it, whole, and later ones unpack anew.
TEST_F(ArtTest, APageUnpackedAheadIsWhatItHolds) {
    PutSquare("art/many/backdrop.svg", "#102030", 1200);
    Pack();
    const TexturePtr page = Atlas::Find("many").GetSprite("backdrop").GetTexture();
    // Held to the end of the test so that its address cannot be reused; the pointer comparison at
    // the end relies on that.
    const std::shared_ptr<const Picture> unpacked = page->Pixels();

    page->UnpackAhead();
    EXPECT_EQ(page->Pixels()->rgba, unpacked->rgba);
    page->UnpackAhead();
    int bands = 0;
    // Bands of 64 rows would split 1200 rows into 19 calls. A page unpacked ahead is handed over
    // whole instead, as one band from row 0.
    page->ForEachBand(64, [&](int top, const Picture& band) {
        ++bands;
        EXPECT_EQ(top, 0);
        EXPECT_EQ(band.rgba, unpacked->rgba);
    });
    EXPECT_EQ(bands, 1);
    EXPECT_NE(page->Pixels(), unpacked);
    EXPECT_EQ(page->Pixels()->rgba, unpacked->rgba);
}

TEST_F(ArtTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    // A style rule beats the fill attribute that PutSquare writes, so the squares take the
    // palette's colour. A new palette must therefore redo art whose own file did not change.
    Put("art/palette.svg", "<svg><style>rect { fill: #f00 }</style></svg>");
    PutSquare("art/one/a.svg", "#000");
    PutSquare("art/two/b.svg", "#000");
    Pack();
    EXPECT_EQ(Pack(), 0);

    Files::DeleteFolder(root + "/out/assets");
    Files::DeleteFolder(root + "/in/art/two");
    Put("art/palette.svg", "<svg><style>rect { fill: #00f }</style></svg>");
    Pack();
    EXPECT_EQ(TexelAt(Sprite::Find("one/a"), 0.5f, 0.5f), "0000ffff");
    EXPECT_FALSE(Files::Exists(Remote("art_two")));
}

TEST_F(ArtTest, UnusedAtlasesCanBeFreed) {
    PutSquare("art/one/a.svg", "#000");
    Pack();
    Sprite sprite = Sprite::Find("one/a");
    // A weak pointer, so that the test does not keep the page alive itself.
    const std::weak_ptr<Texture> page = sprite.GetTexture();
    Atlas::ReleaseUnused();
    EXPECT_EQ(Sprite::Find("one/a"), sprite);

    sprite = {};
    // Dropping the last sprite does not free the page; the next ReleaseUnused does.
    EXPECT_FALSE(page.expired());
    Atlas::ReleaseUnused();
    EXPECT_TRUE(page.expired());
}

TEST_F(ArtTest, PreviewIsAPictureAndDamagedPicturesAreRefused) {
    PutSquare("art/one/a.svg", "#000");
    packer::Preview({root + "/in", root + "/out", root + "/cache"}, "one", root + "/sheet.png");
    const std::string png = Files::Read(root + "/sheet.png");
    ASSERT_TRUE(Texture::Decode(png));
    // Column 20 of a sheet 1920 wide; the extra half texel keeps rounding from landing on column
    // 19.
    EXPECT_EQ(TexelAt(Sprite::FromTexture(Texture::Decode(png)), 20.5f / 1920, 0.3f), "000000ff");

    // A PNG keeps its width in bytes 16 to 19, highest first, so this claims a picture more than
    // two billion texels wide.
    const std::string huge = std::string(png).replace(16, 2, "\x7f\x7f");
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), png.substr(0, png.size() / 2), huge, std::string("\xff\xd8\xff\xe0")}) {
        std::string error;
        EXPECT_FALSE(Texture::Decode(bytes, &error));
        EXPECT_NE(error, "");
    }
}

}  // namespace
