#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/diagnostics/cheat_tag.h"
#include "foundation/singletons/singleton_persistent.h"

// A value that a developer forces: a number and a text.
struct CheatValue {
    bool active = true;
    float floatValue = 0;
    std::string stringValue;
    FIELDS(active, floatValue, stringValue);
};

// The values that a developer has forced, from the file "cheatdata" of a developer's device. They take effect only
// inside a development editor, which this game has none of, so every reader gets its own default; a loaded table only
// shows the mark "dev". A player's build has none of it.
class CheatManager : public SingletonPersistent<CheatManager> {
    COMPONENT(CheatManager, SingletonPersistent<CheatManager>);

public:
    struct Cheat {
        CHEAT_TAG tag = CHEAT_TAG::CURRENT_REST;
        CheatValue value;
        FIELDS(tag, value);
    };

    static constexpr const char* CHEAT_TEXT = "dev";
    static constexpr const char* CHEAT_FILE_NAME = "cheatdata";
    // There is no development editor here.
    static constexpr bool kInEditor = false;

    static bool IsActive(CHEAT_TAG tag);
    static int GetValue(CHEAT_TAG tag, int fallback);
    static float GetValue(CHEAT_TAG tag, float fallback);
    static std::string GetValue(CHEAT_TAG tag, const std::string& fallback);

    static void Load();
    static std::string GetFolderPath(bool withSeparator);
    static std::string Filepath();
    static std::optional<std::string> ReadCheatFile();

    static void SetValue(CHEAT_TAG tag, bool active);
    static void ActiveAndSetValue(CHEAT_TAG tag, int value);
    static void SetValue(CHEAT_TAG tag, int& fallback, int value);
    static void SetValueAppend(CHEAT_TAG tag, int& fallback, int value);
    static void SetValueAppend(CHEAT_TAG tag, int value, Action onNotActive);
    static void SetValue(CHEAT_TAG tag, int value, Action onNotActive);

    static inline std::map<CHEAT_TAG, CheatValue> data;
    static inline bool activated = false;
    static inline const engine::FreshStart::Keep atLaunch{data, activated};
    // The mark's box: x and y from the bottom left, then the size.
    Rect POS;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Ref<Node> mark_;
};
