#pragma once

#include "engine/engine.h"

// Watches for taps on reminders while the game runs.
class INotificationListener : public Object {
public:
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;
};

// Reports each tap to analytics, from the moment it is made.
class AndroidNotificationListener : public INotificationListener {
public:
    AndroidNotificationListener();

    void Subscribe() final;
    void UnSubscribe() final;
};

// For a platform that tells of no taps.
class WindowsNotificationListener : public INotificationListener {
public:
    void Subscribe() override {}
    void UnSubscribe() override {}
};

// Chooses this platform's listener.
class NotificationListenerFactory {
public:
    static Shared<INotificationListener> CreateNotificationListener();
};
