#pragma once

#include "engine/engine.h"

namespace platform {
struct LocalNotification;
}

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
    ~AndroidNotificationListener() override;

    void Subscribe() final;
    void UnSubscribe() final;

private:
    Callback<const platform::LocalNotification&> handler_;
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
