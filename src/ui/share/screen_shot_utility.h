#pragma once

#include "engine/engine.h"

ENUM(ShotType, Simple = 0, Extension = 1);

// Turns a rectangle of the interface into a picture: what the screen shows there (Simple), or the rectangle drawn alone
// on a transparent ground (Extension). Each capture is an object of its own that ends with it.
class ScreenShotUtility : public Component {
    COMPONENT(ScreenShotUtility, Component);

public:
    using Done = Callback<const Picture&>;
    static constexpr const char* LAYER_NAME = "UIManager";

    static void GetScreenShot(Ref<Node> rect, Done callback);
    static void GetScreenShotEx(Ref<Node> rect, Done callback);

    // The part of a screen picture that lies under a rectangle in screen pixels, y up.
    static Picture Crop(const Picture& screen, Rect pixels);

protected:
    void Start() override;

private:
    static void Begin(Ref<Node> rect, Done callback, ShotType type);
    Routine Take();

    Done m_Callback;
    Ref<Node> m_Rect;
    ShotType m_Type = ShotType::Simple;
};
