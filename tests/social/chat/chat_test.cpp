#include <set>

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/render/camera.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/time_utils.h"
#include "harness/fake_services.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "social/chat/chat_controller.h"
#include "social/chat/message_help_item.h"
#include "social/chat/message_item_base.h"
#include "social/chat/social_sticker_controller.h"
#include "social/chat/speed_up_request.h"
#include "social/teams/social_controller.h"
#include "social/teams/table_social.h"
#include "social/teams/team_member_fixture.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

namespace {

constexpr int kMate = 41;

std::string Stamp(DateTime time) {
    return time.ToString("yyyy/MM/dd HH:mm:ss");
}

MessageData Line(int requestId, int userId, MESSAGE_TYPE kind) {
    MessageData line;
    line.request_id = requestId;
    line.user_id = userId;
    line.request_type = kind;
    line.fullname = userId == kMate ? "Kenji" : "Chef";
    line.time_expired = Stamp(TimeUtils::GetStableServerTime().AddHours(3));
    return line;
}

std::shared_ptr<MessageData> Held(const MessageData& line) {
    return std::make_shared<MessageData>(line);
}

// The player in team 5 with the chat open, the server's answers on the socket set by each test.
class Chat : public TeamMemberTest {
protected:
    Chat() : TeamMemberTest("Spoons") { me = DataLoginUtils::SyncUserId(); }

    void ServeLines(const std::vector<MessageData>& lines) {
        Json data = Json::MakeArray();
        for (const MessageData& line : lines) data.Append(ToJson(line));
        Answer("team_get_current_message", WriteJson(Json{{"status", 0}, {"data", data}}));
    }

    // Opens the chat and waits for the lines that the server holds.
    Ref<ChatController> OpenChat() {
        const size_t asked = RequestsTo("team_get_current_message").size();
        UIUtils::OpenSocial(SOCIAL_TAB::CHAT);
        Settle();
        if (Shows("btnFinish")) Tap("btnFinish");
        Await([&] { return RequestsTo("team_get_current_message").size() > asked; });
        RunFor(0.5f);
        return SocialController::Instance()->FindPage(SOCIAL_TAB::CHAT).As<ChatController>();
    }

    // And a moment for what the replies changed to show.
    void Drain() {
        TeamMemberTest::Drain();
        RunFor(0.2f);
    }

    int me = 0;
};

}  // namespace

TEST(ChatRows, EachKindOfLineHasItsRow) {
    const struct {
        MESSAGE_TYPE kind;
        int sticker;
        bool own;
        const char* row;
    } cases[] = {
        {MESSAGE_TYPE::CHAT, 0, true, "msg_chat_item"},
        {MESSAGE_TYPE::CHAT, 0, false, "msg_chat_item_guest"},
        {MESSAGE_TYPE::CHAT, 3, false, "msg_sticker_item_guest"},
        {MESSAGE_TYPE::HEART, 0, true, "msg_request_live"},
        {MESSAGE_TYPE::BOOST, 0, false, "msg_request_boost_guest"},
        {MESSAGE_TYPE::COIN, 0, false, "msg_request_coin_guest"},
        {MESSAGE_TYPE::NEW_RESTAURANT, 0, true, "msg_res_item"},
        {MESSAGE_TYPE::MEMBER_JOIN, 0, false, "msg_green_item"},
        {MESSAGE_TYPE::MEMBER_LEFT, 0, false, "msg_red_item"},
        {MESSAGE_TYPE::YELLOW_MSG, 0, false, "msg_yellow_item"},
        {MESSAGE_TYPE::REQUEST_JOIN, 0, false, "msg_request_join"},
        {MESSAGE_TYPE::UPGRADE_FULL, 0, false, "msg_upgrade_item"},
        {MESSAGE_TYPE::MODERATOR_CHANGE, 0, false, "msg_moderator_item"},
        {MESSAGE_TYPE::EVENT_WQT, 0, false, "msg_chat_item_guest"},
    };
    for (const auto& c : cases) {
        MessageData line = Line(1, c.own ? 7 : kMate, c.kind);
        line.sticker_id = line.sticker_cate = c.sticker;
        EXPECT_EQ(ChatController::TemplateOf(line, 7), c.row) << static_cast<int>(c.kind);
    }
    // A sticker needs both its category and its id.
    MessageData half = Line(1, 7, MESSAGE_TYPE::CHAT);
    half.sticker_id = 2;
    EXPECT_EQ(ChatController::TemplateOf(half, 7), "msg_chat_item");
}

TEST(ChatRows, ASpeedUpCostsInSinglePrecisionAndAtLeastOneGem) {
    const struct {
        int seconds, block, rate, gems;
    } cases[] = {{1, 3600, 10, 1},     {360, 3600, 10, 1},  {361, 3600, 10, 2},
                 {7200, 3600, 10, 20}, {1860, 900, 15, 31}, {0, 900, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(UISpeedUpRequestBase::CalculateSpeedUpCost(c.seconds, c.block, c.rate), c.gems) << c.seconds;
    }
    EXPECT_EQ(SocialStickerController::RowsFor(7, 7), 1);
    EXPECT_EQ(SocialStickerController::RowsFor(8, 7), 2);
    EXPECT_EQ(SocialStickerController::RowsFor(14, 7), 2);
    EXPECT_EQ(SocialStickerController::RowsFor(15, 7), 3);
}

TEST_F(Chat, ShowsTheLinesAsTheyComeAndKeepsJoinRequestsForThoseWhoAnswerThem) {
    ServeLines({Line(1, kMate, MESSAGE_TYPE::CHAT), Line(2, 50, MESSAGE_TYPE::REQUEST_JOIN),
                Line(3, kMate, MESSAGE_TYPE::HEART)});
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    ASSERT_EQ(chat->messageDatas.size(), 2) << "a plain member never sees a request to join";

    // A changed request takes its row's place; a text line is always new.
    MessageData helped = Line(3, kMate, MESSAGE_TYPE::HEART);
    helped.accepted_number = 2;
    EventManager::RaiseNewMsgRecieveEvent(Held(helped));
    EventManager::RaiseNewMsgRecieveEvent(Held(Line(1, kMate, MESSAGE_TYPE::CHAT)));
    EventManager::RaiseNewMsgRecieveEvent(Held(Line(9, 50, MESSAGE_TYPE::REQUEST_JOIN)));
    RunFrames();
    ASSERT_EQ(chat->messageDatas.size(), 3);
    EXPECT_EQ(chat->messageDatas[1]->accepted_number, 2);
    EXPECT_EQ(chat->messageDatas[2]->request_type, MESSAGE_TYPE::CHAT);

    EventManager::RaiseTeamHasRemoveEvent({3, 77});
    RunFrames();
    EXPECT_EQ(chat->messageDatas.size(), 2);
}

TEST_F(Chat, OnlyThePlayersOwnTextStartsTheWaitBeforeTheNextLine) {
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    MessageData sticker = Line(4, me, MESSAGE_TYPE::CHAT);
    sticker.sticker_id = sticker.sticker_cate = 1;
    EventManager::RaiseNewMsgRecieveEvent(Held(sticker));
    EventManager::RaiseNewMsgRecieveEvent(Held(Line(5, kMate, MESSAGE_TYPE::CHAT)));
    RunFrames();
    EXPECT_FALSE(chat->InTimeBlockChat());
    EXPECT_TRUE(chat->btnChat->IsActiveSelf());

    EventManager::RaiseNewMsgRecieveEvent(Held(Line(6, me, MESSAGE_TYPE::CHAT)));
    RunFor(1);
    EXPECT_TRUE(chat->InTimeBlockChat());
    EXPECT_TRUE(Shows("btnChatDis"));
    EXPECT_FALSE(chat->btnChat->IsActiveSelf());
    // The greyed button counts the wait down in its label.
    const int block = GameConfigManager::Instance()->tableSocial->timeBlockChatMsg;
    ASSERT_TRUE(chat->txtChat->IsActiveInTree());
    const int left = std::atoi(TextOf(chat->txtChat->node()).c_str());
    EXPECT_TRUE(left > 0 && left < block) << TextOf(chat->txtChat->node());
    RunFor(static_cast<float>(block) + 1);
    EXPECT_TRUE(chat->btnChat->IsActiveSelf());
    EXPECT_FALSE(Shows("btnChatDis"));
    EXPECT_EQ(TextOf(chat->txtChat->node()), "Send");
}

TEST_F(Chat, SendsTextBelowThreeHundredUnitsThatTheFilterLeaves) {
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    chat->OnKeyBoardSubmit(std::string(300, 'a'));
    chat->OnKeyBoardSubmit("");
    chat->OnKeyBoardSubmit(std::string(299, 'a'));
    Await([&] { return !RequestsTo("team_chat_send_message").empty(); });
    Drain();
    ASSERT_EQ(RequestsTo("team_chat_send_message").size(), 1);
    EXPECT_NE(RequestsTo("team_chat_send_message")[0].body.find(std::string(299, 'a') + "\""), std::string::npos);
}

// Two taps on a help give one answer: the button hides at the first.
TEST_F(Chat, AHelpIsAnsweredOnce) {
    ServeLines({Line(3, kMate, MESSAGE_TYPE::HEART)});
    Answer("team_accept_request_heart", R"({"status":0,"data":{"request_id":3,"request_type":0,"accepted_number":1}})");
    ASSERT_TRUE(OpenChat());
    ASSERT_TRUE(Shows("btnHelp"));
    const int coins = DataManager::GetRestaurantCoins(DataManager::GetNewestResId());
    Node& help = Find("btnHelp");
    Tap(help);
    EXPECT_FALSE(Shows("btnHelp"));
    help.GetComponent<Button>()->Fire();
    Await([&] { return !RequestsTo("team_accept_request_heart").empty(); });
    Drain();
    EXPECT_EQ(RequestsTo("team_accept_request_heart").size(), 1);
    EXPECT_EQ(DataManager::GetRestaurantCoins(DataManager::GetNewestResId()),
              coins + GameConfigManager::Instance()->tableSocial->helpCoinRewards);
}

// The helper's own row counts the help as soon as the server's answer comes, with no help button left, without waiting
// for the team's copy of the change.
TEST_F(Chat, TheHelpersOwnRowCountsTheHelpAtOnce) {
    const TableSocial& rules = *GameConfigManager::Instance()->tableSocial;
    MessageData asked = Line(6, kMate, MESSAGE_TYPE::COIN);
    asked.object_type = 1;
    MessageData booked = asked;
    booked.accepted_number = 1;
    booked.accepted_users = WriteJson(std::vector{Strings::ToString(me)});
    ServeLines({asked});
    Answer("team_accept_request_coin", WriteJson(Json{{"status", 0}, {"data", ToJson(booked)}}));
    DataManager::GetDataRes(1)->SetUnlockState(1);
    DataManager::AddRestaurantCoins(1, rules.helpCoinAmount, {}, false);
    ASSERT_TRUE(OpenChat());
    ASSERT_TRUE(Shows("btnHelp"));
    const Ref<MessageCoinItem> row = Find("btnHelp").GetComponentInParent<MessageCoinItem>();
    ASSERT_TRUE(row);
    EXPECT_EQ(TextOf(row->txtHelpsRecieved->node()), Format("0/{}", rules.helpCoinAmountTotal));
    Tap("btnHelp");
    // No fetch of the lines in between: the answer alone must count the help.
    const std::string counted = Format("{}/{}", rules.helpCoinAmount, rules.helpCoinAmountTotal);
    Await([&] { return TextOf(row->txtHelpsRecieved->node()) == counted; });
    EXPECT_FALSE(row->btnHelp->IsActiveSelf());
    EXPECT_EQ(row->data->accepted_number, 1);
}

// Two coin requests of one restaurant, helped at once with coins for one: both helps are counted, and only the paid
// one flies its reward and tells the top bar.
TEST_F(Chat, OnlyTheCoinHelpThatWasPaidShowsItsReward) {
    const TableSocial& rules = *GameConfigManager::Instance()->tableSocial;
    std::vector<MessageData> asked;
    for (const int id : {6, 7}) {
        asked.push_back(Line(id, kMate, MESSAGE_TYPE::COIN));
        asked.back().object_type = 1;
    }
    ServeLines(asked);
    server.OnEvent("team_accept_request_coin", [&](const devserver::Request& request) {
        MessageData booked = asked.front();
        booked.request_id = Json::Parse(request.body)["request_id"].AsInt();
        booked.accepted_number = 1;
        booked.accepted_users = WriteJson(std::vector{Strings::ToString(me)});
        return devserver::Response::Json(WriteJson(Json{{"status", 0}, {"data", ToJson(booked)}}));
    });
    DataManager::GetDataRes(1)->SetUnlockState(1);
    DataManager::AddRestaurantCoins(1, rules.helpCoinAmount, {}, false);
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    std::vector<Ref<MessageCoinItem>> rows;
    for (const int i : {0, 1}) {
        const Ref<ListItem> item = chat->scrollMsg->ShownItem(i);
        ASSERT_TRUE(item);
        rows.push_back(item->node().GetComponent<MessageCoinItem>());
        ASSERT_TRUE(rows.back() && rows.back()->btnHelp->IsActiveSelf());
    }
    int answers = 0, flights = 0;
    const Callback<const std::shared_ptr<MessageData>&, bool> onAnswer = [&](const std::shared_ptr<MessageData>&,
                                                                             bool) { ++answers; };
    const Callback<DATA_CURRENCY, int> onCurrency = [&](DATA_CURRENCY kind, int delta) {
        flights += kind == DATA_CURRENCY::COINS && delta == 1;
    };
    EventManager::onAcceptItemResultEvent.Add(onAnswer);
    DataManagerEvent::onCurrencyChange.Add(onCurrency);
    const int gems = DataManager::GetDataCurrency()->Gems();

    // Both taps go out before either answer comes back.
    for (const auto& row : rows) row->btnHelp->node().GetComponent<Button>()->Fire();
    Await([&] { return answers == 2; });
    EventManager::onAcceptItemResultEvent.Remove(onAnswer);
    DataManagerEvent::onCurrencyChange.Remove(onCurrency);

    EXPECT_EQ(DataManager::GetRestaurantCoins(1), 0);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 1);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(rows[0]->imgCoin->IsActiveSelf() + rows[1]->imgCoin->IsActiveSelf(), 1);
    for (const auto& row : rows) {
        EXPECT_EQ(row->data->accepted_number, 1);
        EXPECT_FALSE(row->btnHelp->IsActiveSelf());
    }
}

// What the player typed stays in the field when it is sent, by the button or by Enter, and also during the wait after
// the player's own line; the next press of the button on an empty field opens it empty.
TEST_F(Chat, ASentLineStaysInTheField) {
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    chat->inputChat->SetTextWithoutNotify("hello");
    Tap(chat->btnChat->node());
    Await([&] { return RequestsTo("team_chat_send_message").size() == 1; });
    EXPECT_EQ(chat->inputChat->GetText(), "hello");

    EventManager::RaiseNewMsgRecieveEvent(Held(Line(6, me, MESSAGE_TYPE::CHAT)));
    RunFrames();
    ASSERT_TRUE(chat->InTimeBlockChat());
    chat->inputChat->SetTextWithoutNotify("");
    chat->OnClickBtnChat();
    chat->inputChat->TypeText("again");
    chat->inputChat->PressKey(Key::Enter);
    Await([&] { return RequestsTo("team_chat_send_message").size() == 2; });
    EXPECT_NE(RequestsTo("team_chat_send_message")[1].body.find("again"), std::string::npos);
    EXPECT_EQ(chat->inputChat->GetText(), "again");
}

// The gift of a team mate's new restaurant pays on the server's yes alone, and once.
TEST_F(Chat, TheNewRestaurantsGiftPaysOnlyOnTheServersYes) {
    MessageData gift = Line(8, kMate, MESSAGE_TYPE::NEW_RESTAURANT);
    gift.dataExt = R"({"rest_id":2})";
    ServeLines({gift});
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    const int restaurant = DataManager::GetNewestResId();
    const int coins = DataManager::GetRestaurantCoins(restaurant);
    const int reward = GameConfigManager::Instance()->tableSocial->restaurantUnlockRewards;

    Reply("/apix/team_claim_system_gift", R"({"status":"1","msg":"Already claimed"})");
    Tap("btnAccept");
    RunFor(1);
    EXPECT_EQ(DataManager::GetRestaurantCoins(restaurant), coins);
    EXPECT_TRUE(Shows("btnAccept"));

    Reply("/apix/team_claim_system_gift", R"({"status":"0","data":{}})");
    Tap("btnAccept");
    RunFor(2);
    EXPECT_EQ(DataManager::GetRestaurantCoins(restaurant), coins + reward);
    EXPECT_FALSE(Shows("btnAccept"));
    // The same line refilled offers nothing more.
    EventManager::RaiseNewMsgRecieveEvent(chat->messageDatas.at(0));
    RunFrames();
    EXPECT_FALSE(Shows("btnAccept"));
    EXPECT_EQ(RequestsTo("/apix/team_claim_system_gift").size(), 2);
}

// A gift claim that a quit cut off from its answer is settled by the team's lines at the next start: paid once when
// the server counted the player, dropped, with the gift claimable again, when it did not.
TEST_F(Chat, AGiftClaimCutOffFromItsAnswerIsPaidOnceByTheTeamsLines) {
    const int restaurant = DataManager::GetNewestResId();
    const int reward = GameConfigManager::Instance()->tableSocial->restaurantUnlockRewards;
    for (const bool counted : {true, false}) {
        SCOPED_TRACE(counted ? "counted" : "not counted");
        MessageData gift = Line(8, kMate, MESSAGE_TYPE::NEW_RESTAURANT);
        gift.dataExt = R"({"rest_id":4})";
        if (counted) gift.accepted_users = WriteJson(std::vector<std::string>{Strings::ToString(me)});
        ServeLines({gift});
        // What the quit run left: the claim noted as sent, its answer never heard.
        Prefs::SetString(MessageNewResItem::CLAIM_NOTE_KEY, "[8]");
        const int coins = DataManager::GetRestaurantCoins(restaurant);
        const Ref<ChatController> chat = OpenChat();
        ASSERT_TRUE(chat);
        EXPECT_EQ(DataManager::GetRestaurantCoins(restaurant), coins + (counted ? reward : 0));
        EXPECT_FALSE(Prefs::HasKey(MessageNewResItem::CLAIM_NOTE_KEY));
        EXPECT_EQ(Shows("btnAccept"), !counted);
        Drain();
        RunFor(0.5f);
        EXPECT_EQ(DataManager::GetRestaurantCoins(restaurant), coins + (counted ? reward : 0)) << "paid twice";
        EXPECT_TRUE(RequestsTo("/apix/team_claim_system_gift").empty());
        Tap("btnClose");
        RunFor(1);
    }
}

// A gift claim is the account's that sent it: an answer that comes after a logout pays the next account nothing.
TEST_F(Chat, AGiftClaimAnsweredAfterALogoutPaysTheNextAccountNothing) {
    MessageData gift = Line(8, kMate, MESSAGE_TYPE::NEW_RESTAURANT);
    gift.dataExt = R"({"rest_id":2})";
    ServeLines({gift});
    ASSERT_TRUE(OpenChat());
    Reply("/apix/team_claim_system_gift", R"({"status":"0","data":{}})");
    // Sent in the frame of the logout, so that its answer can only come after it.
    Find("btnAccept").GetComponent<Button>()->Fire();
    APIServerManager::Instance()->DoLogOut();
    const int restaurant = DataManager::GetNewestResId();
    const int coins = DataManager::GetRestaurantCoins(restaurant);
    ASSERT_TRUE(RunUntil([] { return DataLoginUtils::SyncUserId() != 0; }));
    ASSERT_NE(DataLoginUtils::SyncUserId(), me);
    ASSERT_EQ(RequestsTo("/apix/team_claim_system_gift").size(), 1);
    RunFor(2);
    EXPECT_EQ(DataManager::GetNewestResId(), restaurant);
    EXPECT_EQ(DataManager::GetRestaurantCoins(restaurant), coins) << "the new account was paid the old one's claim";
    EXPECT_FALSE(Prefs::HasKey(MessageNewResItem::CLAIM_NOTE_KEY));
}

// Gems end the wait once, whatever the taps while the answer is on its way.
TEST_F(Chat, GemsEndTheWaitForOnePayment) {
    SetGems(100);
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UISocialSpeedUpHeart, [](Ref<UIPopWindows> window) {
        window.As<UISpeedUpRequestBase>()->Init(TimeUtils::GetStableServerTime().AddSeconds(1860));
    });
    Settle();
    EXPECT_EQ(TextOf("txtSpeedUp").find("  "), std::string::npos) << "the hour of wait reads as one word";
    EXPECT_NE(TextOf("txtSpeedUp").find("1h."), std::string::npos) << TextOf("txtSpeedUp");
    Reply("/apix/team_request_wait_speedup", R"({"status":"0","data":{}})");
    Node& gem = Find("btnGem");
    Tap(gem);
    gem.GetComponent<Button>()->Fire();
    RunFor(2);
    EXPECT_EQ(RequestsTo("/apix/team_request_wait_speedup").size(), 1);
    EXPECT_EQ(Gems(), 97);
    EXPECT_FALSE(Shows("btnGem"));
}

// A watched advert asks to shorten the wait in the plain window, which stays, and to end it in the reset window, which
// closes.
TEST_F(Chat, AWatchedAdvertShortensOrEndsTheWait) {
    auto& ads = platform::Adverts::Replace<FakeAdverts>();
    IronSourceController::Instance()->DoInit();
    Reply("/apix/team_request_wait_speedup", R"({"status":"0","data":{}})");
    const struct {
        const char* path;
        const char* reset;
        bool stays;
    } cases[] = {
        {UIConstants::UISocialSpeedUp, "0", true},
        {UIConstants::UISocialSpeedUpCoinReset, "1", false},
    };
    for (const auto& c : cases) {
        const auto window = PopupManager::Open<UISpeedUpRequestBase>(c.path);
        ASSERT_TRUE(window) << c.path;
        window->Init(TimeUtils::GetStableServerTime().AddSeconds(1860));
        Settle();
        ads.MakeReady();
        const size_t sent = RequestsTo("/apix/team_request_wait_speedup").size();
        Tap(window->btnWatchAd->node());
        RunFor(0.6f);
        ads.listener.onRewarded(platform::AdKind::Rewarded);
        ads.listener.onClosed(platform::AdKind::Rewarded);
        RunFor(1);
        const auto requests = RequestsTo("/apix/team_request_wait_speedup");
        ASSERT_EQ(requests.size(), sent + 1) << c.path;
        EXPECT_EQ(requests.back().Field("type"), "11") << c.path;
        EXPECT_EQ(requests.back().Field("is_reset"), c.reset) << c.path;
        const bool open = window && window->IsActiveInTree();
        EXPECT_EQ(open, c.stays) << c.path;
        if (open) window->OnClickBtnClose();
        Settle();
    }
}

// A line of text keeps its sender's name clear of what they said, on either side; a sticker comes on the card of a
// text line of the same side, not on a bare glass plate.
TEST_F(Chat, ALinesNameStandsClearOfItsTextAndAStickerSitsOnItsSidesCard) {
    MessageData mine = Line(1, me, MESSAGE_TYPE::CHAT);
    mine.msg = "Hello team";
    MessageData theirs = Line(2, kMate, MESSAGE_TYPE::CHAT);
    theirs.msg =
        "A long line that wraps over several rows of the bubble, as a team mate who tells the whole story of "
        "the sushi level and then asks for lives and coins would write it.";
    MessageData sticker = Line(3, me, MESSAGE_TYPE::CHAT);
    sticker.sticker_id = sticker.sticker_cate = 1;
    MessageData theirSticker = Line(4, kMate, MESSAGE_TYPE::CHAT);
    theirSticker.sticker_id = theirSticker.sticker_cate = 1;
    ServeLines({mine, theirs});
    ASSERT_TRUE(OpenChat());
    for (const char* row : {"msg_chat_item", "msg_chat_item_guest"}) {
        SCOPED_TRACE(row);
        const Rect name = Camera::ScreenRect(Find(std::string(row) + "/imgMsg/txtName"));
        const Rect text = Camera::ScreenRect(Find(std::string(row) + "/imgMsg/txtMsg"));
        EXPECT_TRUE(name.Intersection(text).IsEmpty()) << "the name runs into the text";
        // The last row of the words keeps off the bubble's thick lower edge.
        const Rect bubble = Camera::ScreenRect(Find(std::string(row) + "/imgMsg"));
        const float below = std::min(std::abs(text.min.y - bubble.min.y), std::abs(bubble.max.y - text.max.y));
        EXPECT_GE(below, 10) << "the words sit on the bubble's edge";
    }
    const auto card = [](const std::string& row) {
        return Find(row + "/imgMsg").GetComponent<Image>()->sprite.FullName();
    };
    const std::string myCard = card("msg_chat_item");
    const std::string theirCard = card("msg_chat_item_guest");

    SocialController::Instance()->OnClickBtnClose();
    Settle();
    ServeLines({sticker, theirSticker});
    ASSERT_TRUE(OpenChat());
    EXPECT_EQ(card("msg_sticker_item"), myCard);
    EXPECT_EQ(card("msg_sticker_item_guest"), theirCard);
}

// A team mate's new restaurant reads whole on its gift row: its words stop short of the restaurant's picture.
TEST_F(Chat, TheNewRestaurantsWordsStopShortOfItsPicture) {
    MessageData theirs = Line(1, kMate, MESSAGE_TYPE::NEW_RESTAURANT);
    theirs.dataExt = R"({"rest_id":6})";
    MessageData mine = Line(2, me, MESSAGE_TYPE::NEW_RESTAURANT);
    mine.dataExt = R"({"rest_id":6})";
    ServeLines({theirs, mine});
    ASSERT_TRUE(OpenChat());
    for (const char* row : {"msg_res_item", "msg_res_item_guest"}) {
        SCOPED_TRACE(row);
        const Rect words = Camera::ScreenRect(Find(std::string(row) + "/txtMsg"));
        const Rect picture = Camera::ScreenRect(Find(std::string(row) + "/imgIconRes"));
        EXPECT_TRUE(words.Intersection(picture).IsEmpty()) << "the picture covers the words";
        EXPECT_EQ(TextOf(std::string(row) + "/txtMsg").find("REST_NAME"), std::string::npos);
    }
}

// Once the player's own request is done, the wait's speed-up button reads: its countdown keeps a dark edge on the
// button, never the white of the letters.
TEST_F(Chat, TheSpeedUpsCountdownKeepsItsEdge) {
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    const DateTime now = TimeUtils::GetStableServerTime();
    EventManager::RaiseGetTimeRequestEvent(now, now.AddSeconds(1800), now, now);
    RunFor(1);
    ASSERT_TRUE(chat->btnSpeedUpHeart->IsActiveInTree());
    const Ref<Text> label = chat->txtSpeedUpHeart;
    ASSERT_TRUE(label);
    EXPECT_FALSE(TextOf(label->node()).empty());
    const auto brightness = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    EXPECT_GT(brightness(label->color) - brightness(label->outlineColor), 0.4f) << "white on white";
}

// The watch button of each speed-up window keeps a dark edge on its letters, whether an advert is ready or not.
TEST_F(Chat, EachSpeedUpWindowsWatchButtonReads) {
    const auto brightness = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    for (const char* path : {UIConstants::UISocialSpeedUp, UIConstants::UISocialSpeedUpHeart,
                             UIConstants::UISocialSpeedUpCoinReset, UIConstants::UISocialSpeedUpHeartReset}) {
        SCOPED_TRACE(path);
        const auto window = PopupManager::Open<UISpeedUpRequestBase>(path);
        ASSERT_TRUE(window);
        window->Init(TimeUtils::GetStableServerTime().AddSeconds(600));
        Settle();
        const Ref<Text> label = window->btnWatchAd->node().GetComponentInChildren<Text>();
        ASSERT_TRUE(label);
        for (const Color edge : {window->watchAdsTextOutline_Active, window->watchAdsTextOutline_Inactive}) {
            EXPECT_GT(brightness(label->color) - brightness(edge), 0.4f) << "white on white";
        }
        PopupManager::Instance()->ClearAllPopWindows();
        Settle();
    }
}

// The wait after a booster request shows on its button, which asks again once the wait is over.
TEST_F(Chat, TheBoostersWaitShowsOnItsButton) {
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    const DateTime now = TimeUtils::GetStableServerTime();
    EventManager::RaiseGetTimeRequestEvent(now.AddSeconds(3), now, now, now);
    RunFor(1);
    EXPECT_FALSE(chat->btnAskBoost->IsActiveSelf());
    ASSERT_TRUE(chat->btnAskBoostDis->IsActiveInTree());
    EXPECT_FALSE(TextOf(chat->txtAskBoostDis->node()).empty());
    RunFor(4);
    EXPECT_TRUE(chat->btnAskBoost->IsActiveInTree());
    EXPECT_FALSE(chat->btnAskBoostDis->IsActiveSelf());
}

// Scrolled up from the newest line, the new-message button's arrow points the way the list goes to reach it: down,
// where a scroll position of 0 puts the last line.
TEST_F(Chat, TheNewMessagesArrowPointsToTheNewestLine) {
    std::vector<MessageData> lines;
    for (int id = 1; id <= 20; ++id) {
        MessageData line = Line(id, kMate, MESSAGE_TYPE::CHAT);
        line.msg = Format("Line {}", id);
        lines.push_back(line);
    }
    ServeLines(lines);
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    chat->scrollMsg->SetVerticalPosition(1);
    RunFrames();
    MessageData fresh = Line(21, kMate, MESSAGE_TYPE::CHAT);
    fresh.msg = "Anyone there?";
    EventManager::RaiseNewMsgRecieveEvent(Held(fresh));
    RunFrames();
    ASSERT_TRUE(chat->btnNewMsg->IsActiveInTree());

    const Node& arrow = Find("btnNewMsg/imgIcon");
    const Vec2 pointing = Camera::LocalToScreen(arrow, {10, 0}) - Camera::LocalToScreen(arrow, {});
    const Node& view = chat->scrollMsg->Viewport();
    const Vec2 towardsTheEnd = Camera::LocalToScreen(view, {0, -10}) - Camera::LocalToScreen(view, {});
    const float cosine = (pointing.x * towardsTheEnd.x + pointing.y * towardsTheEnd.y) /
                         (std::hypot(pointing.x, pointing.y) * std::hypot(towardsTheEnd.x, towardsTheEnd.y));
    EXPECT_GT(cosine, 0.99f) << "the arrow points " << pointing.x << " " << pointing.y;

    Tap("btnNewMsg");
    RunFor(1);
    EXPECT_LE(chat->scrollMsg->NormalizedPosition().y, 0.01f);
}

// Every line of the sample chat reads in words as it scrolls into view, the gift of a team mate's new restaurant too.
using SampleChat = GameTest;
TEST_F(SampleChat, EveryLineReadsAsItScrollsIntoView) {
    const Ref<Node> window = drive::Open("Prefabs/UI/Map/social/ChatPage");
    ASSERT_TRUE(window);
    RunFor(0.9f);
    const Ref<ChatController> chat = SocialController::Instance()->FindPage(SOCIAL_TAB::CHAT).As<ChatController>();
    ASSERT_TRUE(chat && chat->messageDatas.size() > 10);
    for (int step = 0; step <= 20; ++step) {
        chat->scrollMsg->SetVerticalPosition(step / 20.0f);
        RunFrames();
        EXPECT_EQ(drive::FindUntranslatedText(), std::nullopt) << "scrolled to " << step / 20.0f;
    }
}

// The notices read as the server wrote them and every line's age reads in the player's language; a deleted chef's
// gift names them as a chef.
TEST_F(SampleChat, NoticesReadAsSentAndAgesSpeakThePlayersLanguage) {
    const std::vector<std::string> notices = {"Kenji joined the team.", "Ana left the team.", "A chef left the team.",
                                              "The weekly challenge starts soon.", "Be kind in the chat."};
    const struct {
        const char* language;
        std::vector<std::string> wanted;
        const char* foreign;
    } cases[] = {
        {"English", {"A chef"}, "il y a"},
        {"French", {"Un chef"}, " ago"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.language);
        Terms::SetLanguage(each.language);
        const Ref<Node> window = drive::Open("Prefabs/UI/Map/social/ChatPage");
        ASSERT_TRUE(window);
        RunFor(0.9f);
        const Ref<ChatController> chat = SocialController::Instance()->FindPage(SOCIAL_TAB::CHAT).As<ChatController>();
        ASSERT_TRUE(chat);
        std::set<std::string> read;
        int ages = 0;
        for (int step = 0; step <= 20; ++step) {
            chat->scrollMsg->SetVerticalPosition(step / 20.0f);
            RunFrames();
            for (const Ref<Text>& label : window->GetComponentsInChildren<Text>()) {
                const std::string text = label->GetText();
                read.insert(text);
                EXPECT_FALSE(Strings::Contains(text, each.foreign)) << label->node().Path() << ": " << text;
                if (label->node().Name() == "txtTime" && !text.empty()) ++ages;
            }
        }
        for (const std::string& line : each.wanted) EXPECT_TRUE(read.contains(line)) << line;
        for (const std::string& line : notices) EXPECT_TRUE(read.contains(line)) << line;
        EXPECT_GT(ages, 0);
        PopupManager::Instance()->ClearAllPopWindows();
        RunFor(0.5f);
    }
}

// Send with nothing chosen says so above the button, clear of its word and of the row of choices, and sends nothing;
// once something is chosen, send asks the team.
TEST_F(Chat, SendingWithNothingChosenSaysSoAndAsksNothing) {
    struct Case {
        const char* ask;
        const char* window;
        const char* send;  // Unique on the screen, as are the row and the choice.
        const char* row;
        const char* choice;
        const char* words;
        const char* event;
    };
    for (const Case& the : {
             Case{"btnAskCoin", "UIChooseRest", "btnAsk", "scrollRect", "restItemTemplate", "Choose a restaurant first",
                  "team_send_request_coin"},
             Case{"btnAskBoost", "UIChooseBoost", "btnSend", "scrollBoost", "chooseBoostItem", "Choose a booster first",
                  "team_send_request_boost"},
         }) {
        SCOPED_TRACE(the.window);
        ASSERT_TRUE(OpenChat());
        Tap(the.ask);
        Settle();
        const std::string send = the.send;
        Tap(send);
        RunFor(0.3f);
        const std::vector<Ref<TipText>> tips = Find(send).GetComponentsInChildren<TipText>();
        ASSERT_EQ(tips.size(), 1u);
        const Text& words = *tips.front()->txtMsg;
        ASSERT_TRUE(Shows(Format("{}/UITips/txtMsg", the.send)));
        EXPECT_EQ(TextOf(words.node()), the.words);
        const Rect letters = (Camera::View() * words.node().WorldTransform()).Bounds(words.TextBounds());
        EXPECT_TRUE(letters.Intersection(Camera::ScreenRect(Find(send))).IsEmpty()) << "over the button";
        EXPECT_TRUE(letters.Intersection(Camera::ScreenRect(Find(the.row))).IsEmpty()) << "over the choices";
        EXPECT_TRUE(Shows(the.window));
        EXPECT_TRUE(RequestsTo(the.event).empty());

        Tap(the.choice);
        Tap(send);
        Await([&] { return !RequestsTo(the.event).empty(); });
        EXPECT_FALSE(Shows(the.window));
        Tap("btnClose");
        RunFor(1);
    }
}

// A moderator's row tells whether the role was given ("1") or taken away ("0"), to the member and to the team.
TEST_F(Chat, AModeratorChangeSaysWhetherTheRoleWasGivenOrTakenAway) {
    const Ref<ChatController> chat = OpenChat();
    ASSERT_TRUE(chat);
    const struct {
        const char* language;
        std::vector<std::string> rows;
    } cases[] = {
        {"English",
         {"Kenji is now a moderator of the team!", "Kenji is no longer a moderator of the team.",
          "You are now a moderator of the team!", "You are no longer a moderator of the team."}},
        {"French",
         {"Kenji est maintenant modérateur de l'équipe !", "Kenji n'est plus modérateur de l'équipe.",
          "Tu es maintenant modérateur de l'équipe !", "Tu n'es plus modérateur de l'équipe."}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.language);
        Terms::SetLanguage(each.language);
        std::vector<std::shared_ptr<MessageData>> lines;
        int id = 1;
        for (const int who : {kMate, me}) {
            for (const char* role : {"1", "0"}) {
                MessageData line = Line(id++, who, MESSAGE_TYPE::MODERATOR_CHANGE);
                line.msg = role;
                lines.push_back(Held(line));
            }
        }
        chat->OnGetCurrentMsgEvent(lines);
        RunFrames();
        for (int row = 0; row < static_cast<int>(each.rows.size()); ++row) {
            const Ref<ListItem> shown = chat->scrollMsg->ShownItem(row);
            ASSERT_TRUE(shown) << row;
            const Ref<MessageModeratorItem> item = shown->node().GetComponent<MessageModeratorItem>();
            ASSERT_TRUE(item) << row;
            EXPECT_EQ(TextOf(item->txtMsg->node()), each.rows[row]) << row;
        }
    }
    Terms::SetLanguage("English");
}

// A one-line text row holds its sender's avatar, so that the newest line's avatar stands inside the list.
TEST_F(Chat, AOneLineRowHoldsItsAvatar) {
    MessageData theirs = Line(1, kMate, MESSAGE_TYPE::CHAT);
    theirs.msg = "Hi";
    MessageData mine = Line(2, me, MESSAGE_TYPE::CHAT);
    mine.msg = "Thanks, team!";
    for (const auto& lines : {std::vector<MessageData>{mine, theirs}, std::vector<MessageData>{theirs, mine}}) {
        ServeLines(lines);
        const Ref<ChatController> chat = OpenChat();
        ASSERT_TRUE(chat);
        const Rect list = Camera::ScreenRect(chat->scrollMsg->node());
        for (const char* row : {"msg_chat_item", "msg_chat_item_guest"}) {
            SCOPED_TRACE(row);
            const Rect slot = Camera::ScreenRect(Find(row));
            const Rect avatar = Camera::ScreenRect(Find(std::string(row) + "/avatar"));
            EXPECT_GE(avatar.min.y, slot.min.y - 0.5f) << "the avatar hangs below its row";
            EXPECT_LE(avatar.max.y, slot.max.y + 0.5f) << "the avatar rises above its row";
            EXPECT_GE(avatar.min.y, list.min.y - 0.5f) << "the list's edge cuts the avatar";
        }
        SocialController::Instance()->OnClickBtnClose();
        Settle();
    }
}
