/*
 * Runs the team chat page: the list of lines, the typing bar with its word filter and spam block,
 * stickers, and the buttons that ask teammates for lives, boosters or coins. Requests go out
 * through GameSocketManager and the answers come back as EventManager events, which change
 * messageDatas and then reload the list. Init asks the server for lines and wait times when the
 * tab opens; closing it stops the countdowns. The spam block and the waits are moments in server
 * time, and each countdown is a routine that stops itself when its moment has passed.
 */
#include "social/chat/chat_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/time_utils.h"
#include "server/login/data_login_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/ads/watch_ad_shop_controller.h"
#include "social/chat/choose_boost_controller.h"
#include "social/chat/choose_rest_controller.h"
#include "social/chat/message_item_base.h"
#include "social/chat/social_sticker_controller.h"
#include "social/chat/speed_up_request.h"
#include "social/chat/word_filter_manager.h"
#include "social/teams/game_socket_manager.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/table_social.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(ChatController, scrollMsg, btnChat, btnChatDis, txtChat, btnSticker, btnNewMsg, redDot, txtRedDot,
                 txtName, imgAvatar, inputChat, btnAskHeart, btnAskHeartDis, txtAskHeart, txtAskHeartDis, btnAskBoost,
                 btnAskBoostDis, txtAskBoost, txtAskBoostDis, btnAskCoin, btnAskCoinDis, txtAskCoin, txtAskCoinDis,
                 btnSpeedUpHeart, btnSpeedUpCoin, txtSpeedUpHeart, txtSpeedUpCoin);

namespace {

// Shorter than a second, so a countdown in whole seconds normally shows every number instead of
// skipping one now and then.
constexpr float kRefreshSeconds = 0.9f;

int MyId() {
    return DataLoginUtils::SyncUserId();
}

// Gives 0 without a team; the value only goes into analytics here.
int MyTeamId() {
    const auto team = SocialManager::GetMyTeamData();
    return team ? team->id : 0;
}

// These kinds are updated in place by request_id when a line arrives again; the other kinds are
// appended each time.
bool IsHelpLine(MESSAGE_TYPE kind) {
    return kind == MESSAGE_TYPE::HEART || kind == MESSAGE_TYPE::BOOST || kind == MESSAGE_TYPE::NEW_RESTAURANT ||
           kind == MESSAGE_TYPE::COIN;
}

void PlayClick() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

Json AskParameters() {
    return {{"user_id_req", MyId()}, {"team_id", MyTeamId()}};
}

bool SocialAdReady() {
    const Ref<IronSourceController> ads = IronSourceController::Instance();
    return ads && ads->IsRewardVideoAvailable("Social");
}

void SetAdLook(const Ref<Button>& button) {
    if (!button) return;
    if (const Ref<UIAdsButton> look = button->node().GetComponent<UIAdsButton>()) look->SetAvailable(SocialAdReady());
}

}  // namespace

// Picks the list template for a line. A sticker needs both its id and its category, otherwise it
// shows as a chat line, as does an unknown kind. Kinds that leave guest set get a _guest variant
// when someone else sent the line. For own id 5, a HEART line from user 7 gives
// msg_request_live_guest, from user 5 msg_request_live, and a MEMBER_JOIN line from user 7 gives
// msg_green_item. The names must match the templates of scrollMsg.
std::string ChatController::TemplateOf(const MessageData& line, int ownUserId) {
    std::string name;
    bool guest = true;
    switch (line.request_type) {
        case MESSAGE_TYPE::CHAT:
            name = line.sticker_id != 0 && line.sticker_cate != 0 ? "msg_sticker_item" : "msg_chat_item";
            break;
        case MESSAGE_TYPE::HEART:
            name = "msg_request_live";
            break;
        case MESSAGE_TYPE::BOOST:
            name = "msg_request_boost";
            break;
        case MESSAGE_TYPE::COIN:
            name = "msg_request_coin";
            break;
        case MESSAGE_TYPE::NEW_RESTAURANT:
            name = "msg_res_item";
            break;
        case MESSAGE_TYPE::GREEN_MSG:
        case MESSAGE_TYPE::MEMBER_JOIN:
            name = "msg_green_item", guest = false;
            break;
        case MESSAGE_TYPE::YELLOW_MSG:
            name = "msg_yellow_item", guest = false;
            break;
        case MESSAGE_TYPE::RED_MSG:
        case MESSAGE_TYPE::MEMBER_LEFT:
            name = "msg_red_item", guest = false;
            break;
        case MESSAGE_TYPE::REQUEST_JOIN:
            name = "msg_request_join", guest = false;
            break;
        case MESSAGE_TYPE::UPGRADE_FULL:
            name = "msg_upgrade_item", guest = false;
            break;
        case MESSAGE_TYPE::MODERATOR_CHANGE:
            name = "msg_moderator_item", guest = false;
            break;
        default:
            name = "msg_chat_item";
            break;
    }
    if (guest && line.user_id != ownUserId) name += "_guest";
    return name;
}

void ChatController::Awake() {
    tab = SOCIAL_TAB::CHAT;
    // All times start equal, so until the server's answer every wait is 0 and the ask buttons are
    // enabled.
    timeBlockSpamer = boostRequestTime = heartRequestTime = coinRequestTime = serverTime = DateTime::UtcNow();
}

void ChatController::Start() {
    WireButton(btnChat, this, &ChatController::OnClickBtnChat);
    if (btnSticker) btnSticker->onClick.Add(this, [this] { OnClickBtnSticker(); });
    if (btnNewMsg) btnNewMsg->onClick.Add(this, [this] { OnClickBtnNewMsg(); });
    if (btnAskHeart) btnAskHeart->onClick.Add(this, [this] { OnClickBtnAskHeart(); });
    if (btnAskBoost) btnAskBoost->onClick.Add(this, [this] { OnClickBtnAskBoost(); });
    if (btnAskCoin) btnAskCoin->onClick.Add(this, [this] { OnClickBtnAskCoin(); });
    if (btnSpeedUpHeart) btnSpeedUpHeart->onClick.Add(this, [this] { OnClickBtnSpeedUpHeart(); });
    if (btnSpeedUpCoin) btnSpeedUpCoin->onClick.Add(this, [this] { OnClickBtnSpeedUpCoin(); });

    EventManager::onGetChatCurrentMsgEvent.Add(this, &ChatController::OnGetCurrentMsgEvent);
    EventManager::onNewMsgRecieveEvent.Add(this, &ChatController::OnNewMsgRecieveEvent);
    EventManager::onAcceptItemResultEvent.Add(this, &ChatController::OnAcceptItemResult);
    EventManager::onTeamHasRemoveEvent.Add(this, &ChatController::OnTeamHasRemoveEvent);
    EventManager::onGetRequestTimeEvent.Add(this, &ChatController::OnGetRequestTimeEvent);
    EventManager::onChatUpdateRedDot.Add(this, &ChatController::UpdateRedDot);
    // Position 0 is the newest end of the list; once the player has scrolled there, the
    // new-message button has nothing left to lead to.
    scrollMsg->onScroll.Add(this, [this](Vec2 position) {
        if (position.y <= 0 && btnNewMsg) btnNewMsg->SetActive(false);
    });

    // The spam block is measured against server time, so the device time from Awake is replaced. A
    // device clock running 60 seconds ahead would otherwise show as a block of a minute.
    timeBlockSpamer = TimeUtils::GetStableServerTime();
    const TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    if (btnChat) btnChat->SetActive(global.enableChat == 1);
    if (btnSticker) btnSticker->SetActive(global.enableChatSticker == 1);
    if (redDot) redDot->SetActive(false);
}

void ChatController::OnOpenTab(const std::shared_ptr<TeamData>&) {
    Init();
}

// The server's answers arrive later as events, so the page is first drawn from what it already
// holds. The checks also restart the countdowns that OnCloseTab stopped, since the end times
// themselves are kept.
void ChatController::Init() {
    if (const Ref<GameSocketManager> socket = GameSocketManager::Instance()) {
        socket->EmitTeamGetCurrentMsg();
        socket->EmitGetUserRequestTime();
    }
    UpdateUi();
    NeedBlockChatCheck();
    CheckBtnAskHeart();
    UpdateBtnAskCoin();
    CheckBtnAskBoost();
}

void ChatController::OnCloseTab() {
    StopRoutines();
}

void ChatController::StopRoutines() {
    for (RoutineHandle* routine : {&blockRoutine_, &heartRoutine_, &coinRoutine_, &boostRoutine_}) {
        routine->Stop();
        *routine = {};
    }
}

void ChatController::ResetData() {
    if (!initScrollView) return;
    messageDatas.clear();
    InitOrReloadScrollView(false);
}

// --- The list ---

void ChatController::InitOrReloadScrollView(bool resetPos) {
    // The list learns its length only here, so any change to messageDatas needs a reload after it.
    // With resetPos on an empty list the index is -1, which ScrollToItem ignores.
    const int count = static_cast<int>(messageDatas.size());
    const Ref<ChatController> self = this;
    scrollMsg->Reload(
        count,
        [self](int index) {
            if (self) self->BuildRow(index);
        },
        false);
    initScrollView = true;
    if (resetPos) ScrollToItem(count - 1);
}

void ChatController::ScrollToItem(int index, float offset) {
    if (messageDatas.empty() || index < 0) return;
    scrollMsg->MoveToItem(index, offset);
}

void ChatController::BuildRow(int index) {
    // The list counts rows as of its last reload while messageDatas may have changed since, so the
    // index is checked again.
    if (index < 0 || index >= static_cast<int>(messageDatas.size()) || !messageDatas[index]) return;
    const std::shared_ptr<MessageData>& line = messageDatas[index];
    const Ref<MessageItemBase> row = scrollMsg->NewItem<MessageItemBase>(TemplateOf(*line, MyId()));
    if (!row) return;
    row->Init(line);
    row->ResizeContent();
}

// Finds the line by request_id, then the row that displays it now. The result is empty both when
// no line matches and when the line is scrolled out of view, so callers must test it.
Ref<MessageItemBase> ChatController::ShownRowOf(int requestId) const {
    for (int i = 0; i < static_cast<int>(messageDatas.size()); ++i) {
        if (!messageDatas[i] || messageDatas[i]->request_id != requestId) continue;
        const Ref<ListItem> item = scrollMsg->ShownItem(i);
        return item ? item->node().GetComponent<MessageItemBase>() : Ref<MessageItemBase>();
    }
    return {};
}

// A full answer from the server replaces the list instead of merging with it, and the view jumps
// to the newest line. Join requests are kept only for the leader and moderators.
void ChatController::OnGetCurrentMsgEvent(const std::vector<std::shared_ptr<MessageData>>& lines) {
    std::vector<std::shared_ptr<MessageData>> shown;
    const bool manages = SocialHelper::IsLeaderOrModerator();
    for (const auto& line : lines) {
        if (!line) continue;
        if (line->request_type == MESSAGE_TYPE::REQUEST_JOIN && !manages) continue;
        shown.push_back(line);
    }
    messageDatas = std::move(shown);
    InitOrReloadScrollView(true);
}

void ChatController::OnNewMsgRecieveEvent(const std::shared_ptr<MessageData>& line) {
    if (!line) return;
    // Tells a new line from an update. With 10 lines held, an update of a known help request
    // leaves 10 and raises no new-message button, while a teammate's new line makes 11 and may
    // raise it.
    const size_t before = messageDatas.size();
    if (line->request_type == MESSAGE_TYPE::REQUEST_JOIN && !SocialHelper::IsLeaderOrModerator()) return;
    if (IsHelpLine(line->request_type)) {
        const auto same = std::find_if(messageDatas.begin(), messageDatas.end(),
                                       [&](const auto& held) { return held && held->request_id == line->request_id; });
        if (same != messageDatas.end()) {
            *same = line;
        } else {
            messageDatas.push_back(line);
        }
        if (const Ref<SocialController> popup = SocialController::Instance()) {
            if (const Ref<SocialTabController> page = popup->FindPage(SOCIAL_TAB::MY_TEAM)) page->ResetInit();
        }
    } else {
        messageDatas.push_back(line);
    }
    InitOrReloadScrollView(false);

    const bool own = line->user_id == MyId();
    if (own) {
        ScrollToItem(static_cast<int>(messageDatas.size()) - 1, 10);
        // Only the player's own typed lines start the spam block; stickers and help requests do
        // not. With timeBlockChatMsg at 5, typing opens again 5 seconds after the line arrived.
        if (line->request_type == MESSAGE_TYPE::CHAT && line->sticker_id == 0) {
            timeBlockSpamer = TimeUtils::GetStableServerTime().AddSeconds(
                GameConfigManager::Instance()->tableSocial->timeBlockChatMsg);
            NeedBlockChatCheck();
        }
    }
    if (messageDatas.size() > before && !own) CheckShowNewMsgIndicator();
}

void ChatController::OnAcceptItemResult(const std::shared_ptr<MessageData>& line, bool rewarded) {
    if (!line) return;
    const bool refused = line->msg_error == 1;
    const auto held = std::find_if(messageDatas.begin(), messageDatas.end(),
                                   [&](const auto& each) { return each && each->request_id == line->request_id; });
    // The kind has to match as well as the id; otherwise the held line and its row keep their
    // content.
    const bool same = held != messageDatas.end() && (*held)->request_type == line->request_type;
    // The answer is the request as the server booked it, this help counted: the row shows it at once, whether or not
    // the team's copy of the change came first.
    if (!refused && same) *held = line;
    // Looked up after the held line was replaced: if the row is out of view, nothing more is
    // needed, since BuildRow reads the new line when the row is next built.
    const Ref<MessageItemBase> row = ShownRowOf(line->request_id);
    if (!row) return;
    if (refused) {
        TipText::Create(&scrollMsg->node(), TipDirection::Up, line->msg);
        // The button hid at the tap; the refused answer leaves the row as the line stands.
        row->UpdateUi();
        return;
    }
    if (same) row->Init(line);
    // A help whose reward went unpaid is counted, and shows no reward.
    if (rewarded) row->PlayAnimation();
}

// Ids that are not in the list are skipped. One reload at the end serves all removals, without a
// jump to the newest line.
void ChatController::OnTeamHasRemoveEvent(const std::vector<int>& ids) {
    for (const int id : ids) {
        const auto found = std::find_if(messageDatas.begin(), messageDatas.end(),
                                        [&](const auto& held) { return held && held->request_id == id; });
        if (found != messageDatas.end()) messageDatas.erase(found);
    }
    InitOrReloadScrollView(false);
}

void ChatController::UpdateUi() {
    const auto team = SocialManager::Instance()->m_teamData;
    if (!team) return;
    // Set before the name, so that tags typed into a team name appear as text instead of styling
    // it.
    txtName->richText = false;
    txtName->SetText(team->name);
    imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(team->avatar_id);
}

void ChatController::UpdateRedDot() {
    const int count = SocialHelper::GetMessageRequestCount();
    if (redDot) redDot->SetActive(count > 0);
    if (txtRedDot) txtRedDot->SetText(Strings::ToString(count));
}

// Shown only while the player is scrolled away from the newest end; at position 0 the new line is
// already in view.
void ChatController::CheckShowNewMsgIndicator() {
    if (!btnNewMsg) return;
    btnNewMsg->SetActive(!messageDatas.empty() && scrollMsg->NormalizedPosition().y > 0);
}

void ChatController::OnClickBtnNewMsg() {
    if (messageDatas.empty()) return;
    ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
    btnNewMsg->SetActive(false);
}

// --- Typing ---

void ChatController::Tip(const Ref<Button>& at, const std::string& term) {
    TipText::Create(at ? Ref<Node>(&at->node()) : Ref<Node>(&node()), TipDirection::Up, term);
}

void ChatController::OnClickBtnChat() {
    if (!GameUtils::HasInternet()) return Tip(btnChat, "Social/DONT_HAVE_INTERNET_CONNECTION");
    // The field stands in the bar: a line already typed goes at once; otherwise the field takes the keyboard.
    if (!inputChat->GetText().empty()) return OnKeyBoardSubmit(inputChat->GetText());
    inputChat->SetTextWithoutNotify("");
    inputChat->Focus();
    enableFilterWord = true;
    elapsedFilterTime = 0;
    // Handlers are removed before they are added, because the player can tap the button again and
    // again. Without that, three taps would leave three submit handlers and send one line three
    // times.
    inputChat->onEndEdit.RemoveAll(this);
    inputChat->onSubmit.RemoveAll(this);
    inputChat->onEndEdit.Add(this, [this](std::string) { ResetCheckFilterWord(); });
    inputChat->onSubmit.Add(this, [this](std::string text) { OnKeyBoardSubmit(text); });
}

void ChatController::Update() {
    if (!enableFilterWord || !inputChat) return;
    elapsedFilterTime += Clock::DeltaTime();
    const std::string& text = inputChat->GetText();
    // Filtering waits for a trailing space, so a word is not replaced while it is still being
    // typed. Elapsed time keeps adding up until then; once it is past the interval, the next space
    // triggers the filter in that frame.
    if (elapsedFilterTime >= FILTER_WORD_TIME_INTERVAL && !text.empty() && text.back() == ' ') {
        inputChat->SetTextWithoutNotify(WordFilterManager::Replace(text));
        elapsedFilterTime = 0;
    }
}

void ChatController::ResetCheckFilterWord() {
    enableFilterWord = false;
    elapsedFilterTime = 0;
}

void ChatController::OnKeyBoardSubmit(const std::string& text) {
    ResetCheckFilterWord();
    // Filtered again here, because Update only handles text that ends in a space, and the last
    // word may have none.
    const std::string filtered = WordFilterManager::Replace(text);
    if (filtered.empty()) return Tip(btnChat, "Social/TipText_Chat_Msg_Input");
    // The limit itself is already too long: with a maximum of 100, 99 characters pass and 100 do
    // not. The filtered text is what counts.
    if (Strings::Length(filtered) >= MAX_MESSAGE_LENGTH) return Tip(btnChat, "Social/TipText_Chat_Msg_Long");
    GameSocketManager::Instance()->SendChatMsg(filtered);
    GameAnalyticManager::TrackEvent("TeamChat", {{"user_id", MyId()}, {"team_id", MyTeamId()}});
}

// --- The spam block ---

bool ChatController::InTimeBlockChat() const {
    return (timeBlockSpamer - TimeUtils::GetStableServerTime()).TotalSeconds() > 0;
}

void ChatController::OnEnableChat() {
    I18nExtension::SetTextI18n(txtChat, "Social/CHAT_BTN");
    btnChat->SetActive(true);
    btnChatDis->SetActive(false);
}

void ChatController::OnBlockChat() {
    btnChat->SetActive(false);
    btnChatDis->SetActive(true);
}

// Switches the bar between open and blocked, and runs the countdown while blocked. Called again
// during a block, it stops the old routine first, so that two never write the label.
void ChatController::NeedBlockChatCheck() {
    if (!InTimeBlockChat()) return OnEnableChat();
    OnBlockChat();
    blockRoutine_.Stop();
    blockRoutine_ = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            if (!InTimeBlockChat()) {
                OnEnableChat();
                return blockRoutine_.Stop();
            }
            OnBlockChat();
            // The cast drops the fraction: 4.7 seconds left shows as 4, and the last second shows
            // as 0.
            const auto left = static_cast<int64_t>((timeBlockSpamer - TimeUtils::GetStableServerTime()).TotalSeconds());
            I18nExtension::SetTextI18n(txtChat, "Social/CHAT_TIME", {{"TIME", Strings::ToString(left)}});
        },
        WaitRealSeconds(0), WaitRealSeconds(kRefreshSeconds));
}

// --- Stickers ---

void ChatController::OnClickBtnSticker() {
    if (!GameUtils::HasInternet()) return Tip(btnSticker, "Social/DONT_HAVE_INTERNET_CONNECTION");
    PlayClick();
    const Ref<ChatController> self = this;
    // The choice travels through SocialStickerController's statics. The connection is tested again
    // because it may have dropped while the picker was open. Only the tip needs this page, so
    // sending works even if self is empty by then.
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UISocialSticker, {}, {}, {}, [self] {
        const auto sticker = SocialStickerController::selectedSocialSticker;
        if (!sticker) return;
        if (!GameUtils::HasInternet()) {
            if (self) self->Tip(self->btnSticker, "Social/DONT_HAVE_INTERNET_CONNECTION");
            return;
        }
        GameSocketManager::Instance()->SendStickerMsg(*sticker, SocialStickerController::selectedStickerCate);
        GameAnalyticManager::TrackEvent("TeamChatSticker",
                                        {{"user_id", MyId()},
                                         {"team_id", MyTeamId()},
                                         {"sticker_id", sticker->id},
                                         {"sticker_cate", SocialStickerController::selectedStickerCate}});
        // Clears the choice, so that the next run of this callback without a pick does not send
        // the same sticker again.
        SocialStickerController::Reset();
    });
}

// --- Asking for help ---

void ChatController::OnClickBtnAskHeart() {
    PlayClick();
    if (!GameUtils::HasInternet()) return Tip(btnAskHeart, "Social/DONT_HAVE_INTERNET_CONNECTION");
    GameSocketManager::Instance()->SendRequestHearts();
    GameAnalyticManager::TrackEvent("TeamAskHeart", AskParameters());
}

void ChatController::OnClickBtnAskBoost() {
    PlayClick();
    if (!GameUtils::HasInternet()) return Tip(btnAskBoost, "Social/DONT_HAVE_INTERNET_CONNECTION");
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIChooseBoost, [](Ref<UIPopWindows> window) {
        const Ref<ChooseBoostController> chooser = window ? window.As<ChooseBoostController>() : nullptr;
        if (!chooser) return;
        // Nothing is sent when the chooser opens; the request leaves with the chosen type, and the
        // same number goes to analytics.
        chooser->InitData([](const ChooseBoostData& chosen) {
            GameSocketManager::Instance()->SendRequestBoost(static_cast<int>(chosen.type));
            Json parameters = AskParameters();
            parameters["boost_type"] = static_cast<int>(chosen.type);
            GameAnalyticManager::TrackEvent("TeamAskBoost", parameters);
        });
    });
}

void ChatController::OnClickBtnAskCoin() {
    PlayClick();
    if (!GameUtils::HasInternet()) return Tip(btnAskCoin, "Social/DONT_HAVE_INTERNET_CONNECTION");
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIChooseRest, [](Ref<UIPopWindows> window) {
        const Ref<ChooseRestController> chooser = window ? window.As<ChooseRestController>() : nullptr;
        if (!chooser) return;
        chooser->InitSendCallBack([](int restaurant) {
            GameSocketManager::Instance()->SendRequestCoin(restaurant);
            Json parameters = AskParameters();
            parameters["rest_id"] = restaurant;
            GameAnalyticManager::TrackEvent("TeamAskCoin", parameters);
        });
    });
}

void ChatController::OnClickBtnSpeedUpHeart() {
    // A configured value below 1 picks the Reset window: 0 gives UISocialSpeedUpHeartReset, 1 or
    // more UISocialSpeedUpHeart.
    const bool reset = GameConfigManager::Instance()->tableSocial->speedUpRequestTimeHeart < 1;
    // Copied by value, so the window gets the end time as it stood at the tap, even if a newer one
    // arrives before the window is ready.
    const DateTime until = heartRequestTime;
    PopupManager::Instance()->OpenPopupWindows(
        reset ? UIConstants::UISocialSpeedUpHeartReset : UIConstants::UISocialSpeedUpHeart,
        [until](Ref<UIPopWindows> window) {
            if (const Ref<UISpeedUpRequestBase> speedUp = window ? window.As<UISpeedUpRequestBase>() : nullptr) {
                speedUp->Init(until);
            }
        });
    GameAnalyticManager::TrackEvent("BTN_SPEEDUP_HEART_CLICK");
}

void ChatController::OnClickBtnSpeedUpCoin() {
    const bool reset = GameConfigManager::Instance()->tableSocial->speedUpRequestTimeCoin < 1;
    const DateTime until = coinRequestTime;
    PopupManager::Instance()->OpenPopupWindows(
        reset ? UIConstants::UISocialSpeedUpCoinReset : UIConstants::UISocialSpeedUp,
        [until](Ref<UIPopWindows> window) {
            if (const Ref<UISpeedUpRequestBase> speedUp = window ? window.As<UISpeedUpRequestBase>() : nullptr) {
                speedUp->Init(until);
            }
        });
    GameAnalyticManager::TrackEvent("BTN_SPEEDUP_COIN_CLICK");
}

// All times are stored before any check, since each check compares its own end time with
// serverTime. Mixing a new end time with an old server time would give a wrong wait.
void ChatController::OnGetRequestTimeEvent(DateTime boost, DateTime heart, DateTime coin, DateTime server) {
    boostRequestTime = boost;
    heartRequestTime = heart;
    coinRequestTime = coin;
    serverTime = server;
    CheckBtnAskHeart();
    UpdateBtnAskCoin();
    CheckBtnAskBoost();
}

// Serves both lives and coins; a kind other than HEART is treated as coins. The ask label is
// written only when that button shows; the waiting labels come from RefreshWait. Any of the
// buttons may be absent.
void ChatController::ShowAskButton(MESSAGE_TYPE kind, bool ask, bool disabled, bool speedUp) {
    const bool heart = kind == MESSAGE_TYPE::HEART;
    const Ref<Button> askButton = heart ? btnAskHeart : btnAskCoin;
    const Ref<Node> disButton = heart ? btnAskHeartDis : btnAskCoinDis;
    const Ref<Button> speedButton = heart ? btnSpeedUpHeart : btnSpeedUpCoin;
    if (ask)
        I18nExtension::SetTextI18n(heart ? txtAskHeart : txtAskCoin, heart ? "Social/ASK_HEART" : "Social/ASK_COIN");
    if (askButton) askButton->SetActive(ask);
    if (disButton) disButton->SetActive(disabled);
    if (speedButton) {
        speedButton->SetActive(speedUp);
        if (speedUp) SetAdLook(speedButton);
    }
}

// One countdown step of the lives or the coins button; false once the wait is over.
void ChatController::RefreshWait(MESSAGE_TYPE kind) {
    const bool heart = kind == MESSAGE_TYPE::HEART;
    RoutineHandle& routine = heart ? heartRoutine_ : coinRoutine_;
    const DateTime until = heart ? heartRequestTime : coinRequestTime;
    const double left = (until - TimeUtils::GetStableServerTime()).TotalSeconds();
    if (left <= 0) {
        routine.Stop();
        return heart ? EnableBtnAskHeart() : EnableBtnAskCoin();
    }
    // An unfinished request of this kind keeps the disabled button; speeding up is offered once no
    // such request is open. It is tested at each step, so the change shows within about a second.
    const bool open = SocialHelper::HasAnyInCompleteRequest(SocialHelper::listCurrentChatMessage(), kind);
    if (open) {
        heart ? DisBtnAskHeart() : DisableBtnAskCoin();
    } else {
        heart ? EnableBtnSpeedUpHeart() : EnableBtnSpeedUpCoin();
    }
    // Both labels are written at each step, whichever button shows, so the time is right at the
    // moment they swap.
    const std::string time = GameUtils::GetTimeStringMapBtn(static_cast<int>(left));
    I18nExtension::SetTextI18n(heart ? txtAskHeartDis : txtAskCoinDis,
                               heart ? "Social/ASK_HEART_TIME" : "Social/ASK_COIN_TIME", {{"TIME", time}});
    I18nExtension::SetTextI18n(heart ? txtSpeedUpHeart : txtSpeedUpCoin,
                               heart ? "Social/speed_up_heart" : "Social/speed_up_coin", {{"TIME", time}});
}

// The first test compares two times from the same server answer; the later steps in RefreshWait
// use the running server clock. An end 600 seconds after serverTime starts the countdown, an end
// equal to it enables the button at once. The old routine is stopped first in both cases, so it
// cannot write over the result.
void ChatController::CheckBtnAskHeart() {
    heartRoutine_.Stop();
    if ((heartRequestTime - serverTime).TotalSeconds() <= 0) return EnableBtnAskHeart();
    heartRoutine_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { RefreshWait(MESSAGE_TYPE::HEART); }, WaitRealSeconds(0), WaitRealSeconds(kRefreshSeconds));
}

void ChatController::UpdateBtnAskCoin() {
    coinRoutine_.Stop();
    if ((coinRequestTime - serverTime).TotalSeconds() <= 0) return EnableBtnAskCoin();
    coinRoutine_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { RefreshWait(MESSAGE_TYPE::COIN); }, WaitRealSeconds(0), WaitRealSeconds(kRefreshSeconds));
}

// The booster's wait has no open-request test and no speed-up. It shows, so that a request the server would refuse
// within the wait is not sent unseen.
void ChatController::CheckBtnAskBoost() {
    boostRoutine_.Stop();
    // Copied into the routine below, because this local is gone by the time the routine runs.
    const auto enable = [this] {
        I18nExtension::SetTextI18n(txtAskBoost, "Social/ASK_BOOST");
        btnAskBoost->SetActive(true);
        btnAskBoostDis->SetActive(false);
    };
    if ((boostRequestTime - serverTime).TotalSeconds() <= 0) return enable();
    boostRoutine_ = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this, enable] {
            const double left = (boostRequestTime - TimeUtils::GetStableServerTime()).TotalSeconds();
            if (left <= 0) {
                boostRoutine_.Stop();
                return enable();
            }
            btnAskBoost->SetActive(false);
            btnAskBoostDis->SetActive(true);
            I18nExtension::SetTextI18n(txtAskBoostDis, "Social/ASK_BOOST_TIME",
                                       {{"TIME", GameUtils::GetTimeStringMapBtn(static_cast<int>(left))}});
        },
        WaitRealSeconds(0), WaitRealSeconds(kRefreshSeconds));
}
