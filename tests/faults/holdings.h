/// What a player would miss, in a form that compares and prints.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/game/account.h"

namespace quorix {

struct Holdings {
    /// What the running game holds.
    static Holdings InGame();
    static Holdings Of(const Account& account);

    bool operator==(const Holdings&) const = default;
    /// One line for each thing that differs; empty when nothing does.
    std::string DifferenceTo(const Holdings& other) const;
    /// Negative gold, an identifier used twice or a team member that is not owned; empty when all is sound.
    std::string Flaw() const;

    /// By identifier. The page, the creation time and the badge are left out.
    std::multimap<int, std::string> cards;
    std::vector<std::string> eggs;
    std::vector<int> teams;
    std::vector<int> soldOffers;
    int gold = 0;
    int highestStage = 0;
};

}  // namespace quorix
