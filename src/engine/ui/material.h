#pragma once

#include <map>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_element.h"

namespace quorix {

enum class Shader {
    /// The image as usual, with the material's tint and sprite.
    Plain,
    /// The image's rectangle less a circle: "_Center" on the canvas, radius "_Slider".
    CircleHole,
    /// Less a rectangle: "_Center", half width "_SliderX", half height "_SliderY".
    RectHole,
};

/// A way to draw an `Image`, with named parameters. A layout declares it as an object of its own,
/// `<Material name="Dim" shader="CircleHole" color="$ink/0.7"/>`, and refers to it by that name.
class Material : public Component {
public:
    /// A parameter that was never set reads as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);

    void Bind(Fields& fields) override;
    /// Draws `rect` less the hole; for the two hole shaders.
    void PaintAroundHole(DrawList& list, DrawState state, const Rect& rect) const;

    Shader shader = Shader::Plain;
    /// Multiplies the image's colour.
    Color color;
    /// Rounds the corners of a `RectHole`.
    float cornerRadius = 0;
    /// When set, drawn in place of the image's sprite.
    const Sprite* sprite = nullptr;

private:
    std::map<std::string, Vec4, std::less<>> parameters_;
};

}  // namespace quorix
