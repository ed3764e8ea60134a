/*
 * Keeps the player's own team in step with the server and fills shared caches of other teams and
 * players. Login, chat and team events lead to LoadTeamDatas, whose reply passes through
 * ApplyTeamReply into SetTeamData, which keeps the previous team for comparison. The static list
 * functions ask only for ids absent from the caches, then post a notification once records are
 * there to read. The joining gift hangs on one saved flag, which is set both when the gift is
 * granted and when a player already had a team before the feature was unlocked.
 */
#include "social/teams/social_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/remote/firebase_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/notification_center.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/api/api_handler.h"
#include "server/login/api_login_result.h"
#include "server/login/data_login_utils.h"
#include "social/chat/message_data.h"
#include "social/chat/message_help_item.h"
#include "social/teams/create_team_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_resouces.h"
#include "social/teams/table_social.h"
#include "social/teams/team_requests.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/notifications/one_signal_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/game_reward_controller.h"

COMPONENT_FIELDS(SocialManager);

namespace {

// Looked up through the data model on each call, so no reference to the save record is held
// between calls.
DataManagerBase& Common() {
    return *DataManager::GetDataModel().common;
}

// Writes the ids as the text of one JSON array, the form in which both list requests take them;
// ids 3 and 8 become an array of two numbers.
std::string IdList(const std::vector<int>& ids) {
    Json list = Json::MakeArray();
    for (const int id : ids) list.Append(id);
    return list.Write();
}

// The current messages and the new ones are separate lists. Both have to go when the account or
// the team changes, or one would still show the old chat.
void EmptyChatLists() {
    SocialHelper::ResetChatCurrentMsg();
    SocialHelper::ResetChatNewMessage();
}

}  // namespace

Ref<SocialManager> SocialManager::Instance() {
    return Base::IsInstanced() ? Base::Instance() : Node::Create("SocialManager")->AddComponent<SocialManager>();
}

void SocialManager::Awake() {
    Base::Awake();
    EventManager::onAfterLoginEvent.Add(this, &SocialManager::OnAfterLogin);
    EventManager::onAfterChooseDataEvent.Add(this, &SocialManager::OnAfterChooseData);
    EventManager::onLogoutEvent.Add(this, &SocialManager::OnLogout);
    // The event's bool is ignored: accepted or rejected, the server is asked for the resulting
    // team.
    EventManager::onAcceptOrRejectEvent.Add(this, [this](bool) { LoadTeamDatas(nullptr, true); });
    EventManager::onNewMsgRecieveEvent.Add(this, &SocialManager::OnNewMessage);
    EventManager::onGetChatCurrentMsgEvent.Add(this, &SocialManager::OnCurrentMessages);
    EventManager::onTeamEditEvent.Add(this, &SocialManager::OnTeamEdit);
    EventManager::onTeamMorderatorChange.Add(this, &SocialManager::OnTeamRolesChange);
    EventManager::onTeamOwnerChange.Add(this, &SocialManager::OnTeamRolesChange);
    EventManager::onUserChangeProfile.Add(this, &SocialManager::ReloadMyProfileData);
}

void SocialManager::OnDestroy() {
    EventManager::onAfterLoginEvent.Remove(this, &SocialManager::OnAfterLogin);
    EventManager::onAfterChooseDataEvent.Remove(this, &SocialManager::OnAfterChooseData);
    EventManager::onLogoutEvent.Remove(this, &SocialManager::OnLogout);
    EventManager::onNewMsgRecieveEvent.Remove(this, &SocialManager::OnNewMessage);
    EventManager::onGetChatCurrentMsgEvent.Remove(this, &SocialManager::OnCurrentMessages);
    EventManager::onTeamEditEvent.Remove(this, &SocialManager::OnTeamEdit);
    EventManager::onTeamMorderatorChange.Remove(this, &SocialManager::OnTeamRolesChange);
    EventManager::onTeamOwnerChange.Remove(this, &SocialManager::OnTeamRolesChange);
    EventManager::onUserChangeProfile.Remove(this, &SocialManager::ReloadMyProfileData);
    Base::OnDestroy();
}

void SocialManager::LoadTeamDatas(Callback<> callBack, bool raiseEvent) {
    const Ref<SocialManager> self = this;
    // The reply comes later, when the manager may already be destroyed, so `self` is tested before
    // use. The callback runs after ApplyTeamReply and therefore reads the updated team.
    APIHandler::SendPost(APITeamMe(), [self, callBack, raiseEvent](const std::shared_ptr<APIResultBase>& result) {
        if (!self) return;
        self->ApplyTeamReply(result, raiseEvent);
        if (callBack) callBack();
    });
}

// A server error keeps the team the player had, as a failed transfer does: only a success can say there is none.
void SocialManager::ApplyTeamReply(const std::shared_ptr<APIResultBase>& result, bool raiseEvent) {
    // A null result or one of another type gives a null `reply`, and the stored team stays as it
    // was.
    const auto* reply = dynamic_cast<const APITeamMeResult*>(result.get());
    if (reply && reply->IsSucessRequest() && !reply->damaged) {
        SetTeamData(reply->teamDatas);
        // The member list is replaced before the event is raised, so that listeners find the team
        // and its members from the same reply.
        memberDatas = reply->memberDatas;
        if (raiseEvent && TeamData::Compare(prevTeamData, m_teamData)) {
            EventManager::RaiseTeamDataEvent(prevTeamData, m_teamData);
        }
        CheckSetKeyForOldUser(m_teamData);
        CreateTeamController::SettleFoundingNote(m_teamData.get());
    }
    // Set for a refused or damaged reply too: it tells that an answer was handled, not that a team
    // was received.
    fetchDataSucess = true;
}

void SocialManager::SetTeamData(std::shared_ptr<TeamData> value) {
    // Has to be read before m_teamData is replaced below, since the joining steps depend on the
    // state before this call.
    const bool wasMember = m_teamData && m_teamData->join_status == JOIN_TEAM_STATUS::JOINED;
    prevTeamData = m_teamData;
    m_teamData = std::move(value);
    // Only a change from not joined to joined goes further. A record that moves to JOINED with id
    // 42 sends "42" as TEAM_ID and counts for the daily quest; the next refresh of that team finds
    // wasMember true and stops here.
    if (!m_teamData || m_teamData->join_status != JOIN_TEAM_STATUS::JOINED || wasMember) return;
    const std::string id = Strings::ToString(m_teamData->id);
    if (const auto firebase = FirebaseController::Instance()) firebase->SetUserProperty("TEAM_ID", id);
    OneSignalController::SendTag("TEAM_ID", id);
    DailyQuestManager::TrackJoinATeam();
}

// A request still waiting for approval does not count, unlike in IsJoinedTeamOrRequestJoinTeam,
// which the gift checks use.
bool SocialManager::IsJoinTeam() {
    return m_teamData && m_teamData->join_status == JOIN_TEAM_STATUS::JOINED;
}

bool SocialManager::IsModerator() {
    return m_teamData && m_teamData->member_role == 1;
}

// Searches the member list of the last successful team reply, not memberCache. Gives null when no
// list was received or the player is not on it.
std::shared_ptr<MemberData> SocialManager::GetMyMemberData() {
    if (!memberDatas) return nullptr;
    const int me = DataLoginUtils::SyncUserId();
    for (const auto& member : *memberDatas) {
        if (member && member->id == me) return member;
    }
    return nullptr;
}

void SocialManager::ResetData() {
    SetTeamData(std::make_shared<TeamData>());
}

// With no team, GetMyTeamData2 supplies a default record, so there is no null to guard against;
// erasing an id that is not cached changes nothing.
void SocialManager::ClearMyTeamDataFromDict() {
    teamCache.erase(GetMyTeamData2()->id);
}

// Changes the cached record in place, so that everyone who shares the pointer sees the new name
// and picture without another request. Before the player's own record is cached there is nothing
// to update.
void SocialManager::ReloadMyProfileData() {
    const int me = DataLoginUtils::SyncUserId();
    const auto entry = memberCache.find(me);
    if (entry == memberCache.end() || !entry->second) return;
    DataSocial& social = *DataManager::m_DataSocial();
    entry->second->avatar_id = social.avatarId();
    entry->second->name = DataLoginUtils::SyncFullName();
    entry->second->avatar_url = social.avatarUrl();
}

// A player who has a team or a pending request while the social feature is still locked gets the
// flag without a gift. HasGiftBoxJoinTeam then finds it at 1 and does not pay when the feature
// opens later. With the feature unlocked the flag is left alone, so the gift stays due.
void SocialManager::CheckSetKeyForOldUser(const std::shared_ptr<TeamData>& currentTeamData) {
    if (!currentTeamData || !currentTeamData->IsJoinedTeamOrRequestJoinTeam()) return;
    if (Common().GetInt(JOIN_TEAM_KEY) == 1 || IsUnlockSocial()) return;
    Common().SetInt(JOIN_TEAM_KEY, 1);
}

bool SocialManager::IsUnlockSocial() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->socialCfg);
}

bool SocialManager::IsJoinAnyTeamEver() {
    return Common().GetInt(JOIN_TEAM_KEY) == 1;
}

// Goes through Instance(), so a first call may create the manager. The result is null while no
// team record has been stored.
std::shared_ptr<TeamData> SocialManager::GetMyTeamData() {
    return Instance()->m_teamData;
}

std::shared_ptr<TeamData> SocialManager::GetMyTeamData2() {
    const auto team = GetMyTeamData();
    return team ? team : std::make_shared<TeamData>();
}

// With ids 3, 5 and 8 wanted and 3 cached, only 5 and 8 are requested. An id that the reply leaves
// out stays uncached and is asked for again next time.
void SocialManager::GetMemberDataList(const std::vector<int>& Ids) {
    std::vector<int> missing;
    for (const int id : Ids) {
        if (!memberCache.contains(id)) missing.push_back(id);
    }
    // Nothing to fetch still posts the notification, because a waiting screen redraws only on it.
    // Here it arrives before the call returns, so listeners must be registered beforehand.
    if (missing.empty()) return NotificationCenter::DefaultCenter()->PostNotification(MEMBER_DATA_LOAD);
    APIHandler::SendPost(APIUserInfoGetList(IdList(missing)), [](const std::shared_ptr<APIResultBase>& result) {
        const auto* reply = dynamic_cast<const APIUserInfoGetListResult*>(result.get());
        if (!reply) return;
        for (const auto& [id, member] : reply->memberData) memberCache[id] = member;
        NotificationCenter::DefaultCenter()->PostNotification(MEMBER_DATA_LOAD);
    });
}

void SocialManager::GetTeamDataList(const std::vector<int>& teamIds) {
    std::vector<int> missing;
    for (const int id : teamIds) {
        if (!teamCache.contains(id)) missing.push_back(id);
    }
    // Unlike GetMemberDataList, this posts nothing when all teams are cached; CheckTeamDataExits
    // does that for its callers.
    if (missing.empty()) return;
    APIHandler::SendPost(APITeamInfoGetList(IdList(missing)), [](const std::shared_ptr<APIResultBase>& result) {
        const auto* reply = dynamic_cast<const APITeamInfoGetListResult*>(result.get());
        if (!reply) return;
        for (const auto& [id, team] : reply->teamDatas) teamCache[id] = team;
        NotificationCenter::DefaultCenter()->PostNotification(TEAM_DATA_LOAD);
    });
}

// Hands over the ids of all non-null members, cached or not, as GetMemberDataList does the
// filtering. An empty list therefore still posts "MEMBER_DATA_LOAD", while a null one posts
// nothing.
void SocialManager::CheckMemberDataExits(const std::vector<std::shared_ptr<MemberData>>* data) {
    if (!data) return;
    std::vector<int> ids;
    for (const auto& member : *data) {
        if (member) ids.push_back(member->id);
    }
    GetMemberDataList(ids);
}

void SocialManager::CheckTeamDataExits(const std::vector<std::shared_ptr<MemberData>>* data) {
    if (!data) return;
    std::vector<int> missing;
    for (const auto& member : *data) {
        if (!member || teamCache.contains(member->team_id)) continue;
        // Members often share a team, so each id is taken once: team ids 4, 4 and 9 with 9 cached
        // leave a request for 4 alone.
        if (std::find(missing.begin(), missing.end(), member->team_id) == missing.end()) {
            missing.push_back(member->team_id);
        }
    }
    if (missing.empty()) return NotificationCenter::DefaultCenter()->PostNotification(TEAM_DATA_LOAD);
    GetTeamDataList(missing);
}

bool SocialManager::HasGiftBoxJoinTeam(const std::shared_ptr<TeamData>& currentTeamData, Callback<> nextAction) {
    // A pending request is enough for the gift, not only a completed joining. `nextAction` runs on
    // this path alone; once the gift is granted the caller gets true and must continue by itself.
    if (!currentTeamData || !currentTeamData->IsJoinedTeamOrRequestJoinTeam() || Common().GetInt(JOIN_TEAM_KEY) == 1) {
        if (nextAction) nextAction();
        return false;
    }
    // The flag and the rewards go into the same frame, so that a quit while the box plays loses nothing and a
    // relaunch pays nothing twice.
    const GameRewards rewards{GameConfigManager::Instance()->tableSocial->rewardJoinTeam};
    const AnalyticDatas analytics{{"change_type", "JOIN_TEAM"}, {"location", "MAP"}};
    Common().SetInt(JOIN_TEAM_KEY, 1);
    GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    // addImmediately is off because the rewards were saved just above; the box gets the same list
    // only to display it.
    const Ref<GameRewardController> box = UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From({}, 0.5f),
        .gameReward = rewards,
        .onClaimCb =
            [] {
                // The social window may have been closed while the box was playing, so it is
                // looked up at the claim and not captured earlier.
                if (const Ref<SocialController> popup = SocialController::Instance()) popup->OnGiftBoxClaimed();
            },
        .autoPlay = true,
        .addImmediately = false,
        .analyticDatas = {{"change_type", "JOIN_TEAM"}, {"location", "MAP"}},
    });
    // Without a box the grant still stands, and the result is true all the same.
    if (box) {
        box->SetContentJoinTeam("Social/join_team_gif_box_content");
        box->txtTitle2->node().SetLocalPosition({0, 60});
    }
    return true;
}

HttpRequest SocialManager::GetMemberAvatar(int memberId, int avatarId, const std::string& avatarUrl,
                                           const Callback<Sprite>& onLoaded,
                                           const Callback<const HttpRequest&>& onLoadedUwr) {
    return SocialResouces::GetMemberAvatar(memberId, avatarId, avatarUrl, onLoaded, onLoadedUwr);
}

HttpRequest SocialManager::GetMyAvatar(const Callback<Sprite>& onLoaded) {
    DataSocial& social = *DataManager::m_DataSocial();
    return GetMemberAvatar(DataLoginUtils::SyncUserId(), social.avatarId(), social.avatarUrl(), onLoaded);
}

Sprite SocialManager::GetMyTeamAvatar() {
    return SocialResouces::GetTeamAvatarSprite(GetMyTeamData2()->avatar_id);
}

void SocialManager::OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool) {
    const auto* login = dynamic_cast<const APILoginResult*>(result.get());
    // With showChoicePopup at 1 the player has yet to choose which data to keep, so nothing is
    // loaded here; OnAfterChooseData loads the team afterwards.
    if (!result || !result->IsSucessRequest() || (login && login->showChoicePopup == 1)) return;
    LoadTeamDatas(nullptr, true);
    ReloadMyProfileData();
}

void SocialManager::OnAfterChooseData() {
    LoadTeamDatas(nullptr, true);
    EmptyChatLists();
    EventManager::RaiseOnChatUpdateRedDot();
}

void SocialManager::OnLogout() {
    // Both caches are static and would otherwise carry their records over to the next account.
    teamCache = {};
    memberCache = {};
    EmptyChatLists();
    EventManager::RaiseOnChatUpdateRedDot();
}

void SocialManager::OnNewMessage(const std::shared_ptr<MessageData>& message) {
    if (!message) return;
    const MESSAGE_TYPE type = message->request_type;
    // These messages change the member list or the roles, so the team is fetched again, without
    // raising the team event.
    if (type == MESSAGE_TYPE::MEMBER_JOIN || type == MESSAGE_TYPE::MEMBER_LEFT ||
        type == MESSAGE_TYPE::MODERATOR_CHANGE) {
        LoadTeamDatas(nullptr, false);
    }
    SocialHelper::AddToListChatNewMessage(message);
    SocialHelper::AddToListCurrentMsg(message);
    // Another member's departure needs only the reload above. The player's own also resets the
    // team before the leave event, so that listeners see no team and find the old one in
    // prevTeamData. The chat is emptied after the message was added, which removes that message as
    // well.
    if (type == MESSAGE_TYPE::MEMBER_LEFT && message->user_id == DataLoginUtils::SyncUserId()) {
        ResetData();
        EventManager::RaiseOnTeamLeaveEvent();
        EmptyChatLists();
        // An open social window would go on showing the team just left, so it is reopened on the
        // tab for creating one.
        if (PopupManager::Instance()->IsActivePopup(UIConstants::UISocial)) {
            auto fresh = std::make_shared<TeamData>();
            fresh->random_avatar = 1;
            UIUtils::OpenSocial(SocialTabData{.data = fresh, .tab = SOCIAL_TAB::CREATE_TEAM});
        }
    }
    EventManager::RaiseOnChatUpdateRedDot();
}

// The red dot is refreshed last, once both chat lists hold the received messages.
void SocialManager::OnCurrentMessages(const std::vector<std::shared_ptr<MessageData>>& messages) {
    MessageNewResItem::SettleClaimNotes(messages);
    SocialHelper::SetChatCurrentMsg(messages);
    SocialHelper::SetListChatNewMessage(messages);
    EventManager::RaiseOnChatUpdateRedDot();
}

void SocialManager::OnTeamEdit() {
    // The owner's own client skips the reload; other members fetch the edited team.
    if (m_teamData && m_teamData->owner_id != DataLoginUtils::SyncUserId()) LoadTeamDatas(nullptr, false);
}

void SocialManager::OnTeamRolesChange() {
    if (GameUtils::HasInternet()) LoadTeamDatas(nullptr, false);
}
