#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "social/teams/social_tab.h"
#include "social/teams/social_tab_data.h"
#include "ui/popups/ui_pop_windows.h"

class FriendController;
class SocialBtn;
class SocialTabController;

// The team window, which hosts every team page. It is pooled: closing hides it, and each showing chooses the page
// again from its argument and the player's membership.
class SocialController : public UIPopWindows {
    COMPONENT(SocialController, UIPopWindows);

    static constexpr float LOAD_INDICATOR_TIME = 5;
    static constexpr float LOAD_LIST_INDICATOR_TIME = 3;

    static Ref<SocialController> Instance();

    void OpenTab(const SocialTabData& data);
    void OpenTab(SOCIAL_TAB tab);
    // Closes the window as its close button does; for a page that hands the player to another window.
    void HideBack();
    void OnClickBtnSocial(SOCIAL_TAB tab, const std::shared_ptr<TeamData>& data);
    // The joining gift's box was claimed: show the page it held back.
    void OnGiftBoxClaimed();
    // The first page of this tab in the window, if it has one.
    Ref<SocialTabController> FindPage(SOCIAL_TAB tab) const;

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    bool PoolUI() const override { return true; }

    Ref<Node> flyParent;
    Ref<Text> txtTeamName;
    Ref<Node> objJoined;
    Ref<Node> notJoin;
    Ref<Image> imgAvatar;
    Ref<SocialBtn> btnChat;
    Ref<SocialBtn> btnMyTeam;
    Ref<SocialBtn> btnCreateTeam;
    Ref<SocialBtn> btnJoinTeam;
    // The friends page, which no tab shows.
    Ref<FriendController> friendCtrl;
    Color btnTextColor_Select = Color::White();
    Color btnTextColor_UnSelect = Color::White();

    std::vector<Ref<SocialTabController>> listSocialTab;
    std::vector<Ref<SocialBtn>> socialButtons;
    bool haveJoinedTeam = false;
    bool hasGiftBox = false;
    SOCIAL_TAB currentTab = SOCIAL_TAB::CHAT;
    bool showedTopBarGem = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowTopBarGem();
    void HideTopBarGem();
    void ApplyMembership();
    void CloseSteps();

    static inline Ref<SocialController> instance_;
    static inline const engine::FreshStart::Keep atLaunch{instance_};
};
