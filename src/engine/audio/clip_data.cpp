/*
 * Reads, measures and decodes a sound when first asked, and keeps the results. Length runs Load
 * once; a short clip is then decoded whole by Chunk, while a long one is left as bytes for a
 * stream.
 */
#include "engine/audio/clip_data.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer_library.h"
#include "engine/audio/vorbis_stream.h"
#include "engine/core/log.h"

namespace engine {

double ClipData::Length() {
    if (!length_) Load();
    return *length_;
}

bool ClipData::IsStreamed() {
    // Length must come first, because Load is what sets streamed_.
    return Length() > 0 && streamed_;
}

Mix_Chunk* ClipData::Chunk() {
    if (!chunk_ && !bytes_.empty() && AudioDevice::Open()) {
        SDL_RWops* file = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        // SDL_TRUE has the mixer close the file. The deleter is bound here, as the header only
        // declares Mix_Chunk.
        chunk_.reset(Mixer().LoadWAV_RW(file, SDL_TRUE), Mixer().FreeChunk);
    }
    return chunk_.get();
}

void ClipData::Load() {
    constexpr double kLongestDecodedSeconds = 8;
    // Set before anything can fail, so that a bad sound stays at 0 and is not loaded again by each
    // Length.
    length_ = 0;
    try {
        if (asset_) bytes_ = asset_.Read();
    } catch (const AssetError& error) {
        Log::Warning(Format("Cannot read the sound {}: {}", name_, error.what()));
        return;
    }

    if (const VorbisStream stream(bytes_); stream.IsOpen()) {
        length_ = stream.Seconds();
        // A stream is not converted, so even a long Ogg is decoded whole if its format differs
        // from the device's.
        streamed_ = *length_ > kLongestDecodedSeconds && stream.MatchesDevice();
    } else if (const Mix_Chunk* chunk = Chunk()) {
        // The chunk is in the device's format: 352800 bytes / 4 / 44100 = 2 seconds.
        length_ = static_cast<double>(chunk->alen) / AudioDevice::kBytesPerFrame / AudioDevice::kSampleRate;
    } else {
        Log::Warning(Format("Cannot decode the sound {}", name_));
    }
}

}  // namespace engine
