#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "foundation/singletons/singleton.h"

// Warns, in the popups that give up a level, of what giving up would lose: the golden box, the winning streak's
// bonus, the recipe's ingredient. The first press shows the warning; the next goes through.
class GoldenBoxController : public Singleton<GoldenBoxController> {
    COMPONENT(GoldenBoxController, Singleton<GoldenBoxController>);

    // True when a warning has just been shown, and the caller should wait for the next press.
    bool CheckShowWarning();
    void CheckShowWinStreak();
    void ShowInfor(Ref<Node> item, const std::string& term);
    void HideInfor();

    Ref<Node> objWarning;
    Ref<Button> bubbleGolden, bubbleWinningStreak, bubbleIngredient;
    Ref<Text> txtCoinBonus, txtNumIngredient, txtInfor;
    Ref<Image> iconIngredient;
    Ref<Node> bubbleInfor;
    bool showWarning = false;
    bool isCallShow = false;

protected:
    void OnEnable() override;

private:
    void CheckShowIngredient();

    std::optional<Vec2> lastPositon;
    Tween t1;
};
