#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/composite.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// Draws graphics in the current GL context, and keeps that context's copies of their textures.
class Renderer {
public:
    Renderer();

    /// Clears the window to black and draws the graphics of a space of `size` into `viewport`, in whole pixels.
    void DrawToWindow(const std::vector<PlacedGraphic>& graphics, Vec2 size, const Rect& viewport);
    /// Draws them over `ground`, `scale` pixels to a unit. Throws Error when the picture is too large for the driver.
    Picture DrawToPicture(const std::vector<PlacedGraphic>& graphics, Vec2 size, float scale, Color ground);
    /// Draws a list that was painted elsewhere, as DrawToWindow does, so that painting and drawing can be timed apart.
    void DrawToWindow(const DrawList& list, Vec2 size, const Rect& viewport);

    /// Copies a picture made in memory into the window where the driver can copy it without drawing, so that a first
    /// picture waits for no program and no upload of its pages. False, with nothing drawn, where it cannot.
    bool CopyToWindow(const WindowPicture& picture);
    /// What CopyToWindow takes in GL besides the window's own picture, for a picture `width` pixels across.
    static std::size_t CopyBytes(int width);

    /// Asks the renderer that draws a later frame to let go, before it uploads anything, of its copies of the textures
    /// that the frame does not draw. A new scene asks: most of what the last one drew is gone, though loaded templates
    /// still hold their sprites, and a copy that went is uploaded again when next drawn.
    static void ReleaseUndrawnCopies();
    /// The textures that have a copy in GL now.
    int TextureCopies() const;
    /// What this renderer holds in GL now, for finding what memory grows with.
    struct Held {
        int textures = 0;
        /// Theirs, every level of their mipmaps included.
        std::size_t textureBytes = 0;
        int sheets = 0;
        std::size_t sheetBytes = 0;
    };
    Held HeldCopies() const;

    /// How many sources a batch of this renderer may mix: a list painted for it must say so.
    int SourcesPerBatch() const { return list_.sourcesPerBatch; }

    /// Faults in up to `bytes` of this thread's heap, a megabyte at a time until `enough` says so, and keeps large
    /// blocks in the heap until a renderer has drawn its first picture to a window, so that the driver makes that
    /// picture's copies in memory that is already there: a software driver clears each copy that it makes, and fresh
    /// pages cost more to clear than the texels to copy. Called on the thread that will draw, while the window opens;
    /// what is left over goes back a few frames after that picture.
    static void ReserveFirstUploads(std::size_t bytes, const std::function<bool()>& enough);

private:
    struct Released;
    struct Upload;

    void EndWindowPicture();
    void Draw(const std::vector<PlacedGraphic>& graphics, Vec2 size, const Rect& viewport, Color ground);
    void Draw(const DrawList& list, Vec2 size, const Rect& viewport, Color ground);
    void DrawBatchOf(const DrawBatch& batch, Vec2 size);
    const Shader& ShaderFor(const DrawBatch& batch);
    /// Binds the source's copy to the active unit. False when the copy is new and has no pixels yet.
    bool BindCopy(std::shared_ptr<void>& copy);
    void Bind(Texture& texture);
    void UploadTexture(Texture& texture);
    void Bind(AlphaSheet& sheet);
    void ReleaseCopiesNotIn(const DrawList& list);
    void UploadMipmaps(const Picture& picture);
    void FinishMipmaps();
    int MipmapFilter() const;

    DrawList list_;
    /// By whether they mix sources, and whether they draw texels only.
    Shader shaders_[2][2];
    std::shared_ptr<Released> released_;
    /// Those of textures, which can be uploaded again from their pixels.
    std::vector<std::weak_ptr<Upload>> textureCopies_;
    /// Those of alpha sheets, which live as long as their sheet.
    std::vector<std::weak_ptr<Upload>> sheetCopies_;
    /// Copies whose smaller levels wait for the frame after the window's first picture, with the pixels to make them
    /// from.
    struct Unfinished {
        std::weak_ptr<Upload> copy;
        std::shared_ptr<const Picture> picture;
    };
    std::vector<Unfinished> unfinished_;
    /// OpenGL ES 3's, where the driver also takes pixels in the window's own byte order.
    void (*blitFramebuffer_)(int, int, int, int, int, int, int, int, unsigned, unsigned) = nullptr;
    bool software_ = false;
    bool mipmaps_ = false;
    bool shownPicture_ = false;
    bool drawingFirstPicture_ = false;
    /// The frame at which the heap lets go of what the first picture's copies left free in it.
    std::optional<int> trimHeapIn_;
};

}  // namespace engine
