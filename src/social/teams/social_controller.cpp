/*
 * Runs the team window: it gathers the pages and tab buttons under its node and shows the pages of
 * one tab at a time. Button taps, OpenTab and OnShow all lead to OnClickBtnSocial, which repaints
 * the buttons, closes the old page and opens the new one. Team events make the pages that hold
 * team data forget it. OnShow settles membership before choosing a page, and both ways of closing
 * end in CloseSteps, which refreshes the quest state outside the window.
 */
#include "social/teams/social_controller.h"

#include "social/friends/friend_controller.h"
#include "social/guild_quest/guild_quest_controller.h"

#include "foundation/events/event_manager.h"
#include "social/guild_quest/guild_quest_button_controller.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/social_btn.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/social_tab_controller.h"
#include "social/teams/tut_social_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/notifications/one_signal_controller.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(SocialController, flyParent, txtTeamName, objJoined, notJoin, imgAvatar, btnChat, btnMyTeam,
                 btnCreateTeam, btnJoinTeam, friendCtrl, btnTextColor_Select, btnTextColor_UnSelect);

namespace {

const char* PositionCode(SOCIAL_TAB tab) {
    switch (tab) {
        case SOCIAL_TAB::CREATE_TEAM:
            return "TH";
        case SOCIAL_TAB::JOIN_TEAM:
            return "TL";
        case SOCIAL_TAB::TOP_TEAM:
            return "TM";
        case SOCIAL_TAB::MY_TEAM:
            return "TO";
        case SOCIAL_TAB::LEADERBOARD:
            return "TN";
        case SOCIAL_TAB::CHAT:
            return "TK";
        case SOCIAL_TAB::GUILD_QUEST:
            return "TS";
        default:
            // Tabs without a code give an empty string, which OnClickBtnSocial still passes to the
            // position tracking.
            return "";
    }
}

bool IsPageTab(SOCIAL_TAB tab) {
    // These two values leave the gem bar as it is, since OnClickBtnSocial hides it just for page
    // tabs.
    return tab != SOCIAL_TAB::SEARCH && tab != SOCIAL_TAB::DEFAULT;
}

// The pages that keep something of the player's team, and so forget it when the team changes.
bool HoldsTeam(SOCIAL_TAB tab) {
    return tab == SOCIAL_TAB::CHAT || tab == SOCIAL_TAB::MY_TEAM || tab == SOCIAL_TAB::GUILD_QUEST;
}

}  // namespace

Ref<SocialController> SocialController::Instance() {
    return instance_;
}

void SocialController::Awake() {
    // A second window destroys its own node and returns before it gathers or hooks up anything, so
    // the first one stays registered.
    if (instance_ && instance_.Get() != this) {
        Destroy(node());
        return;
    }
    instance_ = this;
    Base::Awake();
    listSocialTab = node().GetComponentsInChildren<SocialTabController>(true);
    socialButtons = node().GetComponentsInChildren<SocialBtn>(true);
    for (const Ref<SocialBtn>& button : socialButtons) {
        if (!button->btnComponent) continue;
        const SOCIAL_TAB tab = button->tab;
        const Ref<SocialController> self = this;
        button->btnComponent->onClick.Add(this, [self, tab] {
            // Each tap makes a new record, so what a page writes into one does not carry over to
            // the next tap.
            auto fresh = std::make_shared<TeamData>();
            fresh->random_avatar = 1;
            self->OnClickBtnSocial(tab, fresh);
        });
    }
}

void SocialController::Start() {
    Base::Start();
    EventManager::onTeamDataEvent.Add(this, [this](const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&) {
        for (const Ref<SocialTabController>& page : listSocialTab) {
            if (HoldsTeam(page->tab)) page->ResetData();
        }
        // Asks SocialManager for the team instead of using the event's arguments, and sends no tag
        // when there is none.
        if (const auto team = SocialManager::GetMyTeamData()) {
            OneSignalController::SendTag("TEAM_ID", Strings::ToString(team->id));
        }
    });
    EventManager::onNewMsgRecieveEvent.Add(this, [this](const std::shared_ptr<MessageData>& message) {
        if (!message) return;
        // Just joining and leaving alter the member list, so other chat lines return early and
        // leave the members' page's initTeamData flag set.
        if (message->request_type != MESSAGE_TYPE::MEMBER_JOIN && message->request_type != MESSAGE_TYPE::MEMBER_LEFT) {
            return;
        }
        if (const Ref<SocialTabController> members = FindPage(SOCIAL_TAB::MY_TEAM)) members->ResetInit();
    });
    EventManager::onTeamMorderatorChange.Add(this, [this] {
        if (const Ref<SocialTabController> members = FindPage(SOCIAL_TAB::MY_TEAM)) members->ResetInit();
    });
}

void SocialController::OnDestroy() {
    // A duplicate destroyed in Awake also comes through here, and must not clear the pointer to
    // the window that is still registered.
    if (instance_.Get() == this) instance_ = nullptr;
    Base::OnDestroy();
}

void SocialController::OnDisable() {
    // Hiding the window counts as having read the chat: the newest line from another player is
    // saved as seen.
    SocialHelper::SetLastSeenMsgOfFriend();
    Base::OnDisable();
}

void SocialController::OnShow() {
    Base::OnShow();
    // Has to run before the page is chosen, because haveJoinedTeam decides the default page below.
    ApplyMembership();
    // An explicit argument wins over the defaults: the quest or chat page for a member, the
    // joining page for everyone else.
    if (const SocialTabData* data = FindArgs<SocialTabData>()) {
        OpenTab(*data);
    } else if (haveJoinedTeam) {
        OnClickBtnSocial(GuildQuestManager::NeedOpenTeamQuestTab() ? SOCIAL_TAB::GUILD_QUEST : SOCIAL_TAB::CHAT,
                         nullptr);
    } else {
        OnClickBtnSocial(SOCIAL_TAB::JOIN_TEAM, std::make_shared<TeamData>());
    }
    // Last, over whatever page was chosen: the quest's state and time must be those of the quest now current.
    if (const auto quest = FindPage(SOCIAL_TAB::GUILD_QUEST).As<GuildQuestController>()) {
        quest->UpdateListUi(GuildQuestManager::currentGuildQuest,
                            GuildQuestManager::listEventIdsReward.value_or(std::vector<int>{}));
    }
}

void SocialController::ApplyMembership() {
    const auto team = SocialManager::GetMyTeamData();
    // Holding a team record is not enough; its status must be JOINED. The code after the early
    // return below relies on this to use the team without a null check.
    haveJoinedTeam = team && team->join_status == JOIN_TEAM_STATUS::JOINED;
    for (const Ref<SocialBtn>& button : {btnChat, btnMyTeam}) {
        if (button) button->SetActive(haveJoinedTeam);
    }
    for (const Ref<SocialBtn>& button : {btnCreateTeam, btnJoinTeam}) {
        if (button) button->SetActive(!haveJoinedTeam);
    }
    if (objJoined) objJoined->SetActive(haveJoinedTeam);
    if (notJoin) notJoin->SetActive(!haveJoinedTeam);
    if (!haveJoinedTeam) return;
    if (txtTeamName) txtTeamName->SetText(team->name);
    if (imgAvatar) imgAvatar->sprite = SocialResouces::GetCurrentTeamAvatar();
}

void SocialController::OpenTab(const SocialTabData& data) {
    OnClickBtnSocial(data.tab, data.data);
}

void SocialController::OpenTab(SOCIAL_TAB tab) {
    OnClickBtnSocial(tab, nullptr);
}

void SocialController::OnGiftBoxClaimed() {
    // Cleared before reopening, or OnClickBtnSocial would hold the page back again. currentTab
    // already names that page, because it is updated even while the page is held back.
    hasGiftBox = false;
    OpenTab(currentTab);
}

Ref<SocialTabController> SocialController::FindPage(SOCIAL_TAB tab) const {
    for (const Ref<SocialTabController>& page : listSocialTab) {
        if (page->tab == tab) return page;
    }
    return nullptr;
}

void SocialController::OnClickBtnSocial(SOCIAL_TAB tab, const std::shared_ptr<TeamData>& data) {
    // A one-time signal: the first tab change after it is raised looks up the gift box, and the
    // answer stays in hasGiftBox until the box is claimed.
    if (SocialManager::needShowNotify) {
        SocialManager::needShowNotify = false;
        hasGiftBox = SocialManager::HasGiftBoxJoinTeam(SocialManager::GetMyTeamData());
    }
    for (const Ref<SocialBtn>& button : socialButtons) {
        if (button->tab == tab) {
            button->OnSelect(btnTextColor_Select);
        } else {
            button->OnDis(btnTextColor_UnSelect);
        }
    }
    // The joining gift's box holds the team's own pages back until it is claimed.
    const bool heldBack = hasGiftBox && (tab == SOCIAL_TAB::CHAT || tab == SOCIAL_TAB::GUILD_QUEST);
    // While held back, no page is closed, shown or opened, so the earlier one stays in view
    // although the button and currentTab have moved on.
    if (!heldBack) {
        // Two passes, so the old page is closed and hidden before the new one's OnOpenTab runs,
        // whatever their order in the list. Reopening the current tab calls OnOpenTab again
        // without OnCloseTab.
        for (const Ref<SocialTabController>& page : listSocialTab) {
            const bool shown = page->tab == tab;
            if (!shown && page->IsActiveSelf()) page->OnCloseTab();
            page->SetActive(shown);
        }
        for (const Ref<SocialTabController>& page : listSocialTab) {
            if (page->tab == tab) page->OnOpenTab(data);
        }
    }
    if (tab == SOCIAL_TAB::CREATE_TEAM) {
        ShowTopBarGem();
    } else if (IsPageTab(tab)) {
        HideTopBarGem();
    }
    if (tab == SOCIAL_TAB::JOIN_TEAM) GameAnalyticManager::TrackEvent("TeamJoinTab");
    if (const Ref<TutSocialController> tips = TutSocialController::Instance()) {
        if (tab == SOCIAL_TAB::TOP_TEAM) tips->ShowTutTopTeam();
        if (tab == SOCIAL_TAB::MY_TEAM) tips->ShowTutMyTeam();
        // The chat tip waits while the gift box keeps the chat page from opening.
        if (tab == SOCIAL_TAB::CHAT && !hasGiftBox) tips->ShowTutChat();
    }
    currentTab = tab;
    GameAnalyticManager::TrackPosition(PositionCode(tab));
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

void SocialController::ShowTopBarGem() {
    if (showedTopBarGem) return;
    const Ref<UITopbarManager> topBar = UITopbarManager::Instance();
    if (!topBar) return;
    topBar->ShowTopBarGem();
    // Set only once a top bar was found, so a call made without one can be repeated later.
    // HideTopBarGem uses the flag to restore the bar just when this window changed it.
    showedTopBarGem = true;
}

void SocialController::HideTopBarGem() {
    if (!showedTopBarGem) return;
    showedTopBarGem = false;
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) topBar->UpdateTopBarState();
}

// The boards are asked again for the team the player now has, or none, and the map's quest buttons show it.
void SocialController::CloseSteps() {
    // The stored boards are dropped before the new request goes out.
    GuildQuestManager::ResetDictLeaderBoardData();
    if (const auto quest = FindPage(SOCIAL_TAB::GUILD_QUEST).As<GuildQuestController>()) quest->HideRewardBubble();
    GuildQuestManager::ForceGetCurrentGuildQuestLeaderBoard();
    if (const Ref<GuildQuestButtonController> quest = GuildQuestButtonController::Instance()) quest->UpdateButton();
    HideTopBarGem();
}

void SocialController::OnClickBtnClose() {
    Base::OnClickBtnClose();
    CloseSteps();
}

void SocialController::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    CloseSteps();
}

void SocialController::HideBack() {
    // Goes through the close button's path so that CloseSteps runs as well.
    OnClickBtnClose();
}
