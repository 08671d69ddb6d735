/*
 * Reports the use of a dead handle as a `logic_error` that names the handle's type.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace quorix {

void ThrowNullHandle(const std::type_info& handleType) {
    throw std::logic_error("use of an empty or destroyed " + TypeName(handleType));
}

}  // namespace quorix
