#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"
#include "events/lollipop/table_lollipop.h"
#include "foundation/singletons/singleton.h"

// The generator's button on the map: the stock, its countdown or "Collect", and a red dot while lollipops wait.
class LollipopManager : public Singleton<LollipopManager> {
    COMPONENT(LollipopManager, Singleton<LollipopManager>);

    void OnClickButtonLollipop();
    void OnUpdateData();
    void UpdateRedDot();
    int GetCanClaimQty() const;

    Ref<Button> btnLollipop;
    Ref<Text> txtNumLolliPop, txtStorageQty, txtTime;
    Ref<Node> redDot;
    const LollipopConfigure* _lollipopConfigure = nullptr;
    DateTime timeCountDown;
    int totalTime = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
    void RefreshNumbers();

    RoutineHandle timer;
};
