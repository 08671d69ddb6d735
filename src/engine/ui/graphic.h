#pragma once

#include <span>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_element.h"

namespace quorix {

/// Something that is drawn in its object's rectangle and can be pressed there. As it stands, a plain
/// rectangle; a subclass with a shape of its own overrides `BuildMesh` and `Contains`.
class Graphic : public CanvasElement {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// True while it lies wholly outside its clip, as of the last frame that was drawn.
    bool IsCulled() const { return culled_; }

    void Bind(Fields& fields) override;
    void Draw(DrawList& list, const DrawState& state) final;
    Hit TestHit(Vec2 local) const final;

    /// Whether it catches presses, for itself or for a listener above it.
    bool raycastTarget = true;
    /// Widens the rectangle that catches presses on each side.
    Vec2 hitPadding{0};

protected:
    /// Appends three vertices for each triangle, in the object's own space. White vertices get the
    /// graphic's colour. Leaving the mesh empty draws the ordinary rectangle.
    virtual void BuildMesh(std::vector<MeshVertex>& /*triangles*/) const {}
    virtual bool Contains(Vec2 local) const;
    virtual void OnCullingChanged() {}
    virtual void Paint(DrawList& list, DrawState state);
    /// Draws what `BuildMesh` gives; false when that is nothing.
    bool PaintMesh(DrawList& list, const DrawState& state, const Sprite* sprite) const;

private:
    Color color_;
    bool culled_ = false;
};

/// Catches presses in its rectangle and draws nothing.
class HitArea : public Graphic {
protected:
    void Paint(DrawList&, DrawState) override {}
};

}  // namespace quorix
