/*
 * Gives the alignment enums the names by which fields know them.
 */
#pragma once

#include "engine/render/text_layout.h"
#include "engine/scene/fields.h"

namespace quorix {

QUORIX_ENUM_NAMES(HorizontalAlign, Left, Center, Right)
QUORIX_ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

}  // namespace quorix
