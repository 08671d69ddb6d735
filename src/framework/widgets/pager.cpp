/*
 * Writes the page label and colors the two page buttons of a list whose pages count from 0.
 */
#include "framework/widgets/pager.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/const_data.h"

namespace quorix {
namespace {

void Tint(const Button* button, bool leadsSomewhere) {
    const Handle<Graphic> face = button->Owner()->GetComponentInChildren<Graphic>(true);
    face->SetColor(leadsSomewhere ? ConstData::colorNormal : ConstData::colorGray);
}

}  // namespace

void ShowPageLabel(Text* label, int page, int pageCount) {
    label->SetText(fmt::format("{}/{}", page + 1, pageCount));
}

// On page 2 of 3 only `previous` is lit, since 2 + 1 < 3 fails. An empty list is page 0 of 1 and
// grays both.
void TintPageButtons(Button* previous, Button* next, int page, int pageCount) {
    Tint(previous, page > 0);
    Tint(next, page + 1 < pageCount);
}

}  // namespace quorix
