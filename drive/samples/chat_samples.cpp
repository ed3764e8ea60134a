/*
 * Builds a team chat by hand and shows it in the social window, then opens the windows for
 * choosing a boost and for speeding up a request. Line makes one message, SampleChat gathers the
 * messages and dates them, and kChat passes them to the chat page as if they had just arrived. The
 * chat needs a joined team in SocialManager before the social window opens. The four speed-up
 * windows share OpenSpeedUp, which differs only in the path it is given.
 */
#include "drive/sample.h"
#include "foundation/time/time_utils.h"
#include "server/login/data_login_utils.h"
#include "social/chat/chat_controller.h"
#include "social/chat/choose_boost_controller.h"
#include "social/chat/speed_up_request.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// Makes a message with the fields that all kinds share. Callers add what their kind needs, such as
// a sticker or dataExt, and SampleChat sets time_request later, once the number of lines is known.
std::shared_ptr<MessageData> Line(MESSAGE_TYPE kind, int user, const std::string& name, const std::string& msg) {
    auto line = std::make_shared<MessageData>();
    // The counter outlives the call, so ids keep rising from 1 and stay distinct even when the
    // sample chat is built again.
    static int next = 1;
    line->request_id = next++;
    line->request_type = kind;
    line->user_id = user;
    line->fullname = name;
    line->msg = msg;
    // Spreads the senders over avatars 0 to 3: user 41 gets 1 and user 42 gets 2.
    line->avatar_id = user % 4;
    // The expiry lies six hours ahead of the server's clock, not the device's, so the requests are
    // still open when shown.
    line->time_expired = TimeUtils::GetStableServerTime().AddHours(6).ToString("yyyy/MM/dd HH:mm:ss");
    return line;
}

// A team chat with a line of every kind, some of them the player's own.
std::vector<std::shared_ptr<MessageData>> SampleChat() {
    // Lines under this id count as the player's own, so both sides of the chat appear.
    const int me = DataLoginUtils::SyncUserId();
    std::vector<std::shared_ptr<MessageData>> lines;
    lines.push_back(Line(MESSAGE_TYPE::MEMBER_JOIN, 41, "Kenji", "Kenji joined the team."));
    lines.push_back(Line(MESSAGE_TYPE::CHAT, 41, "Kenji", "Hello everyone! Who is playing the seafood shack today?"));
    // The bold tags here, and the colour tags in the next sender's name, are part of the text, to
    // show how a row treats markup.
    lines.push_back(Line(MESSAGE_TYPE::CHAT, me, "Chef", "Me! Level 12 is tricky, the <b>fryer</b> burns everything."));
    auto sticker = Line(MESSAGE_TYPE::CHAT, 42, "<color=red>Priya</color>", "face_grin");
    // The kind stays CHAT. The category and id set here are what set a sticker apart from a typed
    // line.
    sticker->sticker_cate = 1, sticker->sticker_id = 2;
    lines.push_back(sticker);
    auto moving = Line(MESSAGE_TYPE::CHAT, me, "Chef", "wave");
    moving->sticker_cate = 4, moving->sticker_id = 1;
    lines.push_back(moving);
    auto lives = Line(MESSAGE_TYPE::HEART, 43, "Bruno", "");
    lives->accepted_number = 1;
    lines.push_back(lives);
    auto booster = Line(MESSAGE_TYPE::BOOST, 44, "Yuna", "");
    booster->object_type = 1;
    lines.push_back(booster);
    auto coins = Line(MESSAGE_TYPE::COIN, 45, "Theo", "");
    coins->object_type = 1, coins->accepted_number = 2;
    lines.push_back(coins);
    auto gift = Line(MESSAGE_TYPE::NEW_RESTAURANT, 41, "Kenji", "");
    // The restaurant travels as JSON text in dataExt, not as a field of the message.
    gift->dataExt = R"({"rest_id":4})";
    lines.push_back(gift);
    // A chef whose account was deleted: their notices and gifts stay without a name or a picture.
    lines.push_back(Line(MESSAGE_TYPE::MEMBER_LEFT, 0, "", "A chef left the team."));
    auto nameless = Line(MESSAGE_TYPE::NEW_RESTAURANT, 0, "", "");
    nameless->dataExt = R"({"rest_id":6})";
    lines.push_back(nameless);
    lines.push_back(Line(MESSAGE_TYPE::YELLOW_MSG, 0, "", "The weekly challenge starts soon."));
    lines.push_back(Line(MESSAGE_TYPE::RED_MSG, 0, "", "Be kind in the chat."));
    lines.push_back(Line(MESSAGE_TYPE::MEMBER_LEFT, 46, "Ana", "Ana left the team."));
    auto upgrade = Line(MESSAGE_TYPE::UPGRADE_FULL, 42, "Priya", "");
    upgrade->dataExt = R"({"rest_id":1})";
    lines.push_back(upgrade);
    // This kind carries a bare 1 or 0 as its message instead of a sentence, and both values are
    // shown.
    lines.push_back(Line(MESSAGE_TYPE::MODERATOR_CHANGE, 41, "Kenji", "1"));
    lines.push_back(Line(MESSAGE_TYPE::MODERATOR_CHANGE, 42, "Priya", "0"));
    lines.push_back(Line(MESSAGE_TYPE::REQUEST_JOIN, 47, "Lea", ""));
    auto mine = Line(MESSAGE_TYPE::HEART, me, "Chef", "");
    lines.push_back(mine);
    lines.push_back(Line(MESSAGE_TYPE::CHAT, me, "Chef", "Thanks, team!"));
    // The chat lists its lines oldest first: each is sent 3 minutes after the one above it.
    for (size_t i = 0; i < lines.size(); ++i) {
        // The index stays below the size, so the unsigned subtraction gives at least 1. With the
        // 20 lines above, the first is dated 60 minutes ago and the last 3 minutes ago.
        const double minutes = -3.0 * static_cast<double>(lines.size() - i);
        lines[i]->time_request = TimeUtils::GetStableServerTime().AddMinutes(minutes).ToString("yyyy/MM/dd HH:mm:ss");
    }
    return lines;
}

const drive::Sample kChat("Prefabs/UI/Map/social/ChatPage", [] {
    auto team = std::make_shared<TeamData>();
    team->id = 401;
    team->name = "Saucy Spoons";
    team->avatar_id = 3;
    team->owner_id = DataLoginUtils::SyncUserId();
    team->join_status = JOIN_TEAM_STATUS::JOINED;
    team->member_role = 2;
    // The team must be in place before the window opens, as the chat belongs to a joined team.
    SocialManager::Instance()->m_teamData = team;
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::CHAT});
    if (const Ref<SocialController> popup = SocialController::Instance()) {
        // The page is looked up only after the window is open. If it is absent or of another type,
        // the lines are simply not delivered.
        if (const auto chat = popup->FindPage(SOCIAL_TAB::CHAT).As<ChatController>())
            chat->OnGetCurrentMsgEvent(SampleChat());
    }
});

const drive::Sample kChooseBoost(UIConstants::UIChooseBoost, [] {
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIChooseBoost, [](Ref<UIPopWindows> window) {
        // The callback ignores the choice, so picking a boost here sends no request.
        if (const auto chooser = window.As<ChooseBoostController>()) chooser->InitData([](const ChooseBoostData&) {});
    });
});

void OpenSpeedUp(const char* path) {
    PopupManager::Instance()->OpenPopupWindows(path, [](Ref<UIPopWindows> window) {
        if (const auto speedUp = window.As<UISpeedUpRequestBase>()) {
            // The wait ends in 1860 seconds, which is 31 minutes from now on the server's clock.
            speedUp->Init(TimeUtils::GetStableServerTime().AddSeconds(1860));
        }
    });
}

const drive::Sample kSpeedUp(UIConstants::UISocialSpeedUp, [] { OpenSpeedUp(UIConstants::UISocialSpeedUp); });
const drive::Sample kSpeedUpHeart(UIConstants::UISocialSpeedUpHeart,
                                  [] { OpenSpeedUp(UIConstants::UISocialSpeedUpHeart); });
const drive::Sample kSpeedUpCoinReset(UIConstants::UISocialSpeedUpCoinReset,
                                      [] { OpenSpeedUp(UIConstants::UISocialSpeedUpCoinReset); });
const drive::Sample kSpeedUpHeartReset(UIConstants::UISocialSpeedUpHeartReset,
                                       [] { OpenSpeedUp(UIConstants::UISocialSpeedUpHeartReset); });

}  // namespace
