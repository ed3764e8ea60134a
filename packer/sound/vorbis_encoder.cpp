/*
 * Encodes float channels into an Ogg Vorbis file held in memory. The constructor sets up the codec
 * and writes the headers, Write then feeds blocks in order, and Finish marks the end and hands
 * over the bytes, so it can be called only once. Samples pass from analysis blocks to packets to
 * pages, and TakePages appends the pages to the file.
 */
#include "vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace sound {
namespace {

constexpr float kQuality = 0.3f;
constexpr size_t kBlockSamples = 4096;

/// Owns the codec's state for the length of one file.
class Encoder {
public:
    explicit Encoder(size_t channelCount) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, static_cast<long>(channelCount), kSampleRate, kQuality) != 0) {
            // The destructor does not run when a constructor throws, so the info is cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        // A fixed stream number, where a random one is usual, keeps the output the same for the
        // same input.
        ogg_stream_init(&stream_, 1);
        WriteHeaders();
    }
    // The codec's structures hold pointers to one another, so a copy would point into the
    // original.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    void Write(const Channels& channels, size_t offset, size_t count) {
        float** buffers = vorbis_analysis_buffer(&state_, static_cast<int>(count));
        for (size_t i = 0; i < channels.size(); ++i) std::copy_n(channels[i].data() + offset, count, buffers[i]);
        Submit(count);
    }

    std::string Finish() {
        // Zero samples tell libvorbis that the input has ended, which lets it encode what it still
        // holds back and mark the last packet.
        Submit(0);
        TakePages(ogg_stream_flush);
        return std::move(file_);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // Flushing here makes the audio start on a fresh page, as the Ogg mapping of Vorbis
        // demands.
        TakePages(ogg_stream_flush);
        vorbis_comment_clear(&comment);
    }

    void Submit(size_t count) {
        vorbis_analysis_wrote(&state_, static_cast<int>(count));
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            // No packet is taken here, since the bitrate manager hands them out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state_, &packet)) ogg_stream_packetin(&stream_, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    // With ogg_stream_pageout this takes only pages that are full enough; with ogg_stream_flush it
    // also takes a partly filled one. The bytes are copied at once because the page points into
    // the stream's own buffers.
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream_, &page);) {
            file_.append(page.header, page.header + page.header_len);
            file_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string file_;
};

}  // namespace

std::string EncodeVorbis(const Channels& channels) {
    Encoder encoder(channels.size());
    // The first channel sets the length for all, so there must be at least one and none may be
    // shorter. A length of 10000 is written as 4096, 4096 and 1808.
    const size_t length = channels.front().size();
    for (size_t offset = 0; offset < length; offset += kBlockSamples) {
        encoder.Write(channels, offset, std::min(kBlockSamples, length - offset));
    }
    return encoder.Finish();
}

}  // namespace sound
