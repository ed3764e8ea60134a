#pragma once

#include "engine/engine.h"

// Gems that fly one after another along a path into the piggy bank, for windows that show what a win added.
class GemPackEffect : public Component {
    COMPONENT(GemPackEffect, Component);

    void OnPlay(Action callBack);
    void CallFlyItem();
    void ShowFullMsg();

    std::vector<Ref<Node>> listIcons;
    int count_gem = 0;
    std::vector<Ref<Node>> pathObject;
    std::vector<Vec2> pathValue;
    Ref<Node> gemAddAmountBar;
    Ref<Text> txtGemAddAmount;
    Ref<Node> gemPackBar;
    Ref<Text> txtGemPackAmount;
    Ref<Node> txtPiggyBankFull;
    Ref<Node> effectRoot;

protected:
    void OnEnable() override;

private:
    Action _callBack;
    RoutineHandle launcher;
};
