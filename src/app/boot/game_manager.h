#pragma once

#include "app/boot/deep_link_action.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Handles what belongs to the whole run rather than to one screen.
class GameManager : public SingletonPersistent<GameManager> {
    COMPONENT(GameManager, SingletonPersistent<GameManager>);

    // Applies the cached file of server addresses.
    static void ParseRemoteServerFile();

    // One-way reports to the server.
    static void SendAPIUserQuitGame(int rest_id, const std::string& lvlFormat);
    static void SendAPIUserLastLevel(int rest_id, const std::string& lvlFormat);

    void FetchRemoteServerFile();
    bool IsDeepLinkForThisAction(DEEP_LINK_ACTION action) const { return deepLinkAction == action; }
    void ResetDeepLinkData();
    DEEP_LINK_ACTION deepLinkAction = DEEP_LINK_ACTION::NONE;
};
