#pragma once

#include "engine/engine.h"
#include "ui/i18n/i18n_params.h"

ENUM(TipDirection, Up = 0, Down = 1, Left = 2, Right = 3);

// What a tip may differ in.
struct TipOptions {
    Action onEnd;
    I18nParams textParams;
    // -1 keeps the template's.
    float textWidth = -1;
    float textHeight = -1;
    float marginPosX = 0;
    float marginPosY = 0;
    bool disableBestFit = true;
    float timeFly = 1;
    // In hex; empty keeps the template's.
    std::string outlineColor;
    bool destroyOtherBeforeCreateNew = false;
};

// A line of text that appears at a node, drifts a little and goes.
//     TipText::Create(btnCopy->node(), TipDirection::Up, "UISetting/copy_text", {.marginPosY = 60});
class TipText : public Component {
    COMPONENT(TipText, Component);

    // Without a node it shows in the middle of the screen.
    static void Create(Ref<Node> worldPoint, TipDirection direction, const std::string& msg,
                       const TipOptions& options = {});

    float deltaPos = 40;
    Ref<Text> txtMsg;
    Ref<Canvas> canvasRenderer;

private:
    void ShowText(const std::string& msg, const TipOptions& options);
    void Drift(TipDirection direction, const TipOptions& options);
};
