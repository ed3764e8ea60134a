/*
 * Fills the static hooks through which APIServerManager reaches the profile, quests, invites,
 * weekly event and tutorial, and its own save choice and logout. The entries are plain functions
 * or lambdas without captures, so nothing here has to be kept alive. A second call only assigns
 * the same hooks again.
 */
#include "app/sync/api_server_manager_hand_down.h"

#include "account/ui_delete_succced.h"
#include "events/weekly/api_event_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/login/api_server_manager.h"
#include "social/invites/invite_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/guide/ui_focus_helper.h"

void HandDownLogin() {
    // Designated initializers must stand in the order in which the struct declares its fields, so
    // a new hook goes in at its declared place.
    APIServerManager::features = {
        .userChangedName = ProfileManager::IsUserChangedName,
        .pushProfile = [](const std::string& name, int avatarId,
                          const std::string& avatarUrl) { ProfileManager::PushProfileData(name, avatarId, avatarUrl); },
        .countFacebookConnected = DailyQuestManager::TrackConnectFacebook,
        .reportInviter = InviteManager::SendAPIInviteSetInviteMe,
        .makeInviteLink = InviteManager::NeedCreateAndSaveInviteLink,
        .refreshWeeklyEvent = [] { APIEventManager::GetEventData(false); },
        .forgetAccount = UIDeleteSuccced::ForgetAccount,
        .hideLessons =
            [] {
                // The focus is hidden only if its helper exists; the tutorial is hidden either
                // way.
                if (const auto focus = UIFocusHelper::Instance()) focus->HideForcus();
                Gameplay::TutorialManager::Hide();
            },
    };
    // These hooks get the manager as an argument and forward to the Do method of that same object.
    APIServerManager::saveChoice = {
        .chooseDataAuto = [](APIServerManager& manager, const std::string& snapshot,
                             Action firstStep) { manager.DoChooseDataAuto(snapshot, std::move(firstStep)); },
        .multipleDeviceLogin =
            [](APIServerManager& manager, const std::string& snapshot, const std::optional<Json>& replyData, int userId,
               Action localStep, Action serverStep) {
                // Both steps have the type Action, so swapping them would still compile but run
                // the wrong side's step.
                manager.DoMultipleDeviceLogin(snapshot, replyData, userId, std::move(localStep), std::move(serverStep));
            },
        .showPopupSavedProgress = [](APIServerManager& manager,
                                     const std::string& snapshot) { manager.DoShowPopupSavedProgress(snapshot); },
        .checkReloadData = [](APIServerManager& manager) { manager.DoCheckReloadData(); },
    };
    APIServerManager::logOut = [](APIServerManager& manager) { manager.DoLogOut(); };
}
