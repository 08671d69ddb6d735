#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "framework/all_enum.h"

namespace quorix {

/// An egg kind.
struct EggBaseInfo {
    int ID = 0;
    std::string Rare;
    std::vector<float> Probability;  ///< percent chances of hatching an N, R, SR and SSR card
    std::vector<int> Golds;

    /// Throws when `Rare` names no rarity.
    EggRareType RareType() const {
        if (const auto type = EnumUtils::Parse<EggRareType>(Rare)) return *type;
        throw std::invalid_argument("egg kind " + std::to_string(ID) + " has the unknown rarity \"" + Rare +
                                    "\"");
    }

    QUORIX_RECORD(EggBaseInfo, ID, Rare, Probability, Golds)
};

}  // namespace quorix
