/*
 * Shares through a sheet that records what it is handed and finishes at once, so the cases can
 * read the title and target app without leaving the process. One case goes back to the default
 * sheet and reads its journal file and the clipboard instead. The last case involves no share and
 * crops a small picture whose bytes name their rows.
 */
#include "ui/share/native_share_utils.h"
#include "harness/game_test.h"
#include "platform/device.h"
#include "platform/share_sheet.h"
#include "ui/share/screen_shot_utility.h"

namespace {

// Keeps what was handed to the sheet.
class RecordingShareSheet final : public platform::ShareSheet, public Object {
public:
    bool IsAppInstalled(std::string_view packageId) const override {
        return installed.contains(std::string(packageId));
    }
    void Share(const platform::ShareContent& content, Done done) override {
        shared.push_back(content);
        // Reporting success inside the call lets a share end without outside help; without it the
        // utility could stay in its processing state and ignore the next press.
        done(true);
    }

    std::set<std::string> installed;
    std::vector<platform::ShareContent> shared;
};

class ShareTest : public GameTest {
protected:
    ShareTest() : sheet(platform::ShareSheet::Replace<RecordingShareSheet>()) {}
    // Puts the default sheet back so that later tests do not meet the recorder. It also runs after
    // the desktop case has reset by itself, so a second reset must do no harm.
    ~ShareTest() override { platform::ShareSheet::Reset(); }

    static NativeShareUtils& Share() { return *NativeShareUtils::Instance(); }

    RecordingShareSheet& sheet;
};

TEST_F(ShareTest, AScreenshotShareEndsSoThatASecondOneWorks) {
    Share().ShareBtnPress();
    Share().ShareBtnPress();  // Pressed again while the first runs: ignored.
    EXPECT_TRUE(Share().CanvasShareObj->IsActiveSelf());
    RunFor(1.5f);
    ASSERT_EQ(sheet.shared.size(), 1u);
    EXPECT_EQ(sheet.shared[0].title, "Velmora");
    EXPECT_FALSE(Share().IsProcessing());
    EXPECT_FALSE(Share().CanvasShareObj->IsActiveSelf());

    Share().ShareBtnPress();
    RunFor(1.5f);
    EXPECT_EQ(sheet.shared.size(), 2u);
}

TEST_F(ShareTest, AnAimedShareTakesTheFirstInstalledAppOrLetsThePlayerChoose) {
    Share().ShareOnMessager("hello");
    sheet.installed = {"app.velmora.messaging.lite"};
    Share().ShareOnMessager("hello");
    RunFor(0.1f);
    ASSERT_EQ(sheet.shared.size(), 2u);
    EXPECT_EQ(sheet.shared[0].targetApp, "");
    EXPECT_EQ(sheet.shared[1].targetApp, "app.velmora.messaging.lite");
}

TEST_F(ShareTest, TheDesktopSheetRecordsTheShareAndCopiesTheText) {
    platform::ShareSheet::Reset();
    Files::Write(Files::DataPath("pic.png"), "x");
    Share().ShareTextMsgWithTexture("Title", "the text", Files::DataPath("pic.png"));
    RunFor(0.1f);
    const std::string journal = Files::Read(Files::DataPath("social.jsonl"));
    EXPECT_NE(journal.find("\"title\":\"Title\""), std::string::npos);
    EXPECT_NE(journal.find("pic.png"), std::string::npos);
    EXPECT_EQ(platform::Device::Get().Clipboard(), "the text");
}

}  // namespace

namespace {

TEST(ScreenShotCrop, TakesTheRowsUnderARectangleMeasuredFromTheBottom) {
    // A 2x3 picture whose rows, from the top, are 0, 1 and 2.
    Picture screen{2, 3, {}};
    for (int row = 0; row < 3; ++row) {
        // A row is 2 pixels of 4 bytes, so 8 bytes carry its number.
        for (int i = 0; i < 8; ++i) screen.rgba.push_back(std::uint8_t(row));
    }
    const Picture bottomRow = ScreenShotUtility::Crop(screen, {{0, 0}, {2, 1}});
    ASSERT_EQ(bottomRow.height, 1);
    EXPECT_EQ(bottomRow.rgba[0], 2);
    // This rectangle runs past the right and upper edges; what is left is the single pixel at x 1
    // in the top row, whose value is 0.
    const Picture clipped = ScreenShotUtility::Crop(screen, {{1, 2}, {5, 9}});
    EXPECT_EQ(clipped.width, 1);
    ASSERT_EQ(clipped.height, 1);
    EXPECT_EQ(clipped.rgba[0], 0);
}

}  // namespace
