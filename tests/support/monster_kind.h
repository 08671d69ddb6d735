#pragma once

#include <stdexcept>
#include <string>

#include "data/design/static_data_root.h"

namespace quorix {

/// The design record of a monster kind. Throws for one that does not exist.
inline const MonsterBaseInfo& Kind(int id) {
    const MonsterBaseInfo* kind = StaticDataRoot::Instance().GetMonsterBaseData().GetInfoById(id);
    if (!kind) throw std::invalid_argument("there is no monster kind " + std::to_string(id));
    return *kind;
}

}  // namespace quorix
