#pragma once

#include "engine/engine.h"

class EventPopupMapButton;
struct APIResultBase;
struct EventPopupData;

// The world map's fold-out menu. It also puts the buttons of the server's event popups into the HUD's columns.
class MenuMap : public Component {
    COMPONENT(MenuMap, Component);

    void OnClickButtonMenu();
    void OnClickButtonSetting();
    void OnClickBtnEmail(Action nextAction = {});
    void OnClickBtnProfile();
    void OnClickComingSoon();
    void OnClickBtnHelp();
    void UpdateRedDotHelpMsg();

    void InitListEventPopupButtons();
    void OnBoughtEvent(int eventId);
    void OnBoughtInAppEvent();

    void LoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void LogOutEvent();

    Ref<Button> btnMenu, btnSetting, btnEmail, btnProfile, btnComingSoon, btnHelp;
    Ref<Image> imgBgMenu;
    Ref<Node> rectRootButton;
    Ref<Node> redDotMsg, redDotMsgAI;
    // Where `rectRootButton` stands with the menu open, and closed.
    float eventBtnPosYTop = -360;
    float eventBtnPosY = -55;
    bool isShowButton = false;

protected:
    void Awake() override;

private:
    struct PlacedButton {
        Ref<EventPopupMapButton> button;
        std::shared_ptr<EventPopupData> popup;
    };

    void HideEntries();
    void HideColumn();
    void PlaceEventButton(const std::shared_ptr<EventPopupData>& popup, const Node& original);

    Tween fold;
    // An id stays for good, so that its button is loaded only once.
    std::vector<int> listLoadingButtons;
    std::map<int, PlacedButton> dictEventMapButtons;
};
