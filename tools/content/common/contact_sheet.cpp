#include "common/contact_sheet.h"

#include <algorithm>

namespace quorix::content {
namespace {

constexpr int kGap = 6;

Picture ShrinkToFit(const Picture& picture, int size) {
    const int longest = std::max(picture.Width(), picture.Height());
    if (longest <= size) return picture;
    return Resize(picture, std::max(picture.Width() * size / longest, 1),
                  std::max(picture.Height() * size / longest, 1));
}

}  // namespace

Picture ContactSheet(std::span<const Picture> pictures, const ContactSheetLayout& layout) {
    const int count = static_cast<int>(pictures.size());
    const int rows = (count + layout.columns - 1) / layout.columns;
    const int pitch = layout.cell_size + kGap;
    Picture sheet(layout.columns * pitch + kGap, rows * pitch + kGap, layout.background);
    for (int i = 0; i < count; ++i) {
        const Picture cell = ShrinkToFit(pictures[i], layout.cell_size);
        Draw(sheet, cell, kGap + i % layout.columns * pitch + (layout.cell_size - cell.Width()) / 2,
             kGap + i / layout.columns * pitch + (layout.cell_size - cell.Height()) / 2);
    }
    return sheet;
}

}  // namespace quorix::content
