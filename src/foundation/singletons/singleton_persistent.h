#pragma once

#include <typeinfo>

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// What the persistent singletons share whatever their type.
class SingletonPersistentBase : public Component {
protected:
    void RefuseDuplicateOf(const Component& original, const std::type_info& type);
    void PersistIfRoot();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

// A manager that a scene creates once and that then outlives it. A second one is reported and destroyed.
//
//     class PopupManager : public SingletonPersistent<PopupManager> {
//         COMPONENT(PopupManager, SingletonPersistent<PopupManager>);
//
// A manager with an Awake of its own calls Base::Awake() first.
template <class T>
class SingletonPersistent : public SingletonPersistentBase {
public:
    // Empty before the manager is created and after it is destroyed.
    static Ref<T> Instance() { return instance_; }
    static void SetInstance(Ref<T> instance) {
        (void)atLaunch;
        instance_ = instance;
    }
    static bool IsInstanced() { return instance_.Get() != nullptr; }

protected:
    void Awake() override {
        (void)atLaunch;
        if (!instance_) instance_ = static_cast<T*>(this);
        if (instance_.Get() != this) RefuseDuplicateOf(*instance_, typeid(T));
        PersistIfRoot();
    }

private:
    static inline Ref<T> instance_;
    // A template's static is made only where it is named, so the places that set the instance name it.
    static inline const engine::FreshStart::Keep atLaunch{instance_};
};
