/*
 * Decodes Ogg Vorbis through vorbisfile, which reads the caller's bytes as an SDL memory file
 * without copying them. The constructor may fail quietly, so IsOpen must be checked before the
 * other methods, which use file_ as it is. Samples come out at the file's own rate and channel
 * count.
 */
#include "engine/audio/vorbis_stream.h"

#include <SDL_rwops.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

SDL_RWops* AsFile(void* source) {
    return static_cast<SDL_RWops*>(source);
}

// In the order of ov_callbacks: read, seek, close, tell. SDL_RWseek returns the new position, but
// vorbisfile wants 0 for success, so a seek to byte 500 must give 0 and not 500.
constexpr ov_callbacks kMemoryFile{
    [](void* to, size_t size, size_t count, void* source) { return SDL_RWread(AsFile(source), to, size, count); },
    [](void* source, ogg_int64_t offset, int from) { return SDL_RWseek(AsFile(source), offset, from) < 0 ? -1 : 0; },
    [](void* source) { return SDL_RWclose(AsFile(source)); },
    [](void* source) { return static_cast<long>(SDL_RWtell(AsFile(source))); },
};

}  // namespace

VorbisStream::VorbisStream(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return;
    file_ = std::make_unique<OggVorbis_File>();
    if (ov_open_callbacks(source, file_.get(), nullptr, 0, kMemoryFile) != 0) {
        // After a failed open the source still belongs to the caller. After a good one, ov_clear
        // closes it through the callback.
        SDL_RWclose(source);
        file_.reset();
    }
}

VorbisStream::~VorbisStream() {
    if (file_) ov_clear(file_.get());
}

double VorbisStream::Seconds() const {
    // ov_time_total gives a negative code on failure, which becomes 0 here.
    return std::max(ov_time_total(file_.get(), -1), 0.0);
}

bool VorbisStream::MatchesDevice() const {
    const vorbis_info* info = ov_info(file_.get(), -1);
    // Chained files may change format from link to link, so only a file of a single link can be
    // judged by one info.
    return ov_streams(file_.get()) == 1 && info->channels == AudioDevice::kChannels &&
           info->rate == AudioDevice::kSampleRate;
}

void VorbisStream::Read(std::span<char> buffer, bool loop) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSampleBytes = 2;
    constexpr int kSigned = 1;
    // Set when the last pass rewound. If the next read still brings nothing, the loop ends instead
    // of rewinding forever.
    bool justRewound = false;
    while (!buffer.empty()) {
        // ov_read may return less than asked, hence the loop. With 1000 bytes left for a buffer of
        // 4096, the other 3096 come from the start when looping, and are zeros otherwise. A
        // negative count, an error, is treated like the end.
        const long count = ov_read(file_.get(), buffer.data(), static_cast<int>(buffer.size()), kBigEndian,
                                   kSampleBytes, kSigned, nullptr);
        if (count > 0) {
            buffer = buffer.subspan(static_cast<size_t>(count));
        } else if (!loop || justRewound || ov_pcm_seek(file_.get(), 0) != 0) {
            break;
        }
        justRewound = count <= 0;
    }
    // The span has shrunk past what was decoded, so only the rest is silenced.
    std::fill(buffer.begin(), buffer.end(), 0);
}

}  // namespace engine
