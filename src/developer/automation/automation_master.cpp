/*
 * Plays the game's opening tutorials and levels without a player. Components put coroutine scripts
 * into the harness's map when they wake, and one pass launches them by key, awaiting each before
 * the next. The tutorial scripts share a rhythm: poll for a node by name until it is usable, press
 * it, write a note, pause. A failed lookup travels on as a null node, which the lookup helpers and
 * ClickButton accept, so a script carries on after a wait that timed out. The level script first
 * caches scene nodes in members, then reads and serves orders in a loop until the win window
 * shows.
 */
#include "developer/automation/automation_master.h"

#include "foundation/scenes/scene_name.h"

namespace TestAutomation {

COMPONENT_FIELDS(AutomationMaster);
COMPONENT_FIELDS(TutorialTests);
COMPONENT_FIELDS(Tutorial2Tests);
COMPONENT_FIELDS(Tutorial3Tests);
COMPONENT_FIELDS(SceneMapTutorialTests);
COMPONENT_FIELDS(GameplayTests);
COMPONENT_FIELDS(TestAutomationInitializer, autoStart);

namespace {

// Seconds between checks, and seconds of waiting before WaitFor gives up. With 1 and 30, a
// condition that never holds is checked 30 times, at 0, 1 and so on up to 29, and the wait ends
// after the thirtieth pause.
constexpr float kInterval = 1;
constexpr float kTimeout = 30;

// Searches depth first, a parent before its children, so the first match in tree order wins. An
// inactive node cuts off its whole branch.
Ref<Node> FindActive(const Ref<Node>& node, std::string_view name) {
    if (!node->IsActiveInTree()) return nullptr;
    if (node->Name() == name) return node;
    for (const Ref<Node>& child : node->Children()) {
        if (Ref<Node> found = FindActive(child, name)) return found;
    }
    return nullptr;
}

// Gives null for a null node or an index past the end, so calls can be nested into a path without
// a check at each level. The index must be zero or more.
Ref<Node> ChildAt(const Ref<Node>& node, int index) {
    return node && index < node->ChildCount() ? node->Child(index) : nullptr;
}

Ref<Node> Named(const Ref<Node>& parent, std::string_view name) {
    return AutomationMaster::FindByName(name, parent);
}

}  // namespace

// --- The harness ---

Ref<AutomationMaster> AutomationMaster::Instance() {
    // A harness already placed in a scene is preferred to a new one, and the result is kept so
    // that later calls skip the search.
    if (!_instance) _instance = Scenes::FindComponent<AutomationMaster>();
    if (!_instance) _instance = Node::Create("AutomationMaster")->AddComponent<AutomationMaster>();
    return _instance;
}

void AutomationMaster::Register(const std::string& key, Script func) {
    // Registering a key again replaces its script.
    _tests[key] = std::move(func);
}

// The key is taken by value because a coroutine can outlive the caller's string.
Routine AutomationMaster::LaunchTest(std::string key) {
    const auto found = _tests.find(key);
    if (found == _tests.end()) co_return;
    co_await StartRoutine(found->second());
}

void AutomationMaster::Note(std::string_view line) {
    notes.emplace_back(line);
    while (notes.size() > kKeptNotes) notes.pop_front();
}

Routine AutomationMaster::WaitFor(std::function<bool()> condition, float intervalSecond, float timeout) {
    // Calling an empty std::function would throw, so it ends the wait here with a note.
    if (!condition) {
        Note("WaitFor condition == null");
        co_return;
    }
    float waited = 0;
    while (!condition()) {
        co_await WaitSeconds(intervalSecond);
        // Adds the requested interval, not measured time, so slow frames stretch the real wait
        // beyond the timeout.
        waited += intervalSecond;
        if (waited >= timeout) {
            Note("WaitFor timeout");
            co_return;
        }
    }
}

Routine AutomationMaster::WaitUsable(std::string name) {
    // The name is captured by value, as the condition is called again after each pause. Each check
    // searches the scene anew, so a node that appears late or replaces another is still found.
    co_await WaitFor([name] { return IsActiveVisibleAndInteractable(FindByName(name)); }, kInterval, kTimeout);
}

void AutomationMaster::ClickButton(Ref<Node> gameObject) {
    if (!gameObject) return;
    // Raises the button's event directly, with no test of whether it can be pressed; scripts wait
    // with WaitUsable for that.
    if (const Ref<Button> button = gameObject->GetComponent<Button>()) return button->onClick.Raise();
    for (const Shared<Component>& component : gameObject->Components()) {
        // Without a Button, the first component that handles presses gets a pointer-down at the
        // node's position, and no pointer-up follows.
        if (auto* handler = dynamic_cast<PressHandler*>(component.Get())) {
            return handler->OnPointerDown(Pointer{.position = gameObject->Position()});
        }
    }
}

bool AutomationMaster::IsActiveVisibleAndInteractable(Ref<Node> gameObject) {
    if (!gameObject || !gameObject->IsActiveSelf() || !gameObject->IsActiveInTree()) return false;
    // A single control that is not interactable makes the node unusable. A node with no control at
    // all passes on being active alone, which lets plain containers such as "@Gameplay" be waited
    // for.
    for (const Shared<Component>& component : gameObject->Components()) {
        if (const auto* control = dynamic_cast<const Control*>(component.Get());
            control && !control->IsInteractable()) {
            return false;
        }
    }
    return true;
}

// Searches the active nodes of all scene roots, so a hidden node counts as absent.
Ref<Node> AutomationMaster::FindByName(std::string_view name) {
    for (const Shared<Node>& root : Scenes::Roots()) {
        if (Ref<Node> found = FindActive(root, name)) return found;
    }
    return nullptr;
}

// Looks at direct children alone and, unlike the search of the whole scene, also returns inactive
// ones.
Ref<Node> AutomationMaster::FindByName(std::string_view name, Ref<Node> parent) {
    if (!parent) return nullptr;
    for (const Ref<Node>& child : parent->Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// --- The tutorials ---

namespace {

// Waits until the node is usable and presses it, with the note and the pause of the row.
Routine PressWhenUsable(Ref<Node>& node, const std::string& name, const char* note, float pause) {
    co_await AutomationMaster::WaitUsable(name);
    // The caller's node is reused between presses. It is looked up again only while null, for
    // example when the wait before the first press had timed out.
    if (!node) node = AutomationMaster::FindByName(name);
    AutomationMaster::ClickButton(node);
    AutomationMaster::Note(note);
    if (pause > 0) co_await WaitSeconds(pause);
}

Routine WaitWithNotes(const std::string& name, const char* waiting, const char* finished, float pause) {
    AutomationMaster::Note(waiting);
    co_await AutomationMaster::WaitUsable(name);
    // Written when the wait is over, whether the node became usable or the time ran out.
    AutomationMaster::Note(finished);
    if (pause > 0) co_await WaitSeconds(pause);
}

Routine WaitBubble() {
    co_await WaitWithNotes("bubble", "Wait bubble show", "Finish Wait bubble show", 2);
}

Routine WaitCircle(float pause) {
    AutomationMaster::Note("Wait circle_select_1");
    co_await AutomationMaster::WaitUsable("circle_select_1");
    AutomationMaster::Note("Finish Wait circle_select_1");
    if (pause > 0) co_await WaitSeconds(pause);
}

}  // namespace

void TutorialTests::Awake() {
    // Run is static, so the registered script does not depend on this component staying alive.
    AutomationMaster::Instance()->Register("PlayTutorial", &TutorialTests::Run);
}

// Presses the bubble three times, then the circle seven times: once by hand to fetch the node,
// then six times from the table.
Routine TutorialTests::Run() {
    co_await WaitBubble();
    Ref<Node> bubble = AutomationMaster::FindByName("bubble");
    AutomationMaster::ClickButton(bubble);
    AutomationMaster::Note("1st click bubble");
    co_await WaitSeconds(2);
    co_await PressWhenUsable(bubble, "bubble", "2nd click bubble", 2);
    co_await PressWhenUsable(bubble, "bubble", "3rd click bubble", 0);
    co_await WaitCircle(2);
    Ref<Node> circle = AutomationMaster::FindByName("circle_select_1");
    AutomationMaster::ClickButton(circle);
    AutomationMaster::Note("1st click circle_select_1");
    co_await WaitSeconds(2);
    // Each row holds the note and the seconds to pause after the press; the fifth press gets three
    // seconds instead of two.
    const std::array<std::pair<const char*, float>, 6> presses = {{{"2nd click circle_select_1", 2},
                                                                   {"3rd click circle_select_1", 2},
                                                                   {"4th click circle_select_1", 2},
                                                                   {"5th click circle_select_1", 3},
                                                                   {"6th click circle_select_1", 2},
                                                                   {"7th click circle_select_1", 2}}};
    for (const auto& [note, pause] : presses) co_await PressWhenUsable(circle, "circle_select_1", note, pause);
    AutomationMaster::Note("Finish");
}

void Tutorial2Tests::Awake() {
    AutomationMaster::Instance()->Register("PlayTutorial2", &Tutorial2Tests::Run);
}

// Presses the bubble once and the circle four times, waiting for the circle before every press
// because it may be hidden between steps.
Routine Tutorial2Tests::Run() {
    co_await WaitBubble();
    AutomationMaster::ClickButton(AutomationMaster::FindByName("bubble"));
    AutomationMaster::Note("1st click bubble");
    co_await WaitCircle(2);
    Ref<Node> circle = AutomationMaster::FindByName("circle_select_1");
    AutomationMaster::ClickButton(circle);
    AutomationMaster::Note("1st click circle_select_1");
    co_await WaitSeconds(2);
    for (const char* note : {"2nd click circle_select_1", "3rd click circle_select_1"}) {
        co_await WaitCircle(2);
        AutomationMaster::ClickButton(circle);
        AutomationMaster::Note(note);
        co_await WaitSeconds(2);
    }
    // The last press stands outside the loop as no pause follows it; the script ends at once.
    co_await WaitCircle(2);
    AutomationMaster::ClickButton(circle);
    AutomationMaster::Note("4rd click circle_select_1");
    AutomationMaster::Note("Finish");
}

void Tutorial3Tests::Awake() {
    AutomationMaster::Instance()->Register("PlayTutorial3", &Tutorial3Tests::Run);
}

Routine Tutorial3Tests::Run() {
    co_await WaitWithNotes("UIGameReward(Clone)", "Wait UIGameReward(Clone) show",
                           "Finish Wait UIGameReward(Clone) show", 2);
    const Ref<Node> reward = AutomationMaster::FindByName("UIGameReward(Clone)");
    // The button is reached by direct children, reward to "Content" to "btnClaim". If a link is
    // missing, null reaches ClickButton and nothing is pressed.
    AutomationMaster::ClickButton(Named(Named(reward, "Content"), "btnClaim"));
    co_await WaitSeconds(2);
    co_await WaitBubble();
    AutomationMaster::ClickButton(AutomationMaster::FindByName("bubble"));
    AutomationMaster::Note("1st click bubble");
    co_await WaitCircle(2);
    AutomationMaster::ClickButton(AutomationMaster::FindByName("circle_select_1"));
    AutomationMaster::Note("1st click circle_select_1");
    co_await WaitSeconds(2);
    // The goal window serves as the sign that the button can be pressed; the button itself is then
    // searched for in the whole scene.
    co_await AutomationMaster::WaitUsable("UILevelGoal(Clone)");
    co_await WaitSeconds(2);
    AutomationMaster::ClickButton(AutomationMaster::FindByName("btnPlay"));
    AutomationMaster::Note("Finish");
}

void SceneMapTutorialTests::Awake() {
    AutomationMaster::Instance()->Register("SceneMapTutorial", &SceneMapTutorialTests::Run);
}

Routine SceneMapTutorialTests::Run() {
    AutomationMaster::Note("Wait SceneMap");
    // The scene is checked before the circle, since the search covers all loaded roots and could
    // otherwise find a node of the same name in the scene being left.
    co_await AutomationMaster::WaitFor([] { return Scenes::ActiveName() == SceneName::SCENE_MAP; }, kInterval,
                                       kTimeout);
    co_await WaitSeconds(2);
    AutomationMaster::Note("Wait circle_select_1");
    co_await AutomationMaster::WaitUsable("circle_select_1");
    co_await WaitSeconds(2);
    AutomationMaster::ClickButton(AutomationMaster::FindByName("circle_select_1"));
    AutomationMaster::Note("1st click circle_select_1");
    co_await WaitSeconds(2);
    co_await AutomationMaster::WaitUsable("UILevelGoal(Clone)");
    co_await WaitSeconds(2);
    AutomationMaster::ClickButton(AutomationMaster::FindByName("btnPlay"));
    AutomationMaster::Note("Finish");
}

// --- A level ---

void GameplayTests::Awake() {
    // Unlike the tutorial scripts, this one works on members, so it is bound to this component.
    AutomationMaster::Instance()->Register("PlayGame", Bind([this] { return Run(); }));
}

bool GameplayTests::FindLevelObjects() {
    // Takes the first child four levels below the gameplay node. Run must first have waited until
    // the third level has a child, or this and all nodes derived from it are null.
    _restaurantObj = ChildAt(ChildAt(ChildAt(ChildAt(_gameplayObj, 0), 0), 0), 0);
    _interactionItemsObj = Named(_restaurantObj, "Interaction Items");
    _timers = Named(_restaurantObj, "Timers");
    // This node and the next are picked by position, the second and the sixth child of
    // "Interaction Items", so reordering those children changes what gets pressed.
    _mainCookingObj = ChildAt(ChildAt(_interactionItemsObj, 1), 0);
    _mainFood = ChildAt(_interactionItemsObj, 5);
    _drinkInTimers = Named(_timers, "Drink");
    _drinkInInteraction = Named(_interactionItemsObj, "Drink");
    _drinkMachineInInteraction = Named(_interactionItemsObj, "DrinkMachine");
    _baseInInteraction = Named(_interactionItemsObj, "Base");
    return _restaurantObj != nullptr;
}

// Tries "char1" to "char10" and lets the first usable customer decide alone: if that one shows no
// readable order the answer is none, and later customers are not asked.
std::optional<std::string> GameplayTests::FindRequest() const {
    for (int index = 1; index <= 10; ++index) {
        const Ref<Node> customer = AutomationMaster::FindByName("char" + std::to_string(index));
        if (!AutomationMaster::IsActiveVisibleAndInteractable(customer)) continue;
        const Ref<Node> bubble = ChildAt(ChildAt(customer, 0), 0);
        if (!bubble) return std::nullopt;
        for (const Ref<Node>& order : bubble->Children()) {
            // The dishes are the order's second child, so an order with fewer than two children is
            // passed over.
            if (!order->IsActiveInTree() || order->ChildCount() <= 1) continue;
            const Ref<Node> dishes = ChildAt(order, 1);
            // The last dish is the one reported, by the name of its sprite.
            const Ref<Node> last =
                dishes && dishes->ChildCount() > 0 ? dishes->Child(dishes->ChildCount() - 1) : nullptr;
            const Ref<Image> image = last ? last->GetComponent<Image>() : nullptr;
            if (image && image->sprite) return image->sprite.Name();
            return std::nullopt;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

Routine GameplayTests::Run() {
    AutomationMaster::Note("Init PlayGame");
    co_await AutomationMaster::WaitUsable("@Gameplay");
    _gameplayObj = AutomationMaster::FindByName("@Gameplay");
    // The gameplay node can be active before the level is placed under it, so this waits for the
    // content that FindLevelObjects walks through.
    co_await AutomationMaster::WaitFor(
        [this] {
            const Ref<Node> holder = ChildAt(ChildAt(ChildAt(_gameplayObj, 0), 0), 0);
            return holder && holder->ChildCount() > 0;
        },
        kInterval, kTimeout);
    co_await WaitSeconds(1);
    FindLevelObjects();
    AutomationMaster::Note("Start play level");
    while (true) {
        // Checked at the top of every round, as the win window is the one way out of this loop.
        const Ref<Node> win = AutomationMaster::FindByName("UIGameWin(Clone)");
        if (AutomationMaster::IsActiveVisibleAndInteractable(win)) {
            AutomationMaster::Note("Finish");
            AutomationMaster::ClickButton(Named(Named(ChildAt(ChildAt(win, 1), 0), "GroupButton"), "btnGreat"));
            AutomationMaster::Note("Leave Level");
            co_return;
        }
        AutomationMaster::Note("Find Request Order");
        _requestOrder = std::nullopt;
        // Looks for up to ten frames. Suspending before each look lets the scene change in
        // between; if none shows an order, the round ends and the win window is checked again.
        for (int frame = 0; frame < 10 && !_requestOrder; ++frame) {
            co_await NextFrame();
            _requestOrder = FindRequest();
        }
        co_await WaitSeconds(1);
        if (_requestOrder) {
            AutomationMaster::Note(Format("Do Order {0}", *_requestOrder));
            // Matches a part of the sprite's name, so names with extra text around it count too.
            // An order of any other name is left alone and read again next round.
            if (Strings::Contains(*_requestOrder, "MainOrder1#1")) {
                co_await DoOrderMainOrder1_1();
            } else if (Strings::Contains(*_requestOrder, "DrinkOrder#1")) {
                co_await DoOrderDrinkOrder1();
            }
        }
        co_await WaitSeconds(1);
    }
}

Routine GameplayTests::DoOrderMainOrder1_1() {
    AutomationMaster::Note("DoOrderMainOrder1_1");
    AutomationMaster::ClickButton(ChildAt(_baseInInteraction, 0));
    // Gives the cooking node time to become active; if it is still inactive afterwards, the loop
    // below ends without a press.
    co_await WaitSeconds(2);
    // Presses once a second until the cooking node goes inactive.
    while (_mainCookingObj && _mainCookingObj->IsActiveInTree()) {
        AutomationMaster::ClickButton(ChildAt(_mainCookingObj, 0));
        co_await WaitSeconds(1);
    }
    co_await WaitSeconds(1);
    if (_mainFood) {
        for (const Ref<Node>& food : _mainFood->Children()) {
            // Activity is read just before each press, so a press that hides a later food also
            // spares it.
            if (food->IsActiveInTree()) AutomationMaster::ClickButton(ChildAt(food, 0));
        }
    }
    co_await WaitSeconds(1);
}

Routine GameplayTests::DoOrderDrinkOrder1() {
    AutomationMaster::Note("DoOrderDrinkOrder1");
    co_await AutomationMaster::WaitFor(
        [this] {
            // With no drink timers in the level there is nothing to wait for. Otherwise every
            // timer must be inactive before the drinks are served.
            if (!_drinkInTimers) return true;
            for (const Ref<Node>& timer : _drinkInTimers->Children()) {
                if (timer->IsActiveInTree()) return false;
            }
            return true;
        },
        kInterval, kTimeout);
    co_await WaitSeconds(1);
    if (_drinkInInteraction) {
        for (const Ref<Node>& drink : _drinkInInteraction->Children()) {
            // The machine is pressed, not the drink: once for each active drink, so two active
            // drinks give two presses with no pause between them.
            if (drink->IsActiveInTree()) AutomationMaster::ClickButton(ChildAt(_drinkMachineInInteraction, 0));
        }
    }
    co_await WaitSeconds(1);
}

// --- One pass ---

void TestAutomationInitializer::Start() {
    if (autoStart) StartRoutine(Pass());
}

Routine TestAutomationInitializer::Pass() {
    AutomationMaster::Note("Wait Start Test");
    // Lets components that wake in this frame register first, because LaunchTest ends at once,
    // without a note, on an unknown key.
    co_await EndOfFrame();
    AutomationMaster::Note("Run Test");
    const Ref<AutomationMaster> harness = AutomationMaster::Instance();
    // Script keys with the seconds to pause after each. "PlayGame" can appear repeatedly because
    // launching leaves the script in the map.
    const std::array<std::pair<const char*, float>, 7> order = {{{"PlayTutorial", 2},
                                                                 {"PlayGame", 4},
                                                                 {"SceneMapTutorial", 4},
                                                                 {"PlayTutorial2", 2},
                                                                 {"PlayGame", 4},
                                                                 {"PlayTutorial3", 4},
                                                                 {"PlayGame", 0}}};
    for (const auto& [key, pause] : order) {
        // Awaiting the routine keeps the scripts from overlapping, which matters as they press
        // nodes in the same scene.
        co_await harness->StartRoutine(harness->LaunchTest(key));
        if (pause > 0) co_await WaitSeconds(pause);
    }
    AutomationMaster::Note("Finish Test");
}

}  // namespace TestAutomation
