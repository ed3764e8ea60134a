/*
 * Defines the game-wide events once and the functions that raise them. A caller uses a Raise
 * function, which passes its arguments on unchanged, in the same order, to the event of its group;
 * listeners add themselves to the event objects directly. The events are globals shared by the
 * whole program, and the functions keep no state of their own. Nearly all are plain forwards; the
 * one for the current chat messages also stops early when nobody listens.
 */
#include "foundation/events/event_manager.h"

#include "engine/core/fresh_start.h"
#include "foundation/diagnostics/logger.h"

namespace EventManager {

Event<> onBeforeLoginEvent;
Event<const std::shared_ptr<APIResultBase>&, bool> onAfterLoginEvent;
Event<> onBeforeChooseDataEvent;
Event<> onAfterChooseDataEvent;
Event<bool> onAfterChooseDataEvent2;
Event<> onLogoutEvent;
Event<> onFaceBookConnected;
Event<> onUserChangeProfile;
Event<> onForceSetData;
Event<> onClaimGiftBoxLogin;
Event<const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&> onTeamDataEvent;
Event<bool> onAcceptOrRejectEvent;
Event<> onTeamEditEvent;
Event<> onTeamMorderatorChange;
Event<> onTeamOwnerChange;
Event<> onTeamLeave;
Event<> updateEmailRedDot;
Event<const std::vector<std::shared_ptr<MessageData>>&> onGetChatCurrentMsgEvent;
Event<const std::shared_ptr<MessageData>&> onNewMsgRecieveEvent;
Event<const std::vector<int>&> onTeamHasRemoveEvent;
Event<const std::shared_ptr<MessageData>&, bool> onAcceptItemResultEvent;
Event<DateTime, DateTime, DateTime, DateTime> onGetRequestTimeEvent;
Event<> onChatUpdateRedDot;
Event<> onUpgradeItem;
Event<> onUpgradeRedDot;
Event<> onHeartChange;
Event<> onHeartUnlimitChange;
Event<> onBoosterUnlimitChange;
Event<> onDailyQuestScoreChange;
Event<> onUpdatePlayLevelText;
// Must stay below the events: globals of one source file are initialised in the order they are
// defined, so each event exists by the time its reference is taken here. An event added above
// belongs in this list as well, since the list names them one by one and nothing checks that it is
// complete.
const FreshStart::Keep atLaunch{onBeforeLoginEvent,      onAfterLoginEvent,
                                onBeforeChooseDataEvent, onAfterChooseDataEvent,
                                onAfterChooseDataEvent2, onLogoutEvent,
                                onFaceBookConnected,     onUserChangeProfile,
                                onForceSetData,          onClaimGiftBoxLogin,
                                onTeamDataEvent,         onAcceptOrRejectEvent,
                                onTeamEditEvent,         onTeamMorderatorChange,
                                onTeamOwnerChange,       onTeamLeave,
                                updateEmailRedDot,       onGetChatCurrentMsgEvent,
                                onNewMsgRecieveEvent,    onTeamHasRemoveEvent,
                                onAcceptItemResultEvent, onGetRequestTimeEvent,
                                onChatUpdateRedDot,      onUpgradeItem,
                                onUpgradeRedDot,         onHeartChange,
                                onHeartUnlimitChange,    onBoosterUnlimitChange,
                                onDailyQuestScoreChange, onUpdatePlayLevelText};

void RaiseBeforeLoginEvent() {
    onBeforeLoginEvent.Raise();
}

// The result is passed by reference and may be null. A listener that needs it after the call has
// to copy the shared pointer, not keep the reference.
void RaiseAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    onAfterLoginEvent.Raise(result, loginCloud);
}

void RaiseBeforeChooseDataEvent() {
    onBeforeChooseDataEvent.Raise();
}

// Raises only the event without an argument. Listeners of onAfterChooseDataEvent2 hear nothing
// from this call; they need RaiseAfterChooseDataEvent2.
void RaiseAfterChooseDataEvent() {
    onAfterChooseDataEvent.Raise();
}

void RaiseAfterChooseDataEvent2(bool chooseLocal) {
    onAfterChooseDataEvent2.Raise(chooseLocal);
}

void RaiseLogoutEvent() {
    onLogoutEvent.Raise();
}

void RaiseOnUserChangeProfileEvent() {
    onUserChangeProfile.Raise();
}

void RaiseOnForceSetDataEvent() {
    onForceSetData.Raise();
}

void RaiseOnClaimGiftBoxLogin() {
    onClaimGiftBoxLogin.Raise();
}

// Old record first, new one second. Both have the same type, so swapping them at a call still
// compiles and listeners would see the change backwards.
void RaiseTeamDataEvent(const std::shared_ptr<TeamData>& oldTeamData, const std::shared_ptr<TeamData>& newTeamData) {
    onTeamDataEvent.Raise(oldTeamData, newTeamData);
}

void RaiseAcceptOrRejectEvent(bool accept) {
    onAcceptOrRejectEvent.Raise(accept);
}

void RaiseOnTeamEditEvent() {
    onTeamEditEvent.Raise();
}

// The event's name is spelled differently from this function's, so a search for one does not find
// the other.
void RaiseOnTeamModeratorChange() {
    onTeamMorderatorChange.Raise();
}

void RaiseOnTeamOwnerChange() {
    onTeamOwnerChange.Raise();
}

void RaiseOnTeamLeaveEvent() {
    onTeamLeave.Raise();
}

void RaiseUpdateEmailRedDotEvent() {
    updateEmailRedDot.Raise();
}

void RaiseGetChatCurrentMsgEvent(const std::vector<std::shared_ptr<MessageData>>& datas) {
    Logger::Instance()->Debug("EventManager", "RaiseGetChatCurrentMsgEvent");
    // Without listeners the call ends after its first log line, and the count is not logged. An
    // empty list of messages is no reason to stop: with a listener present it is raised with a
    // count of 0.
    if (onGetChatCurrentMsgEvent.Empty()) return;
    Logger::Instance()->Debug("EventManager", "RaiseGetChatCurrentMsgEvent list.count={0}", {datas.size()});
    onGetChatCurrentMsgEvent.Raise(datas);
}

// Takes a single message despite the plural parameter name, and unlike the call for the current
// messages it goes straight to Raise without asking whether anyone listens.
void RaiseNewMsgRecieveEvent(const std::shared_ptr<MessageData>& datas) {
    Logger::Instance()->Debug("EventManager", "RaiseNewMsgRecieveEvent");
    onNewMsgRecieveEvent.Raise(datas);
}

void RaiseTeamHasRemoveEvent(const std::vector<int>& datas) {
    onTeamHasRemoveEvent.Raise(datas);
}

void RaiseAcceptItemEvent(const std::shared_ptr<MessageData>& datas, bool rewarded) {
    onAcceptItemResultEvent.Raise(datas, rewarded);
}

// Four values of one type, told apart only by position: booster, heart, coin, then server time.
// Listeners receive them in this same order, so a change here must be made in the event's
// declaration, its definition and every handler.
void RaiseGetTimeRequestEvent(DateTime boostExpriedTime, DateTime heartExpriedTime, DateTime coinExpriedTime,
                              DateTime serverTime) {
    onGetRequestTimeEvent.Raise(boostExpriedTime, heartExpriedTime, coinExpriedTime, serverTime);
}

void RaiseOnChatUpdateRedDot() {
    onChatUpdateRedDot.Raise();
}

void RaiseOnUpgradeItemEvent() {
    onUpgradeItem.Raise();
}

// Raises onUpgradeRedDot. The red dots of chat and email have their own events and functions, and
// are not touched by this one.
void RaiseOnUpdateRedDot() {
    onUpgradeRedDot.Raise();
}

void RaiseOnHeartChangeEvent() {
    onHeartChange.Raise();
}

// Separate from RaiseOnHeartChangeEvent: a listener that shows both the heart count and the
// unlimited state has to add itself to both events.
void RaiseOnUnlimitHeartChangeEvent() {
    onHeartUnlimitChange.Raise();
}

void RaiseOnBoosterUnlimitChange() {
    onBoosterUnlimitChange.Raise();
}

void RaiseOnDailyQuestScoreChange() {
    onDailyQuestScoreChange.Raise();
}

void RaiseOnUpdatePlayLevelText() {
    onUpdatePlayLevelText.Raise();
}

}  // namespace EventManager
