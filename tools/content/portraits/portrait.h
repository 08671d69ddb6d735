#pragma once

#include "common/picture.h"
#include "portraits/look.h"

namespace quorix::content {

/// In design units.
inline constexpr int kPortraitSize = 256;
inline constexpr int kPortraitGround = 236;
inline constexpr int kHeadMarkerSize = 48;

/// One monster, sized to fill its box without being cut, and the pictures made of it.
class Portrait {
public:
    /// Both must outlive the portrait. Throws if the look names a part for which its body has no slot.
    Portrait(const PartLibrary& parts, const Look& look);

    const Look& GetLook() const { return *look_; }

    /// The whole figure with its shadow and the effects of its rarity, at `scale` pixels per unit.
    Picture Figure(double scale) const;
    /// The face on a disc in the colour of its rarity.
    Picture HeadMarker(double scale) const;

private:
    Brush BodyBrush(const Transform& transform) const;

    const PartLibrary* parts_;
    const Look* look_;
    /// From the coordinates of the parts to those of the box.
    Transform fit_{1};
    Oval face_{};
};

}  // namespace quorix::content
