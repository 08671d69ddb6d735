#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <vector>

#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "net_client/connected_client.h"
#include "support/monster_kind.h"
#include "support/ui_driver.h"

namespace quorix {

inline CardPtr NewCard(int kind = 1) {
    return std::make_shared<UserMonsterInfo>(Kind(kind), false);
}

inline std::vector<int> Ids(const std::vector<CardPtr>& cards) {
    std::vector<int> ids;
    for (const CardPtr& card : cards) ids.push_back(card ? card->ID : 0);
    return ids;
}

/// The next draws give these values; later ones are left to chance.
inline void ForceDraws(std::deque<int> draws) {
    Random::Force([draws](int, int) mutable -> std::optional<int> {
        if (draws.empty()) return std::nullopt;
        const int draw = draws.front();
        draws.pop_front();
        return draw;
    });
}

/// A new player with 1,000 gold, signed in to a server of their own, and the layers that panels open on.
class Player : public ConnectedClient {
protected:
    static constexpr int kGold = 1000;

    Player();
    ~Player() override;

    /// Forgets everything in memory and loads the stored records, as the next run would.
    void SignInAgain();
    /// Waits for every save, and for those that their outcomes start.
    static void Settle();
    /// Ends all faults and lets the failed saves be repeated.
    void Recover();

    /// Adds and saves that many cards, whose identifiers count from 1.
    void OwnCards(int count);
    static std::vector<CardPtr>& Owned() { return SaveData::Cards().GetInfos().InfosList; }
    static CardPtr Card(int id) { return SaveData::Cards().GetMonsterInfoFromID(id); }
    /// Removes the cards and tells the server, as fusing and feeding do.
    static void Consume(const std::vector<int>& ids);
    static EggPtr OwnEgg(const std::string& rare);
    static std::vector<EggPtr>& Eggs() { return SaveData::Eggs().GetInfos().InfosList; }

    std::string Stored(const std::string& key) const { return server.Stored("me", key).value_or("(none)"); }
    std::vector<int> StoredPage(int page) const;

    UiDriver ui;
};

}  // namespace quorix
