/// The things a player does that take several server calls, each played from the hall by real presses.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/game/game_driver.h"

namespace quorix {

struct Flow {
    std::string name;
    /// Up to, but without, the step that makes the calls.
    std::function<void(GameDriver&)> approach;
    std::function<void(GameDriver&)> commit;
    /// Its first call is a payment, and it is called off when that fails.
    bool isPaid = false;
    /// The cards that it may change or consume.
    std::vector<int> cardsAtStake;
};

inline void PrintTo(const Flow& flow, std::ostream* stream) {
    *stream << flow.name;
}

/// The tile that shows the card on that panel. Throws when none does.
GameObject* TileOf(const GameDriver& game, const std::string& panel, int cardId);

/// Purchase, level-up, fusion, egg opening and battle end.
std::vector<Flow> AllFlows();

/// The player for all of them, with cards on two pages.
Account FlowAccount();

}  // namespace quorix
