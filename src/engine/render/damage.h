#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"

namespace quorix {

/// The parts of the canvas that have to be drawn again, as a few rectangles that do not overlap.
class Damage {
public:
    void Add(Rect area);

    /// Adds whatever can look different between two lists, each taken from its given item on.
    void AddDifference(const DrawList& before, std::size_t firstBefore, const DrawList& after,
                       std::size_t firstAfter);

    const std::vector<Rect>& Areas() const { return areas_; }

private:
    std::vector<Rect> areas_;
};

}  // namespace quorix
