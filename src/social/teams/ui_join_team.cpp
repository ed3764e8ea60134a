#include "social/teams/ui_join_team.h"

#include "app/map/world_map_ui_controller.h"
#include "social/teams/btn_social_controller.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIJoinTeam, btnJoin);

Ref<UIJoinTeam> UIJoinTeam::Instance() {
    return instance_;
}

void UIJoinTeam::Start() {
    Base::Start();
    instance_ = this;
    WireButton(btnJoin, this, [this] {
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
    const Ref<WorldMapUIController> hud = WorldMapUIController::Instance();
    if (hud && hud->btnSocialController) hud->btnSocialController->OnClickBtnSocial(true);
}
