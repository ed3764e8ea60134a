#pragma once

#include "engine/engine.h"

namespace engine {
class AudioClip;
class HttpRequest;
}  // namespace engine

// One-off downloads, run by the caller. A failure reaches the callbacks and never throws.
namespace Vostrel::Utilities {

Routine DownloadAudioClip_CRT(std::string url, Callback<const AudioClip&> onDone);
Routine DownloadFile_CRT(std::string url, Callback<const HttpRequest&> successCallback,
                         Callback<const std::string&> failCallback);
Routine DownloadTextureCoroutine(std::string url, Callback<TexturePtr> callback);
bool IsDownloadFailFailBecauseOf404(std::string_view error);

}  // namespace Vostrel::Utilities
