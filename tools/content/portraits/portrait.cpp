/*
 * Measures a monster's body once and then draws it at two framings. The constructor paints a trial
 * to learn the face oval and the solid bounds, derives the fit from them and rejects a fitting
 * that found no slot. Figure and HeadMarker each paint the body afresh, one through that fit and
 * the other centred on the face.
 */
#include "portraits/portrait.h"

#include <algorithm>
#include <array>

#include "common/svg.h"

namespace quorix::content {
namespace {

constexpr double kOutline = 3;
constexpr double kSilhouette = 9.5;
/// Keeps the silhouette line inside the box.
constexpr double kMargin = 7;
constexpr double kMiddle = kPortraitSize / 2.0;

struct RarityStyle {
    /// How far a figure that leaves room in its box is enlarged; rarer kinds loom larger.
    double largest_size;
    const char* disc;
};

const RarityStyle& StyleOf(Rarity rarity) {
    static constexpr std::array<RarityStyle, 4> kStyles = {
        {{1.08, "disc-n"}, {1.1, "disc-r"}, {1.16, "disc-sr"}, {1.2, "disc-ssr"}}};
    // The table is indexed by the numeric value of the rarity, so its rows must keep the order of
    // the enum; a value past the last row throws.
    return kStyles.at(static_cast<std::size_t>(rarity));
}

/// Keeps the feet on the ground, and the centre line in the middle as far as the width allows.
Transform Fit(const Bounds& bounds, double largest_size) {
    constexpr double kHalfRoom = kMiddle - kMargin;
    // The tightest of three limits wins: the rarity's own, the width between the margins, and the
    // height from the ground to the top margin. A body 300 wide gets at most 242 / 300, about
    // 0.81.
    const double size = std::min({largest_size, 2 * kHalfRoom / bounds.Size().x,
                                  (kPortraitGround - kMargin) / (kPortraitGround - bounds.min.y)});
    // Moves sideways only as far as an edge sticks out. At size 1, x from -100 to 140 gives min(0,
    // 121 - 140) = -19, which puts the right edge on the margin.
    const double shift =
        std::max(-kHalfRoom - bounds.min.x * size, std::min(0.0, kHalfRoom - bounds.max.x * size));
    return Place({kMiddle + shift, kPortraitGround}, size) * Place({0, -kPortraitGround});
}

}  // namespace

Portrait::Portrait(const PartLibrary& parts, const Look& look) : parts_(&parts), look_(&look) {
    Painter trial(parts, look.fittings);
    // Painted without scaling, because Fit expects bounds in the coordinates of the parts.
    trial.Paint(look.body, BodyBrush(Transform(1)));
    if (!trial.Focus()) look.row->Fail("the body has no focus", look.body);
    face_ = *trial.Focus();
    fit_ = Fit(trial.SolidBounds(), StyleOf(look.rarity).largest_size);

    // Painted after the bounds are taken, so it has no part in the fit, yet early enough for its
    // slots to count in the check below.
    trial.Paint("backdrop", {look.palette});
    for (const auto& [slot, fitting] : look.fittings) {
        if (!trial.HasMetSlot(slot)) look.row->Fail("the body has no slot for the part", fitting.part);
    }
}

Picture Portrait::Figure(double scale) const {
    const Brush effects{look_->palette, Place({kMiddle, 0})};
    Painter painter(*parts_, look_->fittings);
    painter.Paint("backdrop", effects);
    if (look_->rarity >= Rarity::SR) painter.Paint("motes." + look_->element, effects);
    painter.Paint(look_->body, BodyBrush(fit_));
    return RenderSvg(painter.Canvas().Document(Point(kPortraitSize)), scale);
}

Picture Portrait::HeadMarker(double scale) const {
    // Drawn with the face at its own size, so that the lines keep their weight.
    const double radius = face_.radii.x;
    // The document is 2 * radius units wide, so this ratio fills the marker whatever the size of
    // the face: radius 40 at scale 2 gives 96 pixels over 80 units, or 1.2 per unit.
    const int pixels = static_cast<int>(kHeadMarkerSize * scale);
    const auto render = [&](const Painter& painter) {
        const Picture picture =
            RenderSvg(painter.Canvas().Document(Point(2 * radius)), pixels / (2 * radius));
        return Crop(picture, {0, 0, pixels, pixels});
    };

    Brush disc{look_->palette, Place(Point(radius), radius)};
    disc.palette.Recolour("tint", StyleOf(look_->rarity).disc);
    Painter painter(*parts_, look_->fittings);
    painter.Paint("marker-disc", disc);
    // Rendered while the canvas holds only the disc. The body then goes onto the same canvas, and
    // the mask cuts off what reaches past the disc.
    const Picture mask = render(painter);

    painter.Paint(look_->body, BodyBrush(Place(Point(radius) - face_.centre)));
    Picture marker = render(painter);
    Mask(marker, mask);
    return marker;
}

Brush Portrait::BodyBrush(const Transform& transform) const {
    return {look_->palette, transform, kOutline, kSilhouette};
}

}  // namespace quorix::content
