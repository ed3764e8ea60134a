#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class InforBoostItem;

// The window that lists what every booster does.
class InfoBoostControll : public UIPopWindows {
    COMPONENT(InfoBoostControll, UIPopWindows);

    // Opens it, and reports from where.
    static void Open(std::string_view location);

    using Base::Init;
    void Init();

    Ref<ScrollView> scrollRect;
    Ref<InforBoostItem> itemTemplate;

protected:
    void Start() override { Init(); }
};
