#include "engine/io/bundle.h"

#include "engine/io/bundle_file.h"
#include "packer/pack_fixture.h"

namespace {

class BundleTest : public PackFixture {
protected:
    static std::string WindowBundle(std::string_view text) {
        return BundleFile::Write({{AssetKind::Template, "Prefabs/UIBox", text}});
    }

    Bundle Download(std::string_view bytes) {
        Files::Write(root + "/download", bytes);
        return Bundle::Open(root + "/download");
    }
};

TEST_F(BundleTest, TakenObjectsOutliveReleaseAndReplacement) {
    Bundle bundle = Download(WindowBundle("old"));
    const Bundle copy = bundle;
    const Asset taken = bundle.Find("uibox");
    EXPECT_FALSE(bundle.Find(AssetKind::Atlas, "UIBox"));
    bundle.Release();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(copy.Find("UIBox"));

    const Bundle update = Download(WindowBundle("new"));
    EXPECT_EQ(taken.Read(), "old");
    EXPECT_EQ(Resources::Find(AssetKind::Template, "Prefabs/UIBox").Read(), "new");
    Bundle::ReleaseAll();
    EXPECT_FALSE(update);
}

TEST_F(BundleTest, NoDamageGoesUnnoticed) {
    EXPECT_FALSE(Bundle::Open(root + "/missing"));
    EXPECT_FALSE(Bundle::Open(root));
    const std::string sound = WindowBundle("<Node/>");
    EXPECT_FALSE(Download(sound.substr(0, sound.size() - 1)));

    const auto readAll = [](const std::string& bytes) {
        BundleFile::FromBytes(bytes)->Find(AssetKind::Template, "Prefabs/UIBox").Read();
    };
    readAll(sound);
    for (size_t at = 0; at < sound.size(); ++at) {
        std::string flipped = sound;
        flipped[at] ^= 0x40;
        EXPECT_THROW(readAll(flipped), AssetError) << at;
        EXPECT_THROW(readAll(sound.substr(0, at)), AssetError) << at;
    }
}

}  // namespace
