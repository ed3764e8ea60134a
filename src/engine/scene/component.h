#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/reflect.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

// A component names its base in its class, and its template fields in its .cpp:
//
//     class UIShop : public UIPopWindows {
//         COMPONENT(UIShop, UIPopWindows);        // leaves the section public, and declares `Base`
//         Ref<Button> btnBuy;
//     };
//     COMPONENT_FIELDS(UIShop, btnBuy, Optional(txtSale), price);
//
// These fields are what a template sets and what a clone copies. State that only code sets is not listed.
#define COMPONENT(Class, ...)                             \
public:                                                   \
    using Base = __VA_ARGS__;                             \
    static const ::engine::ComponentType kType;           \
    const ::engine::ComponentType& Type() const override; \
    void ListFields(::engine::FieldList& fieldList_) override

#define COMPONENT_FIELDS(Class, ...)                          \
    const ::engine::ComponentType& Class::Type() const {      \
        return kType;                                         \
    }                                                         \
    void Class::ListFields(::engine::FieldList& fieldList_) { \
        Base::ListFields(fieldList_);                         \
        fieldList_.Add(#__VA_ARGS__, {__VA_ARGS__});          \
    }                                                         \
    const ::engine::ComponentType Class::kType(#Class, ::engine::ComponentType::FactoryOf<Class>())

namespace engine {

// Lets templates and clones make a component by its class name.
class ComponentType {
public:
    using Factory = Shared<Component> (*)();

    ComponentType(std::string_view className, Factory factory);
    static const ComponentType* Find(std::string_view className);

    template <class T>
    static Factory FactoryOf() {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            return []() -> Shared<Component> { return Make<T>(); };
        }
    }

    const std::string_view name;
    const Factory create;
};

// Behaviour attached to a node.
class Component : public Object {
public:
    Component();
    ~Component() override;

    virtual const ComponentType& Type() const = 0;
    virtual void ListFields(FieldList&) {}

    // Valid for as long as the component's memory is, also after both were destroyed.
    Node& node() const { return *node_.Get(); }
    const std::string& Name() const;
    // Shows or hides the whole node.
    void SetActive(bool active) const;
    bool IsActiveSelf() const;
    bool IsActiveInTree() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    template <class T>
    Ref<T> GetComponent() const {
        return node().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return node().GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return node().GetComponentInParent<T>();
    }

    // The routine ends for good when the node is deactivated; on an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls on game time that go on while the node is inactive, and end with the component. The name is only what
    // they are cancelled by; the action may capture `this` as it is.
    void Invoke(std::string name, float delay, Action action);
    void InvokeRepeating(std::string name, float delay, float interval, Action action);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

    // Runs once on a template's own copy, after its fields were read: the place to check them or derive defaults.
    virtual void OnTemplateLoaded() {}

protected:
    // Awake runs when the node is first active in the tree, and OnDestroy only after it did.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class World;

    struct ScheduledCall;

    // Runs the hooks that bring the component in line with its node's state and its own switch.
    void Refresh();
    void Dispose();

    Shared<Node> node_;
    std::vector<RoutineHandle> routines_;
    std::vector<ScheduledCall> calls_;
    int updateSlot_ = -1;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool running_ = false;
    bool disposing_ = false;
};

}  // namespace engine
