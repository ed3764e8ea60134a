#pragma once

#include "foundation/singletons/singleton.h"

class PopupRequireInternet;

// The loading scene's own object: it shows the app's version, and asks the player to retry a required download.
class SceneDownloadData : public Singleton<SceneDownloadData> {
    COMPONENT(SceneDownloadData, Singleton<SceneDownloadData>);

    void ShowPopupRetry(Action retry);

    Ref<PopupRequireInternet> popInternet;
    Ref<Text> txtVersion;

protected:
    void Start() override;
};
