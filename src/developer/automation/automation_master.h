#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace TestAutomation {

// Plays the start of the game by itself: scripts registered by key find nodes by name, wait until they can be pressed,
// press them and go on. Only a developer build has it.
class AutomationMaster : public Component {
    COMPONENT(AutomationMaster, Component);

public:
    using Script = std::function<Routine()>;

    // The harness of the scene, made when none is there.
    static Ref<AutomationMaster> Instance();

    void Initialize() {}
    void Register(const std::string& key, Script func);
    bool IsRegistered(const std::string& key) const { return _tests.contains(key); }
    // Runs the registered script and ends when it ends; an unknown key ends at once.
    Routine LaunchTest(std::string key);

    // Ends as soon as the condition holds, or after `timeout` seconds of checks, and the script goes on either way.
    static Routine WaitFor(std::function<bool()> condition, float intervalSecond, float timeout);
    static Routine WaitUsable(std::string name);
    static void ClickButton(Ref<Node> gameObject);
    static bool IsActiveVisibleAndInteractable(Ref<Node> gameObject);
    static Ref<Node> FindByName(std::string_view name);
    static Ref<Node> FindByName(std::string_view name, Ref<Node> parent);
    // The scripts' progress lines. The log does not print them; the newest are kept here for whoever looks.
    static void Note(std::string_view line);
    static inline std::deque<std::string> notes;
    static constexpr std::size_t kKeptNotes = 200;

    std::map<std::string, Script> _tests;

private:
    static inline Ref<AutomationMaster> _instance;
    static inline const engine::FreshStart::Keep atLaunch{notes, _instance};
};

// Each registers its script when it wakes.
class TutorialTests : public Component {
    COMPONENT(TutorialTests, Component);

public:
    static Routine Run();

protected:
    void Awake() override;
};

class Tutorial2Tests : public Component {
    COMPONENT(Tutorial2Tests, Component);

public:
    static Routine Run();

protected:
    void Awake() override;
};

class Tutorial3Tests : public Component {
    COMPONENT(Tutorial3Tests, Component);

public:
    static Routine Run();

protected:
    void Awake() override;
};

class SceneMapTutorialTests : public Component {
    COMPONENT(SceneMapTutorialTests, Component);

public:
    static Routine Run();

protected:
    void Awake() override;
};

// A level played by serving what the customers order, until the win window shows.
class GameplayTests : public Component {
    COMPONENT(GameplayTests, Component);

public:
    Routine Run();
    // The sprite that a waiting customer's order bubble shows, or none.
    std::optional<std::string> FindRequest() const;

    Ref<Node> _gameplayObj, _restaurantObj, _interactionItemsObj, _timers, _mainCookingObj, _mainFood, _drinkInTimers,
        _drinkInInteraction, _drinkMachineInInteraction, _baseInInteraction;
    std::optional<std::string> _requestOrder;

protected:
    void Awake() override;

private:
    bool FindLevelObjects();
    Routine DoOrderMainOrder1_1();
    Routine DoOrderDrinkOrder1();
};

// One full pass, in order, each script to its end.
class TestAutomationInitializer : public Component {
    COMPONENT(TestAutomationInitializer, Component);

public:
    Routine Pass();
    bool autoStart = false;

protected:
    void Start() override;
};

}  // namespace TestAutomation
