#pragma once

#include <string>
#include <vector>

#include "common/table.h"
#include "portraits/painter.h"

namespace quorix::content {

enum class Rarity { N, R, SR, SSR };

/// How one monster kind is put together from parts.
struct Look {
    std::string key;
    Rarity rarity;
    std::string element;
    std::string body;
    Fittings fittings;
    Palette palette;
    /// Takes the blame for what turns out wrong while drawing.
    const Row* row;
};

/// One look for each monster of `roster`, in its order. All arguments must outlive the looks.
std::vector<Look> ReadLooks(const Table& roster, const Table& looks, const PartLibrary& parts,
                            const Ramps& ramps);

}  // namespace quorix::content
