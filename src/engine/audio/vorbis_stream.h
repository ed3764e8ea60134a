#pragma once

#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace engine {

// Decodes an Ogg Vorbis file in memory piece by piece. The bytes must outlive it.
class VorbisStream {
public:
    explicit VorbisStream(std::string_view bytes);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    bool IsOpen() const { return file_ != nullptr; }
    double Seconds() const;
    // Whether its samples can go to the device without conversion.
    bool MatchesDevice() const;

    // Fills the buffer with 16-bit samples; beyond the end, from the beginning again or with silence.
    void Read(std::span<char> buffer, bool loop);

private:
    std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace engine
