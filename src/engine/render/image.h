#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// Simple and Sliced are alike: a sprite that has borders keeps them, unless `preserveAspect` is on.
ENUM(ImageType, Simple, Sliced, Tiled, Filled);

ENUM(FillMethod, Horizontal, Vertical, Radial);

/// The side that a fill grows from. `Usual` is the left, the bottom, or for a radial fill the top.
ENUM(FillOrigin, Usual, Left, Right, Bottom, Top);

/// A sprite over the node's rectangle, or with no sprite a plain colour.
///
///     <Image sprite="common/coin1"/>
///     <Image sprite="common/bar" size="400 40" type="Filled" fillAmount="0.5"/>
class Image : public Graphic {
    COMPONENT(Image, Graphic);

    Image() { takesTaps = true; }

    Sprite sprite;
    ImageType type = ImageType::Simple;
    /// Fits the sprite inside the rectangle, where it would otherwise be stretched.
    bool preserveAspect = false;
    /// Scales the borders of a sliced sprite and the tiles of a tiled one.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Usual;
    bool fillClockwise = true;

    float FillAmount() const;
    /// Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float amount);

    /// Gives the node the sprite's size. Without a sprite it does nothing.
    void SetNativeSize();

    void OnTemplateLoaded() override;
    void Draw(Painter& painter) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    Rect DrawnBox() const;

    float fillAmount = 1;
};

}  // namespace engine
