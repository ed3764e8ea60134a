#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "shop/starter_packs/table_failure_pack.h"

// The map's button of the active booster failure pack: its time left, a tap that reopens it, and the end of the
// active period when its time is up.
class BtnFailurePack : public Component {
    COMPONENT(BtnFailurePack, Component);

    static Ref<BtnFailurePack> Instance();

    void CheckShowBtn();
    void CountTime();
    void OnClickBtn();
    // Ends the active period: the kind then rests, and its loss count starts again.
    static void EndActivePeriod();

    Ref<Text> txtTime;
    Ref<Button> btn;
    std::string timeCount;
    int timeLimit = 0;
    std::optional<StarterPackFailModel> modelPackFail;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RoutineHandle _countManager;
    static inline Ref<BtnFailurePack> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
