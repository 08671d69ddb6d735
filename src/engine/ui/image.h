#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace quorix {

class Material;

/// Where a partly filled image starts. The radial fills start at the top.
enum class Fill { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A tinted sprite, nine-sliced when the sprite has a border; without a sprite, a plain rectangle.
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    /// Drawn in place of the sprite until it is set to null again; for the looks of a control.
    void SetOverrideSprite(const Sprite* sprite) { overrideSprite_ = sprite; }

    float FillAmount() const { return fillAmount_; }
    /// From 0 to 1. A nine-sliced bar gets shorter and keeps its ends; any other sprite is cut off.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }

    Material* GetMaterial() const;
    void SetMaterial(Material* material);

    void Bind(Fields& fields) override;

    Fill fill = Fill::None;
    bool keepAspect = false;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    /// The size of a nine-slice border against its design size; 0 stretches the sprite as a whole.
    float borderScale = 1;

protected:
    void Paint(DrawList& list, DrawState state) override;

private:
    void PaintSprite(DrawList& list, DrawState state, const Sprite* sprite) const;

    const Sprite* sprite_ = nullptr;
    const Sprite* overrideSprite_ = nullptr;
    Handle<Material> material_;
    float fillAmount_ = 1;
};

}  // namespace quorix
