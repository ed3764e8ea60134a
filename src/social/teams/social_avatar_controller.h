/*
 * Declares the badge picker popup, its rows and its cells. The popup owns the sorted badge list
 * and the chosen id, while a cell keeps a copy of its badge and a handle to the popup, through
 * which a tap reports back.
 */
#pragma once

#include "social/teams/table_social_avatar.h"
#include "ui/popups/ui_pop_windows.h"

struct TeamData;
class SocialAvatarController;

// One badge of the picker.
class SocialAvatarItem : public Component {
    COMPONENT(SocialAvatarItem, Component);

    void Init(const SocialAvatarData& data, Ref<SocialAvatarController> picker);
    void OnSelect();
    void OnDeSelect();

    Ref<Button> btnChoose;
    Ref<Image> imgIcon;
    Ref<Node> imgMark;
    SocialAvatarData avatarData;
    Ref<SocialAvatarController> controller;

protected:
    void Awake() override;
};

// A row of the picker.
class SocialAvatarRow : public Component {
    COMPONENT(SocialAvatarRow, Component);

    std::vector<Ref<SocialAvatarItem>> items;
};

// The badge picker of team creation and editing. It edits the record it was opened with.
class SocialAvatarController : public UIPopWindows {
    COMPONENT(SocialAvatarController, UIPopWindows);

    void InitData(bool createTeamTab);
    void Select(Ref<SocialAvatarItem> item);
    void OnClickConfirm();
    void OnClickBtnClose() override;

    Ref<RecycledList> scrollAvatars;
    Ref<Button> btnConfirm;
    // Values below 1 are treated as 1 when rows are counted and built, which avoids a division by
    // zero.
    int itemCountPerRow = 4;

    std::shared_ptr<TeamData> teamData;
    bool createTeamTab = false;
    int itemTotalCount = 0;
    std::vector<SocialAvatarData> listSocialAvatar;
    // Stays -1 when the badge table is empty, and confirming then leaves the record's avatar id
    // alone.
    int currentAvatarID = -1;
    Ref<SocialAvatarItem> currentAvatarItem;

protected:
    void Awake() override;

private:
    void BuildRow(int row);
    void ReturnToOpener();
};
