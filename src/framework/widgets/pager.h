/// What every paged list does alike. Pages count from 0.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace quorix {

class Button;
class Text;

/// An empty list has one page too.
constexpr int PageCount(int itemCount, int pageSize) {
    return std::max(1, (itemCount + pageSize - 1) / pageSize);
}

/// Empty for a page that the list lacks.
template <class T>
std::span<const T> PageItems(const std::vector<T>& items, int page, int pageSize) {
    const int count = static_cast<int>(items.size());
    if (page < 0 || page * pageSize >= count) return {};
    return std::span(items).subspan(page * pageSize, std::min(pageSize, count - page * pageSize));
}

/// "1/3" on the first of three pages.
void ShowPageLabel(Text* label, int page, int pageCount);
/// Dims the image of a button that leads nowhere; both stay pressable.
void TintPageButtons(Button* previous, Button* next, int page, int pageCount);

}  // namespace quorix
