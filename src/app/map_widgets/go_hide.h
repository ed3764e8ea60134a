#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace MapSupporter {

ENUM(GoHideNavigation, None = 0, Right = 1, Left = 2, Up = 3, Down = 4);

// Slides an element of the map off the screen and back, alone or with all those of a tag.
class GoHide : public Component {
    COMPONENT(GoHide, Component);

    using Navigation = GoHideNavigation;
    static constexpr Ease LEAN_TYPE = Ease::Spring;

    // The delay comes before showing, or between hiding and `on_done`.
    static void GoAll(const std::string& tag, bool is_hide, float delay = 0, const Action& on_done = {});
    void Go(bool is_hide);
    bool IsHiding() const { return isHiding; }
    Vec2 OriginalPos() const { return originalPos; }

    // In world units.
    float hideDistance = 2;
    float hideTime = 0.2f;
    Navigation defaultNavigation = Navigation::None;
    std::string theTags;

protected:
    void OnEnable() override { list.push_back(this); }
    void OnDisable() override { RemoveFirst(list, this); }

private:
    static inline std::vector<GoHide*> list;
    static inline const engine::FreshStart::Keep atLaunch{list};

    bool isHiding = false;
    Vec2 originalPos;
    Tween lean;
};

}  // namespace MapSupporter
