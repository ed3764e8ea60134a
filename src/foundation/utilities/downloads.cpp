#include "foundation/utilities/downloads.h"

#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "engine/net/http.h"
#include "foundation/utilities/textures.h"

namespace Vostrel::Utilities {

Routine DownloadFile_CRT(std::string url, Callback<const HttpRequest&> successCallback,
                         Callback<const std::string&> failCallback) {
    const HttpRequest request = HttpRequest::Get(url);
    co_await request.Send();
    if (request.Succeeded()) {
        successCallback(request);
    } else {
        failCallback(request.ErrorText());
    }
}

Routine DownloadAudioClip_CRT(std::string url, Callback<const AudioClip&> onDone) {
    const std::string name = Files::FileNameWithoutExtension(url);
    return DownloadFile_CRT(
        std::move(url), [=](const HttpRequest& request) { onDone(AudioClip::FromBytes(name, request.Body())); },
        [=](const std::string&) { onDone({}); });
}

Routine DownloadTextureCoroutine(std::string url, Callback<TexturePtr> callback) {
    return DownloadFile_CRT(
        std::move(url), [=](const HttpRequest& request) { callback(BytesToTexture2D(request.Body())); },
        [=](const std::string&) { callback(nullptr); });
}

bool IsDownloadFailFailBecauseOf404(std::string_view error) {
    constexpr std::array kSigns = {"exist", "404", "not found"};
    return AnyOf(kSigns, [&](const char* sign) { return Strings::ContainsIgnoreCase(error, sign); });
}

}  // namespace Vostrel::Utilities
