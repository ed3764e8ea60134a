/*
 * Declares the events and their Raise functions, grouped by account, team, chat and progress. The
 * events are extern, so each file that includes this one reaches the same objects, and a listener
 * added in one place hears a raise from another. The argument types in an Event's brackets fix
 * what its handlers accept and must match the Raise function and the definition in the source
 * file.
 */
#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// Forward declarations are enough here because the records are only passed as shared pointers. A
// handler that reads a record's members must include its full definition.
struct APIResultBase;
struct MessageData;
struct TeamData;

// The game-wide events, by which features hear of each other without knowing each other.
//     EventManager::onHeartChange.Add(this, &TopbarMap::UpdateHearts);      EventManager::RaiseOnHeartChangeEvent();
namespace EventManager {

// The account. A failed social login has no `result`.
extern Event<> onBeforeLoginEvent;
// Handlers get the result and the loginCloud flag, and must test the result for null before
// reading it.
extern Event<const std::shared_ptr<APIResultBase>&, bool> onAfterLoginEvent;
extern Event<> onBeforeChooseDataEvent;
extern Event<> onAfterChooseDataEvent;
// Carries the chooseLocal flag of its Raise function; the event above carries nothing and is
// raised separately.
extern Event<bool> onAfterChooseDataEvent2;
extern Event<> onLogoutEvent;
extern Event<> onFaceBookConnected;
extern Event<> onUserChangeProfile;
extern Event<> onForceSetData;
extern Event<> onClaimGiftBoxLogin;

void RaiseBeforeLoginEvent();
void RaiseAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
void RaiseBeforeChooseDataEvent();
void RaiseAfterChooseDataEvent();
void RaiseAfterChooseDataEvent2(bool chooseLocal);
void RaiseLogoutEvent();
void RaiseOnUserChangeProfileEvent();
void RaiseOnForceSetDataEvent();
void RaiseOnClaimGiftBoxLogin();

// The team. Both records are null for a player without one.
extern Event<const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&> onTeamDataEvent;
// The flag is the `accept` argument: true for accepted, false for rejected.
extern Event<bool> onAcceptOrRejectEvent;
extern Event<> onTeamEditEvent;
extern Event<> onTeamMorderatorChange;
extern Event<> onTeamOwnerChange;
extern Event<> onTeamLeave;
extern Event<> updateEmailRedDot;

void RaiseTeamDataEvent(const std::shared_ptr<TeamData>& oldTeamData, const std::shared_ptr<TeamData>& newTeamData);
void RaiseAcceptOrRejectEvent(bool accept);
void RaiseOnTeamEditEvent();
void RaiseOnTeamModeratorChange();
void RaiseOnTeamOwnerChange();
void RaiseOnTeamLeaveEvent();
void RaiseUpdateEmailRedDotEvent();

// Chat, and the requests made in it.
extern Event<const std::vector<std::shared_ptr<MessageData>>&> onGetChatCurrentMsgEvent;
extern Event<const std::shared_ptr<MessageData>&> onNewMsgRecieveEvent;
// Carries a list of integers, not message records like its neighbours.
extern Event<const std::vector<int>&> onTeamHasRemoveEvent;
// The answered request, and whether its reward was paid.
extern Event<const std::shared_ptr<MessageData>&, bool> onAcceptItemResultEvent;
// In order: booster, heart and coin expiry, then the server's time.
extern Event<DateTime, DateTime, DateTime, DateTime> onGetRequestTimeEvent;
extern Event<> onChatUpdateRedDot;

void RaiseGetChatCurrentMsgEvent(const std::vector<std::shared_ptr<MessageData>>& datas);
void RaiseNewMsgRecieveEvent(const std::shared_ptr<MessageData>& datas);
void RaiseTeamHasRemoveEvent(const std::vector<int>& datas);
void RaiseAcceptItemEvent(const std::shared_ptr<MessageData>& datas, bool rewarded);
void RaiseGetTimeRequestEvent(DateTime boostExpriedTime, DateTime heartExpriedTime, DateTime coinExpriedTime,
                              DateTime serverTime);
void RaiseOnChatUpdateRedDot();

// Progress and stock.
extern Event<> onUpgradeItem;
// Raised by RaiseOnUpdateRedDot, whose name differs from the event's.
extern Event<> onUpgradeRedDot;
extern Event<> onHeartChange;
// Raised by RaiseOnUnlimitHeartChangeEvent, with the words in another order.
extern Event<> onHeartUnlimitChange;
extern Event<> onBoosterUnlimitChange;
extern Event<> onDailyQuestScoreChange;
extern Event<> onUpdatePlayLevelText;

void RaiseOnUpgradeItemEvent();
void RaiseOnUpdateRedDot();
void RaiseOnHeartChangeEvent();
void RaiseOnUnlimitHeartChangeEvent();
void RaiseOnBoosterUnlimitChange();
void RaiseOnDailyQuestScoreChange();
void RaiseOnUpdatePlayLevelText();

}  // namespace EventManager
