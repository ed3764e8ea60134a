#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Invitations and screenshots handed to the system's share sheet. Every share without a title of its own is titled
// "Velmora".
class NativeShareUtils : public SingletonPersistent<NativeShareUtils> {
    COMPONENT(NativeShareUtils, SingletonPersistent<NativeShareUtils>);

public:
    static constexpr const char* kTitle = "Velmora";
    static constexpr const char* kScreenshotFile = "screenshot.png";

    // A screenshot of the screen with the referral text. Ignored while one is under way.
    void ShareBtnPress();
    // Aimed at an app where one is installed. An invitation counts toward the daily quest where it is sent.
    void ShareTextMsg(const std::string& message);
    void ShareOnMessager(const std::string& message);
    void ShareOnTwitter(const std::string& message);
    void ShareOnFaceBook(const std::string& message);
    void ShareTextMsgWithTexture(const std::string& title, const std::string& message, const std::string& filePath);

    bool IsProcessing() const { return isProcessing; }

    // Shown while the screen is captured, so that the picture carries the game's mark.
    Ref<Node> CanvasShareObj;

protected:
    void OnApplicationPause(bool paused) override;

private:
    Routine ShareScreenshot();
    void Share(const std::string& title, const std::string& message, const std::string& file,
               std::initializer_list<const char*> targets);

    bool isProcessing = false;
};
