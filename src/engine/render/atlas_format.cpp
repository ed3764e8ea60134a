/*
 * Reads and writes an atlas's layout, and packs its pages' pixels with Zstandard. PackPixels cuts
 * a page into strips and appends one frame for each. UnpackPixels first has FramesOf find and
 * check all the frames, then unpacks them in parallel into one picture, while UnpackPixelsInBands
 * reads the same bytes as a single stream and needs memory for one band only. Both refuse bytes
 * that do not fill the page exactly.
 */
#include "engine/render/atlas_format.h"

#include <zstd.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/side_threads.h"
#include "engine/io/bytes.h"

namespace engine {

AtlasLayout AtlasLayout::Read(std::string_view bytes) {
    AtlasLayout layout;
    ByteReader reader(bytes);
    for (auto left = reader.GetCount(); left > 0; --left) {
        const Page page = layout.pages.emplace_back(reader.Get<Page>());
        if (page.width < 1 || page.height < 1 || page.width > kMaxTextureSide || page.height > kMaxTextureSide) {
            throw AssetError("an atlas page has an impossible size");
        }
    }
    // The sprites have no count in front and run to the end of the bytes, so nothing can be stored
    // after them. Write must keep the same order.
    while (!reader.AtEnd()) {
        Entry& sprite = layout.sprites.emplace_back();
        sprite.name = reader.GetText();
        sprite.region = reader.Get<Region>();
        // The cast turns a negative page into a huge number, so one comparison refuses both -1 and
        // a page past the last.
        if (static_cast<size_t>(sprite.region.page) >= layout.pages.size()) {
            throw AssetError("the sprite " + sprite.name + " is on no page");
        }
    }
    return layout;
}

std::string AtlasLayout::Write() const {
    ByteWriter writer;
    writer.PutCount(pages.size());
    for (const Page& page : pages) writer.Put(page);
    for (const Entry& sprite : sprites) {
        writer.PutText(sprite.name);
        writer.Put(sprite.region);
    }
    return std::move(writer.bytes);
}

std::string AtlasPageName(std::string_view atlas, size_t page) {
    return std::string(atlas) + "#" + std::to_string(page);
}

std::string PackPixels(const Picture& picture, int effort) {
    const size_t rowBytes = size_t(picture.width) * 4;
    std::string packed;
    std::string frame;
    // A picture 300 rows high gives strips of 128, 128 and 44 rows. The test for top == 0 makes an
    // empty picture yield one empty frame, which FramesOf insists on.
    for (int top = 0; top == 0 || top < picture.height; top += kPackedStripRows) {
        const size_t rows = size_t(std::clamp(picture.height - top, 0, kPackedStripRows));
        const std::uint8_t* pixels = picture.rgba.data() + top * rowBytes;
        // With room for the worst case, compression cannot fail for want of space. The buffer is
        // reused, and only the bytes written are appended.
        frame.resize(ZSTD_compressBound(rows * rowBytes));
        const size_t size = ZSTD_compress(frame.data(), frame.size(), pixels, rows * rowBytes, effort);
        if (ZSTD_isError(size)) throw AssetError(ZSTD_getErrorName(size));
        packed.append(frame, 0, size);
    }
    return packed;
}

namespace {

constexpr const char* kDamaged = "the pixels of an atlas page are damaged";

// A strip's frame in the packed bytes.
struct Frame {
    // Points into the caller's packed bytes, which must outlive the frame.
    std::string_view bytes;
    int top = 0;
    int rows = 0;
};

// Checks the whole page before anything is unpacked: each frame says how many bytes it holds, which must be whole rows,
// and together they must be the page, nothing before, between or after.
std::vector<Frame> FramesOf(std::string_view bytes, int width, int height) {
    // At a width of 100 a row is 400 bytes, so a frame of 51200 bytes holds 128 rows and one of
    // 51300 is refused. A width of 0 gives no row to divide by, so it is tested apart and only
    // empty frames pass.
    const size_t rowBytes = size_t(width) * 4;
    std::vector<Frame> frames;
    int top = 0;
    while (!bytes.empty()) {
        const size_t size = ZSTD_findFrameCompressedSize(bytes.data(), bytes.size());
        const unsigned long long content = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
        if (ZSTD_isError(size) || content == ZSTD_CONTENTSIZE_UNKNOWN || content == ZSTD_CONTENTSIZE_ERROR ||
            (rowBytes == 0 ? content != 0 : content % rowBytes != 0) ||
            (rowBytes != 0 && content / rowBytes > size_t(height - top))) {
            throw AssetError(kDamaged);
        }
        const int rows = rowBytes == 0 ? 0 : int(content / rowBytes);
        frames.push_back({bytes.substr(0, size), top, rows});
        top += rows;
        bytes.remove_prefix(size);
    }
    if (frames.empty() || (rowBytes != 0 && top != height)) throw AssetError(kDamaged);
    return frames;
}

void UnpackFrame(const Frame& frame, std::uint8_t* into, size_t size) {
    // Zstandard's error codes are values near the top of size_t, so this one comparison catches
    // errors as well as a short result.
    if (ZSTD_decompress(into, size, frame.bytes.data(), frame.bytes.size()) != size) throw AssetError(kDamaged);
}

}  // namespace

Picture UnpackPixels(std::string_view bytes, int width, int height) {
    const std::vector<Frame> frames = FramesOf(bytes, width, height);
    const size_t rowBytes = size_t(width) * 4;
    // Allocated only after the frames have been found to add up to this size.
    Picture picture{width, height, std::vector<std::uint8_t>(rowBytes * height)};
    // Each strip has its own slot here and its own rows in the picture, so the threads need no
    // lock.
    std::vector<std::exception_ptr> failures(frames.size());
    // The top strips first.
    ForEachOnSideThreads(frames.size(), [&](size_t index) {
        const Frame& frame = frames[index];
        try {
            UnpackFrame(frame, picture.rgba.data() + frame.top * rowBytes, frame.rows * rowBytes);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    });
    // An exception must not leave a side thread, so it is thrown again here; if several strips
    // failed, the topmost one is reported.
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return picture;
}

void UnpackPixelsInBands(std::string_view bytes, int width, int height, int rows,
                         const std::function<void(int top, const Picture& band)>& take) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
    // Starts above zero so that a page without rows still has its empty frame read after the loop.
    size_t unfinished = 1;
    Picture band{width, 0, {}};
    // Bands need not match strips: with 100 rows to a band, the second takes 28 rows from the
    // first frame and 72 from the next. `rows` must be positive, or top would never advance.
    for (int top = 0; top < height; top += rows) {
        band.height = std::min(rows, height - top);
        band.rgba.resize(static_cast<size_t>(width) * band.height * 4);
        ZSTD_outBuffer out{band.rgba.data(), band.rgba.size(), 0};
        while (out.pos < out.size) {
            const size_t read = in.pos;
            const size_t written = out.pos;
            unfinished = ZSTD_decompressStream(context.get(), &out, &in);
            // No progress in either buffer means that the input has run out before the band is
            // full; without this test the loop would never end.
            const bool stuck = in.pos == read && out.pos == written;
            // A strip's frame may end inside a band, and the next one goes on with it.
            if (ZSTD_isError(unfinished) || (out.pos < out.size && stuck)) {
                throw AssetError(kDamaged);
            }
        }
        take(top, band);
    }
    // The frame must end exactly with the last row.
    std::uint8_t beyond = 0;
    ZSTD_outBuffer rest{&beyond, 1, 0};
    // The last band can be full before the decoder has read the frame's end, so one more call lets
    // it finish. The single spare byte reveals pixels beyond the last row, and input left over is
    // refused too.
    if (unfinished != 0) unfinished = ZSTD_decompressStream(context.get(), &rest, &in);
    if (unfinished != 0 || rest.pos != 0 || in.pos != in.size) throw AssetError(kDamaged);
}

}  // namespace engine
