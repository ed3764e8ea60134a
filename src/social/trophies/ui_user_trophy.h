/*
 * Declares the trophy window and the items of its two lists. The items hold only an index or id
 * and take the shared models and counts from the window through Instance(), so they can be reused
 * for other entries as the lists scroll.
 */
#pragma once

#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

class UIUserTrophy;
struct ModelTrophy;
struct APIResultBase;

// One cup: held with its count, or its shadow with a hint of how to win it.
class TrophyItem : public Component {
    COMPONENT(TrophyItem, Component);

public:
    void InitUI(int index);
    void SetUIData();
    void OnPointerDown();

    Ref<Image> imgBg, imgCup;
    Ref<Node> iconInfor;
    Ref<Text> txtNumCup;
    Ref<Button> btnCup;
    // Position in the window's modelTrophy, set by InitUI and valid only for that list.
    int indexCup = 0;
    // The model's id, which keys both the held count and the info text.
    int idCup = 0;

protected:
    void Awake() override;
};

// A row of three cups.
class ListItemTrophy : public Component {
    COMPONENT(ListItemTrophy, Component);

public:
    // Cells from left to right; the window fills no more than num_trophy_per_row of them.
    std::vector<Ref<TrophyItem>> _listTrophy;
};

// A restaurant's tab.
class TrophyRestItem : public Component {
    COMPONENT(TrophyRestItem, Component);

public:
    void InitData(int restId, bool selected);
    void SetUI(bool selected);
    void OnClickButtonRest();

    Ref<Image> iconRest;
    Ref<Node> imgBg;
    Ref<Text> txtRestName;
    Ref<Button> btnTab;
    int resID = 0;

protected:
    void Awake() override;
};

// The player's card and the trophies won in each restaurant.
class UIUserTrophy : public UIPopWindows {
    COMPONENT(UIUserTrophy, UIPopWindows);

public:
    static constexpr int num_trophy_per_row = 3;
    // Null until a window has been enabled, so callers test it.
    static Ref<UIUserTrophy> Instance() { return instance; }

    void OnSelect(const TrophyRestItem& tab);
    void InitScrollTrophy(int restId);
    void ShowPopupInfor(const std::string& key, Vec2 worldPosition);
    void HidePopupInfor();
    void LoadPlayerData();
    void OnClickButtonChange();
    void OnClickButtonShare();
    void OnClickBtnInvite();
    void OnClickBtnRestPrevious();
    void OnClickBtnRestNext();

    Ref<Image> imgAvatar, imgTeamAvatar;
    Ref<Text> txtPlayerName, txtUserId, txtTeamName;
    Ref<Button> btnChange, btnShare, btnRestPrevious, btnRestNext, btnInvite;
    Ref<RecycledList> scrollRest, scrollTrophy;
    Ref<Node> popupInfor;
    Ref<Text> txtInfor;
    int NumRest = 0;
    int NumTrophy = 0;
    // Held counts of the chosen restaurant alone, replaced whole at each tab press.
    Json dataTrophy = Json::MakeObject();
    // The cups themselves, the same for every restaurant; copied from the config table at each
    // enabling.
    std::vector<ModelTrophy> modelTrophy;
    // The restaurant whose tab is lit, kept here because tabs are recycled.
    int currentResId = 1;

protected:
    void OnEnable() override;

private:
    void BuildTab(int index);
    void BuildRow(int row);
    void OnAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);

    static inline Ref<UIUserTrophy> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
    // True once the buttons have their handlers, which outlast a disabling.
    bool wired_ = false;
};
