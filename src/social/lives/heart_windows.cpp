/*
 * Runs three windows that pass lives between friends as app requests of the social network: asking
 * for lives, answering asks, and accepting lives that were sent. Each window keeps its own data
 * list and fills its rows from it by index; the first two also keep friendIds, the selected ids,
 * from which a row takes its tick. All requests share one inbox, and the type in their payload
 * tells asks from sent lives. Entries leave a list only after the dialog or the deletion has
 * reported back.
 */
#include "social/lives/heart_windows.h"

#include "data/currency/data_manager_event.h"
#include "data/hearts/heart_controller.h"
#include "data/records/data_app_request.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_social.h"
#include "foundation/events/notification_center.h"
#include "foundation/time/time_utils.h"
#include "platform/social_network.h"
#include "server/api/api_result_base.h"
#include "server/login/data_login_utils.h"
#include "server/social_platform/facebook_manager.h"
#include "server/social_platform/social_platform_manager.h"
#include "social/friends/ui_social_friend.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(FriendAskItemController, btnComponent, txtName, txtStars, imgAvatar, imgMark);
COMPONENT_FIELDS(AskHeartController, scrollRect, txtComeBack, btnAsk, btnAskDis, btnSelectAll, imgMarkAll);
COMPONENT_FIELDS(SendHeartItemController, btnComponent, txtName, imgAvatar, imgMark);
COMPONENT_FIELDS(SendHeartController, scrollRect, noRequests, btnSend, btnSendDis, btnSelectAll, imgMarkAll);
COMPONENT_FIELDS(AcceptHeartItemController, txtName, imgAvatar, btnAccept);
COMPONENT_FIELDS(AcceptHeartController, scrollRect, noAcceptRequests);

namespace {

constexpr const char* kAskLives = "ask_lives";
constexpr const char* kSendLives = "send_lives";

// Needs the platform manager and its facebookManager to exist already.
FacebookManager& Facebook() {
    return *SocialPlatformManager::Instance()->facebookManager;
}

DataAppRequest& Asks() {
    return *DataManager::GetDataModel().dataAppRequest;
}

// For user 42 asking for lives this is an object with the type "ask_lives" and the userId 42. The
// receiving side reads both back with TryParseRequestInfo: the type to sort the inbox, the userId
// to find the sender's member data.
std::string Payload(const char* type) {
    return Json{{"type", type}, {"userId", DataLoginUtils::SyncUserId()}}.Write();
}

// The "to" entry of a dialog's result; none for a failed or cancelled dialog.
std::optional<Json> DialogRecipients(const platform::SocialResult& result) {
    if (!result.Succeeded() || result.raw.empty()) return std::nullopt;
    Json reply;
    try {
        reply = Json::Parse(result.raw);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    // A reply that parses but names no recipients is handled like a cancelled dialog.
    if (reply["to"].IsNull()) return std::nullopt;
    return reply["to"];
}

// A JSON list of ids, or a text of ids with commas.
std::vector<std::string> ReadRecipients(const Json& to) {
    std::vector<std::string> ids;
    if (to.IsArray()) {
        for (const Json& id : to.Items()) ids.push_back(JsonText(id));
        return ids;
    }
    Log::Error("AskHeartRequestCallBack : the recipients are not a list");
    // The text "12, 34," gives 12 and 34: spaces are trimmed and empty pieces dropped.
    for (const std::string& id : Strings::Split(JsonText(to), ',')) {
        if (!Strings::Trim(id).empty()) ids.push_back(Strings::Trim(id));
    }
    return ids;
}

// What a read of the requests gives: nothing to do, the lists as they were, or a new list.
enum class Requests { Stop, Keep, Replace };

// A reply that lists any request replaces the list with those of one type addressed to the player's own account.
Requests ReadRequests(const platform::SocialResult& result, const char* type, std::vector<FBAppRequestData>& list) {
    // Stop makes the caller return without touching its list or its buttons, so a failed read does
    // not look like an empty inbox.
    if (!result.Succeeded()) return Requests::Stop;
    Json reply;
    try {
        reply = Json::Parse(result.raw);
    } catch (const std::exception&) {
        return Requests::Stop;
    }
    if (!reply.Has("data")) return Requests::Stop;
    std::vector<FBAppRequestData> all;
    try {
        all = ParseJson<std::vector<FBAppRequestData>>(reply["data"].Write());
    } catch (const std::exception& error) {
        Log::Warning(Format("The requests do not read: {}", error.what()));
        return Requests::Keep;
    }
    // An inbox with nothing in it gives Keep, whereas one that holds only requests of the other
    // type gives Replace with an empty list.
    if (all.empty()) return Requests::Keep;
    const std::string me = DataManager::GetDataModel().social->fbId();
    list.clear();
    for (const FBAppRequestData& request : all) {
        // Both tests are needed: asks and sent lives arrive in the same reply, and a request
        // counts only when it is addressed to the account the game has stored for the player.
        if (request.TryParseRequestInfo().type == type && request.to.id == me) list.push_back(request);
    }
    return Requests::Replace;
}

// Uses the userId from the payload, which is the game's own id and the key of the member cache;
// from.id is the social network's id and would find nothing there.
void AskForSenders(const std::vector<FBAppRequestData>& requests) {
    std::vector<int> ids;
    for (const FBAppRequestData& request : requests) ids.push_back(request.TryParseRequestInfo().userId);
    SocialManager::GetMemberDataList(ids);
}

// When the sender is not in the cache yet, the image stays as the caller left it. The windows
// redraw on MEMBER_DATA_LOAD and come through here again. With showOnArrival a hidden image
// appears together with its picture.
void ShowSenderAvatar(const FBAppRequestData& request, Ref<Image> image, bool showOnArrival) {
    const auto& cache = SocialManager::dictMemberDatas();
    const auto member = cache.find(request.TryParseRequestInfo().userId);
    if (member == cache.end() || !member->second) return;
    SocialResouces::GetMemberAvatar(*member->second, [image, showOnArrival](Sprite sprite) {
        if (!image) return;
        image->sprite = sprite;
        if (showOnArrival) image->SetActive(true);
    });
}

// Shared by the three windows. The first call gives the list its item callback along with the
// count; later calls only refill, since the callback is already in place. The callback holds a
// reference to the window and does nothing once the window is gone.
template <class Window>
void Reload(Window& window, int count) {
    if (!window.initScrollView) {
        window.initScrollView = true;
        const Ref<Window> self = &window;
        return window.scrollRect->Init(count, [self](int index) {
            if (self) self->OnGetItemByIndex(index);
        });
    }
    window.scrollRect->Refill(count);
}

// Clear of the button's word, so that it stands above the button.
void Tip(Ref<Button> anchor, const char* term) {
    TipText::Create(&anchor->node(), TipDirection::Up, term, {.marginPosY = 60});
}

}  // namespace

// --- Asking ---

void FriendAskItemController::Awake() {
    btnComponent->onClick.Add(this, &FriendAskItemController::OnClickBtn);
}

void FriendAskItemController::Init(Ref<AskHeartController> window, const std::shared_ptr<MemberData>& member,
                                   bool selected) {
    controller = window;
    data = member;
    txtName->SetText(member->name);
    txtStars->SetText(std::to_string(member->star));
    // The real picture comes through a callback, so the default one stands in until then and
    // covers whatever the row showed before.
    imgAvatar->sprite = Sprite::Find("common/avatar_default");
    const Ref<Image> avatar = imgAvatar;
    SocialResouces::GetMemberAvatar(*member, [avatar](Sprite sprite) {
        if (avatar) avatar->sprite = sprite;
    });
    // Set directly and not through OnSelect: the value came from the window's selection, so there
    // is nothing to report back.
    IsSelect = selected;
    imgMark->SetActive(selected);
}

void FriendAskItemController::OnClickBtn() {
    IsSelect ? UnSelect() : OnSelect();
}

// The tick and IsSelect belong to this row widget, while the window's friendIds is what gets sent,
// so a click has to change both.
void FriendAskItemController::OnSelect() {
    imgMark->SetActive(true);
    if (controller) controller->OnSelect(*this);
    IsSelect = true;
}

void FriendAskItemController::UnSelect() {
    imgMark->SetActive(false);
    if (controller) controller->UnSelect(*this);
    IsSelect = false;
}

// The server's date as text. It is compared for equality with the date saved at the last ask, so a
// friend can be asked again as soon as the server's day changes.
std::string AskHeartController::Today() {
    return TimeUtils::GetStableServerTime().ToShortDateString();
}

void AskHeartController::Awake() {
    Base::Awake();
    btnAsk->onClick.Add(this, &AskHeartController::OnClickBtnAsk);
    btnSelectAll->onClick.Add(this, &AskHeartController::OnClickBtnSelectAll);
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    // New member or team data can change who may be asked, so the list is built again and not only
    // redrawn.
    center->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD, [this] { UpdateScrollViewData(); });
    center->AddObserver(this, NotificationCenterEvent::TEAM_DATA_LOAD, [this] { UpdateScrollViewData(); });
}

void AskHeartController::OnShow() {
    Base::OnShow();
    Init();
}

// SetData comes first because the choice between the message and the list depends on whether
// anyone is left to ask.
void AskHeartController::Init() {
    SetData();
    if (NeedShowComeBackMsg()) {
        ShowComeBackMsg();
        return OnDisableBtnAsk();
    }
    HideComeBackMsg();
    InitOrReloadScrollView();
    OnEnableBtnAsk();
}

// Collects the friends who can still be asked today. friendIds is not touched, so the ticks
// survive a rebuild caused by arriving data.
void AskHeartController::SetData() {
    // The friends window's list is always there; an empty one (not fetched yet, or reset at a logout) asks nobody.
    const std::string today = Today();
    const int me = DataLoginUtils::SyncUserId();
    memberDatas.clear();
    for (const auto& member : UISocialFriend::currentFriendsData) {
        // The username is the id the request is sent to, so a friend without one cannot be asked;
        // the player is left out as well.
        if (!member || member->id == me || member->username.empty()) continue;
        // One ask a day for each friend: the saved date is written once the dialog reports the
        // friend as a recipient.
        if (Asks().GetAppRequestData(member->username).time == today) continue;
        memberDatas.push_back(member);
    }
}

// An empty list alone is not enough, since a player without friends has one too. Three friends all
// asked today give true; no friends at all gives false.
bool AskHeartController::NeedShowComeBackMsg() const {
    return Facebook().GetFBFriendCount() >= 1 && memberDatas.empty();
}

void AskHeartController::ShowComeBackMsg() {
    txtComeBack->SetActive(true);
    const DateTime now = TimeUtils::GetStableServerTime();
    // The last second of the server's day, 23:59:59. At 22:00:00 that leaves 7199 seconds, just
    // under two hours.
    const DateTime endOfDay = now.Date().AddSeconds(24 * 3600 - 1);
    const int seconds = int((endOfDay - now).TotalSeconds());
    I18nExtension::SetTextI18n(txtComeBack, "Social/comeback_later_to_ask_heart",
                               {{"TIME", GameUtils::GetTimeStringMapBtn(seconds)}});
}

void AskHeartController::HideComeBackMsg() {
    txtComeBack->SetActive(false);
}

void AskHeartController::OnDisableBtnAsk() {
    btnSelectAll->SetActive(false);
    btnAsk->SetActive(false);
    btnAskDis->SetActive(true);
}

void AskHeartController::OnEnableBtnAsk() {
    btnAsk->SetActive(true);
    btnSelectAll->SetActive(true);
    btnAskDis->SetActive(false);
}

void AskHeartController::OnSelect(const FriendAskItemController& row) {
    Log::Error("OnSelect");
    // Kept free of duplicates, because select-all and single clicks add to the same list.
    if (!Contains(friendIds, row.data->username)) friendIds.push_back(row.data->username);
}

// One friend taken out means that not all are selected any more, so the select-all mark goes off
// while the other ids stay.
void AskHeartController::UnSelect(const FriendAskItemController& row) {
    std::erase(friendIds, row.data->username);
    if (imgMarkAll->IsActiveSelf()) imgMarkAll->SetActive(false);
}

// The mark's own active state is the switch: turning it on adds everyone in the list, turning it
// off clears the whole selection, including friends ticked one by one.
void AskHeartController::OnClickBtnSelectAll() {
    if (memberDatas.empty()) return;
    imgMarkAll->SetActive(!imgMarkAll->IsActiveSelf());
    if (imgMarkAll->IsActiveSelf()) {
        for (const auto& member : memberDatas) {
            // Friends ticked earlier are already in the list and must not be added twice.
            if (!member->username.empty() && !Contains(friendIds, member->username))
                friendIds.push_back(member->username);
        }
    } else {
        friendIds.clear();
    }
    // Brings the ticks of the visible rows in line with friendIds, which was changed here without
    // going through the rows.
    scrollRect->RefreshShownItems();
}

void AskHeartController::OnClickBtnAsk() {
    if (friendIds.empty()) return Tip(btnAsk, "Social/select_a_friend_to_ask");
    // The player may close this window while the dialog is open, so the reply is handled only if
    // the window still exists.
    const Ref<AskHeartController> self = this;
    platform::SocialNetwork::Get().SendAppRequest({.to = friendIds,
                                                   .title = "Ask for Lives!",
                                                   .message = I18nExtension::GetTextI18n("Social/ask_heart_message"),
                                                   .data = Payload(kAskLives)},
                                                  [self](const platform::SocialResult& result) {
                                                      if (self) self->AskHeartRequestCallBack(result);
                                                  });
}

// Goes by the recipients the dialog reports and not by friendIds, so only friends who were really
// asked are marked. A cancelled dialog changes nothing and keeps the selection.
void AskHeartController::AskHeartRequestCallBack(const platform::SocialResult& result) {
    const std::optional<Json> to = DialogRecipients(result);
    if (!to || JsonText(*to).empty()) return;
    Log::Error("to : " + result.raw);
    const std::vector<std::string> recipients = ReadRecipients(*to);
    const std::string today = Today();
    for (const std::string& id : recipients) {
        Log::Error("ask heart cb  : " + id);
        // An id may be missing from the list, for instance after a rebuild while the dialog was
        // open; the selection and the saved date are still updated for it.
        const auto asked = std::find_if(memberDatas.begin(), memberDatas.end(),
                                        [&](const auto& member) { return member->username == id; });
        if (asked != memberDatas.end()) memberDatas.erase(asked);
        std::erase(friendIds, id);
        ModelAppRequestData record = Asks().GetAppRequestData(id);
        // This is the date SetData compares with today, and it keeps the friend off the list until
        // the server's day changes.
        record.time = today;
        if (!record.id.empty()) Asks().SaveData(record);
    }
    // Asking the last friend left empties the list, and the window then turns to the come-back
    // message.
    if (NeedShowComeBackMsg()) {
        ShowComeBackMsg();
        OnDisableBtnAsk();
    } else {
        HideComeBackMsg();
        OnEnableBtnAsk();
    }
    // Refills even when the list is empty, so that the rows of the friends just asked disappear.
    InitOrReloadScrollView();
}

void AskHeartController::UpdateScrollViewData() {
    SetData();
    InitOrReloadScrollView();
}

void AskHeartController::InitOrReloadScrollView() {
    Reload(*this, int(memberDatas.size()));
}

void AskHeartController::OnGetItemByIndex(int index) {
    if (index < 0 || index >= int(memberDatas.size()) || !memberDatas[index]) return;
    const auto& member = memberDatas[index];
    // The tick comes from friendIds and not from the row, so a selected friend is still ticked
    // after scrolling out of view and back.
    scrollRect->NewItem<FriendAskItemController>("friend_item")
        ->Init(this, member, Contains(friendIds, member->username));
}

// --- Sending ---

void SendHeartItemController::Awake() {
    btnComponent->onClick.Add(this, &SendHeartItemController::OnClickBtn);
}

void SendHeartItemController::Init(Ref<SendHeartController> window, const FBAppRequestData& request, bool selected) {
    controller = window;
    data = request;
    txtName->SetText(request.from.name);
    IsSelect = selected;
    imgMark->SetActive(selected);
    imgAvatar->sprite = Sprite::Find("common/avatar_default");
    // Passes false because the default picture is already visible and only has to be replaced.
    ShowSenderAvatar(request, imgAvatar, false);
}

void SendHeartItemController::OnClickBtn() {
    IsSelect ? UnSelect() : OnSelect();
}

void SendHeartItemController::OnSelect() {
    imgMark->SetActive(true);
    if (controller) controller->OnSelect(*this);
    IsSelect = true;
}

void SendHeartItemController::UnSelect() {
    imgMark->SetActive(false);
    if (controller) controller->UnSelect(*this);
    IsSelect = false;
}

void SendHeartController::Awake() {
    Base::Awake();
    btnSend->onClick.Add(this, &SendHeartController::OnClickBtnSend);
    btnSelectAll->onClick.Add(this, &SendHeartController::OnClickBtnSelectAll);
    // Only names and pictures of senders can have changed, so the rows are redrawn without reading
    // the inbox again.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                                     [this] { InitOrReloadScrollView(); });
    noRequests->SetActive(false);
}

void SendHeartController::OnShow() {
    Base::OnShow();
    Init();
}

// Every showing reads the inbox afresh; the rows appear when the reply comes, or earlier from the
// last list if member data arrives first.
void SendHeartController::Init() {
    UIUtils::ShowLoadIndicator(5, {}, scrollRect->node().Position(), {}, true);
    const Ref<SendHeartController> self = this;
    Facebook().GetAppRequestsResult([self](const platform::SocialResult& result) {
        if (self) self->GetAppRequestsCallBack(result);
    });
}

void SendHeartController::GetAppRequestsCallBack(const platform::SocialResult& result) {
    // Hidden before the reply is looked at, so a failed read takes the indicator away as well.
    UIUtils::HideLoadIndicator();
    std::vector<FBAppRequestData> asks;
    const Requests read = ReadRequests(result, kAskLives, asks);
    if (read == Requests::Stop) return;
    if (read == Requests::Replace) {
        // One row for each friend, however often they asked.
        std::vector<FBAppRequestData> firstOfEach;
        // Asks from A, B and A leave the first of A and the one of B, in the inbox's order. The
        // second ask of A is not lost: RemovePrevRequest finds it in the inbox when A gets a life.
        for (const FBAppRequestData& request : asks) {
            if (!AnyOf(firstOfEach, [&](const FBAppRequestData& kept) { return kept.from.id == request.from.id; })) {
                firstOfEach.push_back(request);
            }
        }
        // Stored before the senders are requested, since the redraw on their arrival reads this
        // list.
        fBAppRequestDatas = std::move(firstOfEach);
        AskForSenders(fBAppRequestDatas);
    }
    CheckInitScrollView();
}

// Sets the note and the buttons from the list as it is now, so it runs after each change to the
// list: after a read, and again after lives are sent.
void SendHeartController::CheckInitScrollView() {
    fBAppRequestDatas.empty() ? NoFriendRequests() : HasFriendRequests();
    InitOrReloadScrollView();
}

void SendHeartController::HasFriendRequests() {
    noRequests->SetActive(false);
    OnEnableSendBtn();
}

void SendHeartController::NoFriendRequests() {
    noRequests->SetActive(true);
    OnDisableSendBtn();
}

void SendHeartController::OnEnableSendBtn() {
    btnSend->SetActive(true);
    btnSelectAll->SetActive(true);
    btnSendDis->SetActive(false);
}

void SendHeartController::OnDisableSendBtn() {
    btnSend->SetActive(false);
    btnSelectAll->SetActive(false);
    btnSendDis->SetActive(true);
}

void SendHeartController::OnSelect(const SendHeartItemController& row) {
    // Selection here goes by the network's id of the person who asked, which is the id the
    // answering request is sent to.
    if (!Contains(friendIds, row.data.from.id)) friendIds.push_back(row.data.from.id);
}

void SendHeartController::UnSelect(const SendHeartItemController& row) {
    std::erase(friendIds, row.data.from.id);
}

// Works on the list with one entry for each friend, so a friend who asked several times is
// selected once.
void SendHeartController::OnClickBtnSelectAll() {
    if (fBAppRequestDatas.empty()) return;
    imgMarkAll->SetActive(!imgMarkAll->IsActiveSelf());
    if (imgMarkAll->IsActiveSelf()) {
        for (const FBAppRequestData& request : fBAppRequestDatas) {
            if (!Contains(friendIds, request.from.id)) friendIds.push_back(request.from.id);
        }
    } else {
        friendIds.clear();
    }
    scrollRect->RefreshShownItems();
}

void SendHeartController::OnClickBtnSend() {
    if (friendIds.empty()) return Tip(btnSend, "Social/select_a_friend_to_send");
    const Ref<SendHeartController> self = this;
    platform::SocialNetwork::Get().SendAppRequest({.to = friendIds,
                                                   .title = "Send a Life to a Friend!",
                                                   .message = I18nExtension::GetTextI18n("Social/send_heart_message"),
                                                   .data = Payload(kSendLives)},
                                                  [self](const platform::SocialResult& result) {
                                                      if (self) self->SendHeartRequestCallBack(result);
                                                  });
}

// Takes the answered friends out of the list and the selection at once, then has their asks
// deleted from the inbox. Without that deletion the same asks would come back at the next read.
void SendHeartController::SendHeartRequestCallBack(const platform::SocialResult& result) {
    Log::Error("SendHeartRequestCallBack  " + result.raw);
    const std::optional<Json> to = DialogRecipients(result);
    if (!to) return;
    const std::vector<std::string> recipients = ReadRecipients(*to);
    for (const std::string& id : recipients) {
        // One match is enough, because the list holds at most one entry for each friend.
        const auto answered = std::find_if(fBAppRequestDatas.begin(), fBAppRequestDatas.end(),
                                           [&](const FBAppRequestData& request) { return request.from.id == id; });
        if (answered != fBAppRequestDatas.end()) fBAppRequestDatas.erase(answered);
        std::erase(friendIds, id);
    }
    const Ref<SendHeartController> self = this;
    RemovePrevRequest(recipients, [self] {
        if (self) self->CheckInitScrollView();
        // Posted even when the window is gone, since the red dot is shown elsewhere; only the list
        // needs the window.
        NotificationCenter::DefaultCenter()->PostNotification(NotificationCenterEvent::UPDATE_RED_DOT_SOCIAL_FRIEND);
    });
}

// Reads the inbox again because the window's list keeps one ask for each friend, while deletion
// works by request id and has to reach all of them.
void SendHeartController::RemovePrevRequest(const std::vector<std::string>& recipients, Action onFinish) {
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    Facebook().GetAppRequestsResult([recipients, onFinish](const platform::SocialResult& result) {
        UIUtils::HideLoadIndicator();
        Json reply;
        try {
            reply = result.raw.empty() ? Json() : Json::Parse(result.raw);
        } catch (const JsonError&) {
        }
        if (!reply.Has("data")) return onFinish();
        // Every ask of a friend who has just had a life goes, not only the one shown.
        for (const Json& entry : reply["data"].Items()) {
            FBAppRequestData request;
            // Entries are read one at a time so that a malformed one is passed over and the rest
            // are still deleted. ReadRequests parses the list as a whole and gives up on it
            // instead.
            try {
                FromJson(entry, request);
            } catch (const std::exception&) {
                continue;
            }
            // The type test matters: the same friend may also have sent a life that waits to be
            // accepted, and that request has to stay.
            if (request.TryParseRequestInfo().type != kAskLives || !Contains(recipients, request.from.id)) continue;
            // Nothing waits for the outcome, so no callback is given.
            Facebook().DeleteAppRequest(request.id, nullptr);
        }
    });
    onFinish();
}

void SendHeartController::InitOrReloadScrollView() {
    Reload(*this, int(fBAppRequestDatas.size()));
}

void SendHeartController::OnGetItemByIndex(int index) {
    if (index < 0 || index >= int(fBAppRequestDatas.size())) return;
    const FBAppRequestData& request = fBAppRequestDatas[index];
    scrollRect->NewItem<SendHeartItemController>("friend_item")
        ->Init(this, request, Contains(friendIds, request.from.id));
}

// --- Accepting ---

void AcceptHeartItemController::Awake() {
    btnAccept->onClick.Add(this, &AcceptHeartItemController::OnClickBtnAccept);
}

// Unlike the other rows there is no default picture here: the image stays hidden until the
// sender's avatar arrives.
void AcceptHeartItemController::Init(Ref<AcceptHeartController> window, const FBAppRequestData& request) {
    controller = window;
    data = request;
    txtName->SetText(request.from.name);
    imgAvatar->SetActive(false);
    ShowSenderAvatar(request, imgAvatar, true);
}

void AcceptHeartItemController::OnClickBtnAccept() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // Tested before the request is deleted, so a player with full lives keeps it in the inbox for
    // later.
    if (HeartController::IsFullForALife()) return Tip(btnAccept, "Social/your_heart_is_full");
    if (controller) controller->OnAcceptHeart(data);
}

void AcceptHeartController::Awake() {
    Base::Awake();
    // The rows are filled again so that avatars of senders just loaded can appear; the inbox is
    // not read again.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                                     [this] { InitOrReloadScrollView(); });
    noAcceptRequests->SetActive(false);
}

void AcceptHeartController::OnShow() {
    Base::OnShow();
    Init();
}

void AcceptHeartController::Init() {
    UIUtils::ShowLoadIndicator(5, {}, scrollRect->node().Position(), {}, true);
    const Ref<AcceptHeartController> self = this;
    Facebook().GetAppRequestsResult([self](const platform::SocialResult& result) {
        if (self) self->GetAppRequestsCallBack(result);
    });
}

void AcceptHeartController::GetAppRequestsCallBack(const platform::SocialResult& result) {
    UIUtils::HideLoadIndicator();
    std::vector<FBAppRequestData> lives;
    const Requests read = ReadRequests(result, kSendLives, lives);
    if (read == Requests::Stop) return;
    // Not reduced to one row for each friend: every sent life is a request of its own, so two
    // lives from one friend make two rows and can both be accepted.
    if (read == Requests::Replace) {
        fBAppRequestDatas = std::move(lives);
        AskForSenders(fBAppRequestDatas);
    }
    CheckAcceptRequest();
    InitOrReloadScrollView();
}

void AcceptHeartController::CheckAcceptRequest() {
    fBAppRequestDatas.empty() ? NoHeartAcceptRequests() : HasAcceptRequests();
}

void AcceptHeartController::HasAcceptRequests() {
    noAcceptRequests->SetActive(false);
}

void AcceptHeartController::NoHeartAcceptRequests() {
    noAcceptRequests->SetActive(true);
}

// Deletes the request first and gives the life in the reply. A request that is gone cannot be
// accepted again, and a failed deletion leaves both the row and the lives unchanged.
void AcceptHeartController::OnAcceptHeart(const FBAppRequestData& request) {
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Ref<AcceptHeartController> self = this;
    // Copied because `request` refers to the row's own data, and the row may hold another request,
    // or be gone, when the reply comes.
    const std::string id = request.id;
    Facebook().DeleteAppRequest(id, [self, id](const platform::SocialResult& result) {
        UIUtils::HideLoadIndicator();
        bool deleted = false;
        try {
            // Two things must hold: the call succeeded and its reply has a "success" entry. A
            // reply that is not JSON leaves `deleted` false.
            deleted = result.Succeeded() && Json::Parse(result.raw).Has("success");
        } catch (const JsonError&) {
        }
        // The life is the player's only once the network has taken the request away.
        if (!deleted) return;
        // Given before the window is tested, because the request is already deleted by now:
        // closing the window early must not cost the player the life.
        HeartController::AddClaimedHeart(1);
        DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
        if (self) {
            // Searched by id and not by a remembered index, since the list may have been replaced
            // by a new read in the meantime.
            std::erase_if(self->fBAppRequestDatas, [&](const FBAppRequestData& kept) { return kept.id == id; });
            self->InitOrReloadScrollView();
            self->CheckAcceptRequest();
        }
        NotificationCenter::DefaultCenter()->PostNotification(NotificationCenterEvent::UPDATE_RED_DOT_SOCIAL_FRIEND);
    });
}

void AcceptHeartController::InitOrReloadScrollView() {
    Reload(*this, int(fBAppRequestDatas.size()));
}

void AcceptHeartController::OnGetItemByIndex(int index) {
    if (index < 0 || index >= int(fBAppRequestDatas.size())) return;
    scrollRect->NewItem<AcceptHeartItemController>("friend_item")->Init(this, fBAppRequestDatas[index]);
}
