#pragma once

#include <optional>

#include "engine/scene/fields.h"

namespace quorix {

/// A field that a layout may leave unset, or unset again with an empty text.
template <class T>
void ParseField(std::string_view text, const FieldContext& context, std::optional<T>& value) {
    value.reset();
    if (!text.empty()) ParseField(text, context, value.emplace());
}

}  // namespace quorix
