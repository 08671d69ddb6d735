#pragma once

#include <span>

#include "common/picture.h"

namespace quorix::content {

struct ContactSheetLayout {
    int columns = 12;
    int cell_size = 110;
    Pixel background = {0x4C, 0x3E, 0x9A, 0xFF};
};

/// All `pictures` in a grid, each shrunk to fit its cell, for judging a set of art at a glance.
Picture ContactSheet(std::span<const Picture> pictures, const ContactSheetLayout& layout = {});

}  // namespace quorix::content
