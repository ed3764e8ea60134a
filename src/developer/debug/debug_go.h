#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "level/play/mode_gameplay.h"

// The restaurants by name, each carrying its id, which is the value + 1.
ENUM(RestCode, French1 = 0, Burger2 = 1, Cake3 = 2, Deli4 = 3, Sushi5 = 4, Sea6 = 5, Mexican7 = 6, IceCream8 = 7,
     Pizza9 = 8, Donut10 = 9, Indian11 = 10, Canada12 = 11, VietNam13 = 12, Peru14 = 13, Turkey15 = 14, Jungle16 = 15,
     Iceland17 = 16, UK18 = 17, Egypt19 = 18, Hospital20 = 19, Russian21 = 20, Japan22 = 21, Pirates23 = 22,
     Flying24 = 23, Jamaica25 = 24, Prison26 = 25, Brazil27 = 26, Spanish28 = 27, Champion29 = 28, Candy30 = 29,
     China31 = 30, Germany32 = 31, Persian33 = 32, Rest99 = 98, Rest1000 = 999, Rest1001 = 1000, Rest1002 = 1001);

// Runs one level without the map, in a scene of its own. While it exists, levels are in their debug mode. Only a
// developer build has it.
class DebugGo : public SingletonPersistent<DebugGo> {
    COMPONENT(DebugGo, SingletonPersistent<DebugGo>);

public:
    using RestCode = ::RestCode;

    int RestCheat() const { return static_cast<int>(restCheat) + 1; }
    void LoadRest();
    void FindLevelMode() const;

    Ref<Node> tmpCanvas;
    RestCode restCheat = RestCode::Donut10;
    int levelCheat = 10;
    int classCheat = 2;
    std::string tutorialLang;
    bool notClearAll = false;
    bool logGameModes = false;
    bool logLoadSprite = false;
    bool logPauseMotions = false;
    Gameplay::MODE_GAMEPLAY findModeGameplay = Gameplay::MODE_GAMEPLAY::MODE_GAMEPLAY_COUNT;
    bool endlessMode = false;
    bool notAutoLoadRest = false;

#if VELMORA_DEVELOPER_TOOLS
protected:
    void Start() override;
#endif
};

// Notes for developers, kept in a scene. Nothing reads them.
class JustNote : public Component {
    COMPONENT(JustNote, Component);

public:
    std::vector<std::string> singleNotes;
    std::vector<std::string> notes;
};
