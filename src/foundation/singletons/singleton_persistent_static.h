#pragma once

#include "foundation/singletons/singleton_persistent.h"

// A persistent manager that is reached through static functions, each of which begins with CheckInit.
template <class T>
class SingletonPersistentStatic : public SingletonPersistent<T> {
public:
    static void CheckInit() {
        if (!SingletonPersistent<T>::IsInstanced()) SingletonPersistentBase::ThrowMissing(typeid(T));
    }
};
