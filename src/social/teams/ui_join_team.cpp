/*
 * Opens the team window from the join button and also from a click outside the prompt.
 */
#include "social/teams/ui_join_team.h"

#include "social/teams/btn_social_controller.h"
#include "ui/map_view/map_hud_view.h"

COMPONENT_FIELDS(UIJoinTeam, btnJoin);

Ref<UIJoinTeam> UIJoinTeam::Instance() {
    return instance_;
}

void UIJoinTeam::Start() {
    Base::Start();
    // Instance() is null until the first Start has run.
    instance_ = this;
    if (btnJoin)
        btnJoin->onClick.Add(this, [this] {
            OnHide();
            OpenTeams();
        });
}

void UIJoinTeam::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    OpenTeams();
}

void UIJoinTeam::OnClosed() {
    OnHide();
}

void UIJoinTeam::OpenTeams() {
    const Ref<MapHudView> hud = MapHudView::Instance();
    // Without the map's HUD or its social button, no window opens.
    if (hud && hud->btnSocialController) hud->btnSocialController->OnClickBtnSocial(true);
}
