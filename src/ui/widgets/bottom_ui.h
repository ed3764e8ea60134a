#pragma once

#include "engine/engine.h"

// The map's row of menu buttons, with the arrow that folds it away.
class BottomUI : public Component {
    COMPONENT(BottomUI, Component);

    void CheckShowAll();
    void ShowAllBtn();
    void HideBtn();
    void ClickBtnArrow();
    // While the menu is folded, the arrow wears the red dot of the buttons that it hides.
    void CheckShowNoteBtnArrow();
    // Makes the menu smaller on very wide screens.
    void ScalePanelBnt();

    std::vector<Ref<Node>> lstAllButton;
    // The buttons that fold away, and their red dots.
    std::vector<Ref<Node>> lstButton;
    std::vector<Ref<Node>> lstObjNote;
    std::vector<Ref<Node>> lstButtonActive;
    Ref<Button> btnArrow;
    Ref<Node> iconBtnArrow;
    Ref<Node> noteBtnArrow;
    bool isShow = true;
    bool isClickHide = false;
    Ref<Node> rectRoot;
    Ref<Node> rectMenu;

protected:
    void Start() override;

private:
    void SetUnfolded(bool unfolded);
};
