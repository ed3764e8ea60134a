/*
 * Opens message boxes, taps their buttons and compares the order in which the callbacks ran. The
 * actions append a word to one shared string, so a callback that runs twice, too early or not at
 * all changes the text. Boxes are told apart by a suffix: the same suffix reuses the open box,
 * another one stacks a new box.
 */
#include "harness/game_test.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/msg_box_base.h"
#include "ui/popups/popup_manager.h"

namespace {

class MsgBoxTest : public GameTest {
protected:
    Action Note(std::string word) {
        return [this, word] { heard += word + " "; };
    }

    MessageBoxData Question(const std::string& message = "Sure?") {
        return {.title = "Question",
                .message = message,
                .yesText = "Yes",
                .noText = "No",
                .chooseYes = Note("yes"),
                .chooseNo = Note("no"),
                .chooseClose = Note("close"),
                .chooseOutside = Note("outside"),
                .onDestroy = Note("destroyed")};
    }

    // "hidden" is passed beside the record and "destroyed" within it, so the two ends of a box's
    // life can be told apart.
    void Ask(const MessageBoxData& data, const std::string& suffix = {}) {
        UIUtils::ShowMsgBox(data, suffix, {}, Note("hidden"));
        Settle();
    }

    std::string heard;
};

TEST_F(MsgBoxTest, EachButtonRunsItsChoiceAndClosesTheBox) {
    // The buttons run their choice before the box hides, but a tap outside hides the box first and
    // then runs its choice.
    const std::pair<const char*, const char*> cases[] = {
        {"btnYes", "yes hidden destroyed "},
        {"btnNo", "no hidden destroyed "},
        {"btnClose", "close hidden destroyed "},
        {"btnOutSide", "hidden outside destroyed "},
    };
    for (const auto& [button, expected] : cases) {
        heard.clear();
        Ask(Question());
        Tap(button);
        EXPECT_EQ(heard, expected);
        EXPECT_TRUE(Plays("Sound_Click_Button")) << button;
        EXPECT_FALSE(Shows("UIMsgBox")) << button;
    }
}

TEST_F(MsgBoxTest, ShowsOnlyWhatItsRecordHas) {
    // There is no title and no text for "no", so the header and that button stay hidden. The
    // message is a term, filled from the parameters of the record.
    Ask({.message = "UIPopup/unlocklv_to_play_event",
         .yesText = "OK",
         .msgI18n_params = {{"LEVEL", 12}, {"EVENT", "the fair"}},
         .colorBtnLeft = ColorType::Blue,
         .hideCloseBtn = true,
         .hideOutSideBtn = true});
    EXPECT_EQ(TextOf("txtMessage"), "Reach level 12 to take part in the fair!");
    EXPECT_EQ(Find("txtYes").GetComponent<Text>()->shadowColor, Color::FromBytes(6, 100, 211));
    for (const char* hidden : {"header", "btnNo", "btnClose"}) EXPECT_FALSE(Shows(hidden)) << hidden;

    Tap("btnOutSide");
    EXPECT_TRUE(Shows("UIMsgBox"));
}

TEST_F(MsgBoxTest, BoxesStackNewestOnTopAndUnderTheTopLayer) {
    // Opened first but on the top layer, so it must still cover the two boxes that come after it.
    UIUtils::NoInternetNotice({}, true);
    Ask(Question("first"), "a");
    Ask(Question("second"), "b");

    // Each "yes" closes the box on top and uncovers the next one.
    for (const std::string& expected : {Terms::Translate("no_network_connection_msg2"), {"second"}, {"first"}}) {
        EXPECT_EQ(TextOf("txtMessage"), expected);
        Tap("btnYes");
    }
    EXPECT_TRUE(PopupManager::Instance()->IsNoActivePopup());
}

TEST_F(MsgBoxTest, ShowingAnOpenBoxAgainReplacesItsListeners) {
    MessageBoxData data = Question();
    data.hideOutSideBtn = true;
    Ask(data);
    data.hideOutSideBtn = false;
    // With this set, "yes" and "no" leave the box open, while a tap outside still closes it.
    data.dontClosePopup = true;
    Ask(data);

    Tap("btnYes");
    Tap("btnNo");
    Tap("btnOutSide");
    // Had the second call added its listeners to the first ones, each word would come twice.
    EXPECT_EQ(heard, "yes no hidden outside destroyed ");
}

TEST_F(MsgBoxTest, ALockedYesButtonWorksOnce) {
    MessageBoxData data = Question();
    // The box has to stay open, or the second tap would find no button and prove nothing about the
    // lock.
    data.dontClosePopup = data.lockButtonAfterClick = true;
    Ask(data);
    Tap("btnYes");
    Tap("btnYes");
    EXPECT_EQ(heard, "yes ");
}

TEST_F(MsgBoxTest, AMessageThatAnAnswerOpensInTheSameBoxStays) {
    // The answer runs before its box hides, and here it fills that same box with a new message.
    // The closing that belongs to the old question must not take the new message away.
    Ask({.yesText = "OK", .chooseYes = [] { UIUtils::UnexpectErrorNotice(); }});
    Tap("btnYes");
    ASSERT_TRUE(Shows("UIMsgBox"));
    EXPECT_EQ(TextOf("txtTitle"), "Server Error");
}

TEST_F(MsgBoxTest, ANativeAlertTakesTheBackKeyOnlyWhenCancelable) {
    for (bool cancelable : {true, false}) {
        UIUtils::NativePopup({"Update", "Now?", "Go", "Later", Note("go"), Note("later"), cancelable});
        Settle();
        Back();
        ASSERT_EQ(Shows("SystemDialog"), !cancelable);
    }
    Tap("btnNegative");
    Settle();
    // The text was not cleared between the two alerts, so this also shows that the back key ran
    // neither choice of the first one.
    EXPECT_EQ(heard, "later ");
    EXPECT_FALSE(Shows("SystemDialog"));
}

}  // namespace
