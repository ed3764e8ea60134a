/*
 * Drives the help desk as a player does, by taps and typed text, then checks both what the screens
 * show and what the desk has stored. The windows are opened through AIHelpServiceManager, while
 * the messages, the unread count and the user's tag are set or read through SupportDesk. Frames or
 * seconds are run between an action and its check, because windows and notices change over frames.
 */
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "engine/io/files.h"
#include "harness/game_test.h"
#include "platform/device.h"
#include "support/ai_help_service_manager.h"
#include "support/support_desk.h"
#include "support/ui_support_faq.h"
#include "ui/popups/popup_manager.h"

namespace {

class SupportTest : public GameTest {
protected:
    // Forget comes before DoInit, so that the desk is initialised without the messages and counts
    // of an earlier test.
    SupportTest() {
        SupportDesk::Forget();
        AIHelpServiceManager::DoInit();
        RunFrames(3);
    }
    static bool IsOpen(const std::string& path) { return PopupManager::Instance()->IsActivePopup(path); }
    // Whether the conversation shows a message of that text.
    static bool ShowsMessage(std::string_view text) {
        // Rows that are switched off are passed over, as they may still hold a text that the
        // player can't see. The whole text has to match.
        for (const Ref<Node>& row : Find("listMessages").Children()) {
            if (row->IsActiveSelf() && TextOf(*row) == text) return true;
        }
        return false;
    }
    static std::vector<SupportDesk::Message> Stored() { return SupportDesk::History(); }
};

// By taps: the FAQ, one of its answers, the way into the conversation, a message kept in the data folder, and the
// close that runs the continuation left for it.
TEST_F(SupportTest, TheFaqLeadsToAConversationThatIsKeptOnTheDevice) {
    int closed = 0;
    AIHelpServiceManager::SetOnCloseAiHelpCallBack([&closed] { ++closed; });
    AIHelpServiceManager::ShowFAQsWithConfig();
    Settle();
    ASSERT_TRUE(IsOpen(SupportDesk::kFaqWindow));
    Tap("rowQuestion#4");
    // Comparing with the translated term keeps the check true in whichever language is active.
    EXPECT_EQ(TextOf("txtAnswer"), Terms::Translate("Support/faq_96_a"));

    Tap("btnChat");
    RunFor(0.8f);
    EXPECT_FALSE(IsOpen(SupportDesk::kFaqWindow));
    ASSERT_TRUE(IsOpen(SupportDesk::kConversationWindow));
    // Going from the FAQ to the conversation swaps windows inside the desk, so it must not run the
    // close callback.
    EXPECT_EQ(closed, 0) << "the desk's screen closed between the FAQ and the conversation";

    Tap("input");
    // The line break at the end sends the message; it is not part of the text that is stored.
    Type("Where are my pies?\n");
    RunFrames(2);
    const std::vector<SupportDesk::Message> stored = Stored();
    // One sent line makes two entries, the player's and then the bot's reply, so the order matters
    // below.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].from, "player");
    EXPECT_EQ(stored[0].text, "Where are my pies?");
    EXPECT_EQ(stored[1].from, "bot");
    EXPECT_TRUE(Files::Exists(Files::Join(Files::DataFolder(), SupportDesk::kConversationFile)));
    EXPECT_TRUE(ShowsMessage("Where are my pies?"));
    // Every message, the bot's three lines too, keeps clear of its bubble's edges.
    for (const Ref<Node>& row : Find("listMessages").Children()) {
        if (!row->IsActiveSelf()) continue;
        const Ref<Text> text = row->GetComponentInChildren<Text>();
        // Positions count from the bubble's centre, so half its size is the distance to an edge.
        // With half.y 50, a text node at y 4 and glyphs drawn up to 20 above it, the gap on top is
        // 50 - (4 + 20) = 26, which passes the limit of 16.
        const Vec2 half = text->node().Parent()->Size() / 2;
        const Vec2 at = text->node().LocalPosition();
        const Rect drawn = text->TextBounds();
        SCOPED_TRACE(text->GetText());
        EXPECT_GE(half.y - (at.y + drawn.max.y), 16);
        EXPECT_GE(half.y + (at.y + drawn.min.y), 16);
        EXPECT_GE(half.x - (at.x + drawn.max.x), 16);
        EXPECT_GE(half.x + (at.x + drawn.min.x), 16);
    }

    Tap("btnClose");
    RunFor(0.8f);
    EXPECT_EQ(closed, 1);
    // The continuation stays for the next screen, as the desk leaves it.
    AIHelpServiceManager::ShowConversationWithConfig();
    // This time the conversation opens without the FAQ before it, and the earlier message has to
    // come back.
    Settle();
    EXPECT_TRUE(ShowsMessage("Where are my pies?")) << "the conversation did not come back";
    Tap("btnClose");
    RunFor(0.8f);
    EXPECT_EQ(closed, 2);
}

TEST_F(SupportTest, AHelpButtonOpensItsOwnQuestion) {
    for (const char* id : {"96", "27"}) {
        AIHelpServiceManager::ShowFAQsWithConfig1(id);
        Settle();
        EXPECT_EQ(TextOf("txtAnswer"), Terms::Translate(UISupportFAQ::Find(id)->answer)) << id;
        int questions = 0;
        // Only active rows count, since the list may keep other questions switched off.
        for (const Ref<Node>& row : Find("listQuestions").Children()) questions += row->IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(questions, 2) << id << ": its section's heading and the question alone";
        Tap("btnClose");
        RunFor(0.8f);
    }
}

// The unread count comes from the desk on its own thread; the state, and the red dots that listen, change on the main
// thread only, in a frame.
TEST_F(SupportTest, UnreadRepliesReachTheRedDotsOnTheMainThread) {
    int raised = 0;
    AIHelpServiceManager::onAiHelpNewMsg.Add([&raised] { ++raised; });
    SupportDesk::SetUnread(2);
    // The join makes sure that the fetch is over before the next check, so a false there shows
    // that the other thread left the state alone.
    std::thread([] { SupportDesk::FetchUnreadMessageCount(); }).join();
    EXPECT_FALSE(AIHelpServiceManager::HasNewMessage());
    RunFrames(3);
    EXPECT_TRUE(AIHelpServiceManager::HasNewMessage());
    EXPECT_EQ(AIHelpServiceManager::unreadMsgCount, 2);
    EXPECT_EQ(raised, 1);
    AIHelpServiceManager::Reset();
    EXPECT_FALSE(AIHelpServiceManager::HasNewMessage());
    // Reset raises the event as well, which lets a listening dot go out: one call for the news,
    // one for the reset.
    EXPECT_EQ(raised, 2);
}

TEST_F(SupportTest, ThePlayerIsTaggedBySpendAndTheDeskSendsNothingAway) {
    struct Case {
        float spent;
        int purchases;
        const char* tag;
    };
    // The limit is inclusive: 32 is enough for UNICORN, while 31.99 with one purchase gives
    // PURCHASER.
    for (const Case& step : {Case{32, 3, "UNICORN"}, Case{31.99f, 1, "PURCHASER"}, Case{0, 0, "FREE"}}) {
        DataManager::GetDataCurrency()->SetTotalMoneySpent(step.spent);
        DataManager::GetDataCurrency()->SetBuyInAppCount(step.purchases);
        // The tag follows the wallet only through this call, so it comes after both setters.
        AIHelpServiceManager::UpdateUserInfo();
        EXPECT_EQ(SupportDesk::UserTag(), step.tag) << step.spent;
        const Json custom = AIHelpServiceManager::DescribeUser().customData;
        EXPECT_EQ(custom["os"].AsString(), platform::Device::Get().Info().platformName);
        EXPECT_NE(custom["os"].AsString(), "ANDROID");
    }
    AIHelpServiceManager::ShowConversationWithConfig();
    Settle();
    Tap("input");
    Type("Hello\n");
    RunFrames(2);
    // The file is searched as raw text, so either name would be found at whatever depth it was
    // written.
    const std::string file = Files::Read(Files::Join(Files::DataFolder(), SupportDesk::kConversationFile));
    EXPECT_EQ(file.find("device_id"), std::string::npos);
    EXPECT_EQ(file.find("money_spent"), std::string::npos);
}

}  // namespace
