/*
 * Gives the game one persistent object through which both sign-in managers are reached, and ties
 * the Facebook one to the start and to logouts.
 */
#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "server/social_platform/apple_manager.h"
#include "server/social_platform/facebook_manager.h"

// Holds the two sign-in bridges.
class SocialPlatformManager : public SingletonPersistent<SocialPlatformManager> {
    COMPONENT(SocialPlatformManager, SingletonPersistent<SocialPlatformManager>);

    // Both managers are made with the component, so they exist before Start uses this one, and the
    // const pointers cannot be pointed elsewhere later.
    const Shared<FacebookManager> facebookManager = Make<FacebookManager>();
    const Shared<AppleManager> appleManager = Make<AppleManager>();

protected:
    void Start() override;

private:
    void OnLogOutEvent();
};
