#include "engine/render/gl/renderer.h"

#include <sched.h>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/fresh_start.h"
#include "engine/core/launch_marks.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Of OpenGL ES 3, whose header we do without.
constexpr GLenum kTextureMaxLevel = 0x813D;
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;
// A first picture goes into the window through a texture of this many rows, which stays in the cache: through one of
// the whole picture, its 8 MB were cleared, written and read back from memory, 2 ms more of the 6 that it took.
constexpr int kCopiedRows = 32;
// Smaller levels would blend the neighbours in an atlas into each other.
constexpr int kLastMipmap = 2;
#ifdef __GLIBC__
// Blocks of this size and more are mapped apart from the heap.
constexpr int kLargestHeapBlock = 128 << 10;
// The allocator's own, which it no longer moves once the threshold above is held.
constexpr int kTrimThreshold = 128 << 10;
// While the first picture's copies are made: the largest block that the allocator keeps in a heap.
constexpr std::size_t kLargestReservedBlock = 32 << 20;
constexpr std::size_t kPage = 4096;
// Between two looks at whether the window is open.
constexpr std::size_t kFaultedAtOnce = 1 << 20;
// The driver's copies of the first picture are made by then, and those that its mipmaps replaced are gone.
constexpr int kFramesToTrim = 3;

std::mutex heapRules;
// While a reservation waits for its first picture.
bool heapReserved = false;
void MapLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

// A window that never drew, one that could not open, leaves its reservation behind, and the next renderer would keep
// large blocks in the heap for good. The threshold for mapping apart is the pages' own until a renderer is made again.
const FreshStart::Hook forgetReservation(
    [] {
        const std::lock_guard lock(heapRules);
        heapReserved = false;
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    },
    FreshStart::Phase::Engine);
#endif
// A page is unpacked and uploaded this many rows at a time, so that it is never held whole beside its copy. A multiple
// of four, so that each band's mipmaps are whole rows of theirs.
constexpr int kBandRows = 64;

bool DriverSays(GLenum question, std::string_view word) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer && std::string_view(answer).find(word) != std::string_view::npos;
}

GLuint NewBoundTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// While it lives, drawing goes to a texture in place of the window.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : texture_(NewBoundTexture()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }

    bool IsUsable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

private:
    GLuint texture_;
    GLuint framebuffer_ = 0;
};

/// The next level of a mipmap: each texel the mean of the two by two below it, as the driver would make it. An odd
/// last row or column is left out, as the level's size rounds down. `half` keeps its buffer from one band to the next.
void HalfOf(const Picture& picture, Picture& half) {
    half.width = std::max(1, picture.width / 2);
    half.height = std::max(1, picture.height / 2);
    half.rgba.resize(std::size_t(half.width) * half.height * 4);
    const std::size_t stride = std::size_t(picture.width) * 4;
    // A side of one texel is its own neighbour.
    const std::size_t right = picture.width > 1 ? 4 : 0;
    const std::size_t below = picture.height > 1 ? stride : 0;
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = &picture.rgba[std::size_t(2 * y) * stride];
        const std::uint8_t* bottom = top + below;
        for (int x = 0; x < half.width; ++x, top += 8, bottom += 8, out += 4) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = top[channel] + top[channel + right] + bottom[channel] + bottom[channel + right];
                out[channel] = std::uint8_t((sum + 2) / 4);  // rounds to the nearest
            }
        }
    }
}

// Of a level `height` rows high; a band's halves may reach past the level's last row, which they do not have.
void UploadRows(int level, int top, const Picture& rows, int height) {
    const int count = std::min(rows.height, height - top);
    if (count <= 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, rows.width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.rgba.data());
}

void FlipRows(Picture& picture) {
    const std::ptrdiff_t stride = picture.width * 4;
    const auto row = [&](int index) { return picture.rgba.begin() + index * stride; };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
}

// The frame in which the copies that are not drawn were last asked to go; they go in a later one, as what the old
// scene holds is destroyed only at the end of the frame.
std::optional<int> releaseAskedIn;

}  // namespace

/// A texture may be dropped on any thread, or after the context, so its copy waits here for the next frame.
struct Renderer::Released {
    std::mutex mutex;
    std::vector<GLuint> names;
};

struct Renderer::Upload {
    explicit Upload(std::shared_ptr<Released> releasedTo) : name(NewBoundTexture()), owner(std::move(releasedTo)) {}
    ~Upload() {
        const std::lock_guard lock(owner->mutex);
        owner->names.push_back(name);
    }

    GLuint name;
    std::shared_ptr<Released> owner;
    std::size_t bytes = 0;
};

Renderer::Renderer()
    : released_(std::make_shared<Released>()),
      software_(DriverSays(GL_RENDERER, "llvmpipe") || DriverSays(GL_RENDERER, "softpipe")),
      mipmaps_(!DriverSays(GL_VERSION, "OpenGL ES 2")) {
    if (DriverSays(GL_VERSION, "OpenGL ES 3") && DriverSays(GL_EXTENSIONS, "GL_EXT_texture_format_BGRA8888")) {
        blitFramebuffer_ = reinterpret_cast<decltype(blitFramebuffer_)>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    }
    // In software a draw call is cheap, while every source of a batch is sampled for every pixel.
    if (software_) list_.sourcesPerBatch = 1;

    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    for (const GLuint attribute : {kPositionAndUv, kColor, kSampling}) glEnableVertexAttribArray(attribute);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __GLIBC__
    // The driver's copies of small pages and their mipmaps come and go with each scene, and so do a page's bands: from
    // the heap, what they freed stayed resident among what it still held, so from here on they are mapped apart. Not
    // before: while its context starts, the driver makes and frees some hundred blocks of about 140 kB, which the heap
    // serves at no cost and which mapped apart would each be faulted in anew. The threshold is the allocator's own
    // first one, held there, as it would rise with each large block freed. A reservation for the first picture holds
    // them in the heap until that picture is drawn.
    {
        const std::lock_guard lock(heapRules);
        if (!heapReserved) MapLargeBlocksApart();
    }
#endif
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::DrawToWindow(const std::vector<PlacedGraphic>& graphics, Vec2 size, const Rect& viewport) {
    drawingFirstPicture_ = !shownPicture_;
    Draw(graphics, size, viewport, Color::Black());
    EndWindowPicture();
}

Picture Renderer::DrawToPicture(const std::vector<PlacedGraphic>& graphics, Vec2 size, float scale, Color ground) {
    Picture picture{RoundToInt(size.x * scale), RoundToInt(size.y * scale), {}};
    const OffscreenTarget target(picture.width, picture.height);
    if (!target.IsUsable()) throw Error(Format("A picture of {}x{} cannot be drawn", picture.width, picture.height));

    Draw(graphics, size, {{}, {float(picture.width), float(picture.height)}}, ground);
    picture.rgba.resize(std::size_t(picture.width) * picture.height * 4);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    FlipRows(picture);
    return picture;
}

void Renderer::DrawToWindow(const DrawList& list, Vec2 size, const Rect& viewport) {
    drawingFirstPicture_ = !shownPicture_;
    Draw(list, size, viewport, Color::Black());
    EndWindowPicture();
}

bool Renderer::CopyToWindow(const WindowPicture& picture) {
    if (!blitFramebuffer_) return false;
    const double began = LaunchMarks::Now();
    // What came before is not the copy's to answer for; a driver may hold a few such flags at once.
    for (int flag = 0; flag < 4 && glGetError() != GL_NO_ERROR; ++flag) {
    }
    const int bandRows = std::min(picture.height, kCopiedRows);
    const GLuint texture = NewBoundTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, picture.width, bandRows, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(kReadFramebuffer, framebuffer);
    glFramebufferTexture2D(kReadFramebuffer, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    bool complete = glCheckFramebufferStatus(kReadFramebuffer) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glBindFramebuffer(kDrawFramebuffer, 0);
        const std::size_t rowBytes = std::size_t(picture.width) * 4;
        for (int top = 0; top < picture.height && complete; top += bandRows) {
            const int rows = std::min(bandRows, picture.height - top);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                            picture.bgra.get() + std::size_t(top) * rowBytes);
            // Its rows come top first, and the window's from the bottom: turned over, a software driver copies them
            // row by row rather than drawing them.
            blitFramebuffer_(0, rows, picture.width, 0, 0, picture.height - top - rows, picture.width,
                             picture.height - top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            // A window that the driver cannot copy into, such as one with several samples to a pixel, refuses the first
            // band and keeps nothing of it: then the picture is drawn.
            complete = glGetError() == GL_NO_ERROR;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    if (complete) LaunchMarks::Add("first_copy", LaunchMarks::Now() - began);
    return complete;
}

std::size_t Renderer::CopyBytes(int width) {
    return std::size_t(std::max(width, 0)) * kCopiedRows * 4;
}

void Renderer::EndWindowPicture() {
#ifdef __GLIBC__
    if (drawingFirstPicture_) {
        const std::lock_guard lock(heapRules);
        if (heapReserved) {
            heapReserved = false;
            MapLargeBlocksApart();
            trimHeapIn_ = Clock::FrameCount() + kFramesToTrim;
        }
    }
#endif
    drawingFirstPicture_ = false;
    shownPicture_ = true;
}

void Renderer::ReserveFirstUploads(std::size_t bytes, const std::function<bool()>& enough) {
#ifdef __GLIBC__
    {
        // Not held while the room is faulted in: the renderer of the window that is opening asks for these rules.
        const std::lock_guard lock(heapRules);
        // The top of the heap stays whole when the room is freed, and the copies are carved from it one after another,
        // from its start: what is faulted in first is what is drawn first.
        mallopt(M_MMAP_THRESHOLD, int(kLargestReservedBlock));
        mallopt(M_TRIM_THRESHOLD, int(2 * kLargestReservedBlock));
        heapReserved = true;
    }
    bytes = std::min(bytes, kLargestReservedBlock - kPage);
    auto* room = static_cast<char*>(std::malloc(bytes));
    if (!room) return;
    const auto first = (reinterpret_cast<std::uintptr_t>(room) + kPage - 1) & ~std::uintptr_t(kPage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(room) + bytes;
    for (std::uintptr_t at = first; at < end && !enough(); at += kFaultedAtOnce) {
        // A write to each page, not the kernel's call that faults in a range: that holds the lock of the process's
        // mappings, which the driver's libraries wait for as they load.
        const std::uintptr_t stop = std::min<std::uintptr_t>(at + kFaultedAtOnce, end);
        for (std::uintptr_t page = at; page < stop; page += kPage) *reinterpret_cast<volatile char*>(page) = 0;
        // The window's thread, as the driver starts, visits each CPU in turn and would wait out a tick on this one.
        sched_yield();
    }
    std::free(room);
#else
    (void)bytes;
    (void)enough;
#endif
}

void Renderer::Draw(const std::vector<PlacedGraphic>& graphics, Vec2 size, const Rect& viewport, Color ground) {
    list_.density = viewport.Height() / size.y;
    DrawOrder::Paint(graphics, list_);
    Draw(list_, size, viewport, ground);
}

void Renderer::ReleaseUndrawnCopies() {
    releaseAskedIn = Clock::FrameCount();
}

int Renderer::TextureCopies() const {
    return int(std::ranges::count_if(textureCopies_, [](const std::weak_ptr<Upload>& copy) {
        const std::shared_ptr<Upload> upload = copy.lock();
        return upload && upload->name != 0;
    }));
}

Renderer::Held Renderer::HeldCopies() const {
    Held held;
    for (const std::weak_ptr<Upload>& copy : textureCopies_) {
        const std::shared_ptr<Upload> upload = copy.lock();
        if (!upload || upload->name == 0) continue;
        ++held.textures;
        held.textureBytes += upload->bytes;
    }
    for (const std::weak_ptr<Upload>& copy : sheetCopies_) {
        if (const std::shared_ptr<Upload> upload = copy.lock()) {
            ++held.sheets;
            held.sheetBytes += upload->bytes;
        }
    }
    return held;
}

void Renderer::Draw(const DrawList& list, Vec2 size, const Rect& viewport, Color ground) {
    FinishMipmaps();
#ifdef __GLIBC__
    if (trimHeapIn_ && Clock::FrameCount() >= *trimHeapIn_) {
        trimHeapIn_.reset();
        malloc_trim(0);
    }
#endif
    if (releaseAskedIn && *releaseAskedIn < Clock::FrameCount()) {
        releaseAskedIn.reset();
        ReleaseCopiesNotIn(list);
    }
    {
        const std::lock_guard lock(released_->mutex);
        glDeleteTextures(GLsizei(released_->names.size()), released_->names.data());
        released_->names.clear();
    }
    glViewport(GLint(viewport.min.x), GLint(viewport.min.y), GLsizei(viewport.Width()), GLsizei(viewport.Height()));
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT);

    const std::span vertices(list.Vertices());
    const std::span indices(list.Indices());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    for (const DrawBatch& batch : list.Batches()) DrawBatchOf(batch, size);
}

void Renderer::DrawBatchOf(const DrawBatch& batch, Vec2 size) {
    for (int slot = 0; slot < batch.sourceCount; ++slot) {
        glActiveTexture(GL_TEXTURE0 + slot);
        const DrawSource& source = batch.sources[slot];
        source.texture ? Bind(*source.texture) : Bind(*source.sheet);
    }
    const Shader& shader = ShaderFor(batch);
    glUseProgram(shader.program);
    glUniform2f(shader.toClipSpace, 2 / size.x, 2 / size.y);

    constexpr GLsizei kStride = sizeof(DrawVertex);
    const auto field = [&](std::size_t offset) {
        return BufferOffset(batch.firstVertex * sizeof(DrawVertex) + offset);
    };
    glVertexAttribPointer(kPositionAndUv, 4, GL_FLOAT, GL_FALSE, kStride, field(offsetof(DrawVertex, x)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, field(offsetof(DrawVertex, color)));
    glVertexAttribPointer(kSampling, 4, GL_FLOAT, GL_FALSE, kStride, field(offsetof(DrawVertex, slot)));
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT,
                   BufferOffset(batch.firstIndex * sizeof(GLushort)));
}

// Before anything is uploaded, so that what goes and what comes are never held together.
void Renderer::ReleaseCopiesNotIn(const DrawList& list) {
    std::set<const void*> drawn;
    for (const DrawBatch& batch : list.Batches()) {
        for (int slot = 0; slot < batch.sourceCount; ++slot) {
            if (batch.sources[slot].texture) drawn.insert(batch.sources[slot].texture->uploaded.get());
        }
    }
    std::erase_if(textureCopies_, [&](const std::weak_ptr<Upload>& copy) {
        const std::shared_ptr<Upload> upload = copy.lock();
        if (!upload) return true;
        if (drawn.contains(upload.get())) return false;
        // The texture keeps the emptied copy, and is uploaded anew from its pixels when it is next drawn.
        glDeleteTextures(1, &upload->name);
        upload->name = 0;
        return true;
    });
}

int Renderer::MipmapFilter() const {
    return software_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

const Shader& Renderer::ShaderFor(const DrawBatch& batch) {
    const bool mixes = batch.sourceCount > 1;
    // The first picture makes do with the program that draws everything: a software driver compiles each program
    // again for each state that it is drawn in, and the first picture waits for every such compile.
    const bool texelsOnly = batch.texelsOnly && !drawingFirstPicture_;
    Shader& shader = shaders_[mixes][texelsOnly];
    if (!shader.program) {
        const double began = LaunchMarks::Now();
        shader = Shader::Build(mixes ? DrawBatch::kMaxSources : 1, texelsOnly);
        if (drawingFirstPicture_) LaunchMarks::Add("first_shader", LaunchMarks::Now() - began);
    }
    return shader;
}

bool Renderer::BindCopy(std::shared_ptr<void>& copy) {
    if (const auto* upload = static_cast<const Upload*>(copy.get());
        upload && upload->owner == released_ && upload->name != 0) {
        glBindTexture(GL_TEXTURE_2D, upload->name);
        return true;
    }
    copy = std::make_shared<Upload>(released_);
    return false;
}

void Renderer::Bind(Texture& texture) {
    if (BindCopy(texture.uploaded)) return;
    const double began = LaunchMarks::Now();
    UploadTexture(texture);
    if (drawingFirstPicture_) LaunchMarks::Add("first_uploads", LaunchMarks::Now() - began);
}

void Renderer::UploadTexture(Texture& texture) {
    textureCopies_.push_back(std::static_pointer_cast<Upload>(texture.uploaded));
    auto& copy = *static_cast<Upload*>(texture.uploaded.get());
    for (int level = 0; level < (mipmaps_ ? kLastMipmap + 1 : 1); ++level) {
        copy.bytes += std::size_t(std::max(1, texture.Width() >> level)) * std::max(1, texture.Height() >> level) * 4;
    }
    const bool ownMipmaps = mipmaps_ && software_;
    if (ownMipmaps && drawingFirstPicture_) {
        // The first picture draws the first level alone, which is what a window of at least half the layout's size
        // samples anyway, and comes sooner by the time it takes to make the others; the next frame makes them. Its
        // copy is made for that level alone, as the driver clears all the room that it makes before taking the texels.
        glTexParameteri(GL_TEXTURE_2D, kTextureMaxLevel, 0);
        const std::shared_ptr<const Picture> picture = texture.Pixels();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture->rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        unfinished_.push_back({textureCopies_.back(), picture});
        return;
    }
    // Said before the first level, so that the driver makes room for all of them at once instead of copying the first
    // into a larger texture when the second comes.
    if (mipmaps_) {
        glTexParameteri(GL_TEXTURE_2D, kTextureMaxLevel, kLastMipmap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MipmapFilter());
    }
    for (int level = 0; level < (mipmaps_ ? kLastMipmap + 1 : 1); ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, std::max(1, texture.Width() >> level),
                     std::max(1, texture.Height() >> level), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    std::array<Picture, kLastMipmap> levels;
    texture.ForEachBand(kBandRows, [&](int top, const Picture& band) {
        UploadRows(0, top, band, texture.Height());
        if (!ownMipmaps) return;
        for (int index = 1; index <= kLastMipmap; ++index) {
            HalfOf(index == 1 ? band : levels[index - 2], levels[index - 1]);
            UploadRows(index, top >> index, levels[index - 1], std::max(1, texture.Height() >> index));
        }
    });
    if (mipmaps_ && !software_) glGenerateMipmap(GL_TEXTURE_2D);
}

// A software driver would first compile a program to make them, which costs more than the whole upload.
void Renderer::UploadMipmaps(const Picture& picture) {
    std::array<Picture, kLastMipmap> levels;
    for (int index = 1; index <= kLastMipmap; ++index) {
        const Picture& level = levels[index - 1];
        HalfOf(index == 1 ? picture : levels[index - 2], levels[index - 1]);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
    }
}

void Renderer::FinishMipmaps() {
    if (unfinished_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    for (const Unfinished& unfinished : unfinished_) {
        const std::shared_ptr<Upload> copy = unfinished.copy.lock();
        if (!copy || copy->name == 0) continue;
        glBindTexture(GL_TEXTURE_2D, copy->name);
        // The driver moves the first level into a copy with room for the others, once, after the first picture.
        glTexParameteri(GL_TEXTURE_2D, kTextureMaxLevel, kLastMipmap);
        UploadMipmaps(*unfinished.picture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MipmapFilter());
    }
    unfinished_.clear();
}

void Renderer::Bind(AlphaSheet& sheet) {
    if (!BindCopy(sheet.uploaded)) {
        std::erase_if(sheetCopies_, [](const std::weak_ptr<Upload>& copy) { return copy.expired(); });
        sheetCopies_.push_back(std::static_pointer_cast<Upload>(sheet.uploaded));
        static_cast<Upload*>(sheet.uploaded.get())->bytes = std::size_t(sheet.width) * sheet.height;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, sheet.width, sheet.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                     sheet.values.data());
    } else if (sheet.changedBegin < sheet.changedEnd) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, sheet.changedBegin, sheet.width, sheet.changedEnd - sheet.changedBegin,
                        GL_ALPHA, GL_UNSIGNED_BYTE, &sheet.values[std::size_t(sheet.changedBegin) * sheet.width]);
    }
    sheet.changedBegin = sheet.changedEnd = 0;
}

}  // namespace engine
