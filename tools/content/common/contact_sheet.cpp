/*
 * Shrinks pictures to a common cell size and draws them centred in a grid, row by row.
 */
#include "common/contact_sheet.h"

#include <algorithm>
#include <vector>

namespace quorix::content {
namespace {

constexpr int kGap = 6;

Picture ShrinkToFit(const Picture& picture, int size) {
    const int longest = std::max(picture.Width(), picture.Height());
    if (longest <= size) return picture;
    // 200x50 in a cell of 110 becomes 110x27. The lower bound of 1 keeps a very thin picture from
    // rounding down to nothing.
    return Resize(picture, std::max(picture.Width() * size / longest, 1),
                  std::max(picture.Height() * size / longest, 1));
}

}  // namespace

Picture ContactSheet(std::span<const Picture> pictures, const ContactSheetLayout& layout) {
    std::vector<Picture> cells;
    int row_height = 0;
    for (const Picture& picture : pictures) {
        cells.push_back(ShrinkToFit(picture, layout.cell_size));
        // All rows share the height of the tallest shrunk picture, so a set of wide, low pictures
        // gives a compact sheet.
        row_height = std::max(row_height, cells.back().Height());
    }

    const int count = static_cast<int>(cells.size());
    // Rounds up: 13 pictures in 12 columns need 2 rows, and no pictures need none.
    const int rows = (count + layout.columns - 1) / layout.columns;
    const int column_pitch = layout.cell_size + kGap;
    const int row_pitch = row_height + kGap;
    Picture sheet(layout.columns * column_pitch + kGap, rows * row_pitch + kGap, layout.background);
    for (int i = 0; i < count; ++i) {
        Draw(sheet, cells[i],
             kGap + i % layout.columns * column_pitch + (layout.cell_size - cells[i].Width()) / 2,
             kGap + i / layout.columns * row_pitch + (row_height - cells[i].Height()) / 2);
    }
    return sheet;
}

}  // namespace quorix::content
