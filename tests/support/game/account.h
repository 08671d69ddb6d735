/// All the records of one player, to prepare them on the server before a sign-in or to read them back.
#pragma once

#include <string>
#include <vector>

#include "data/player/user_egg_info.h"
#include "data/player/user_info.h"
#include "data/player/user_monster_info.h"
#include "data/player/user_shop_info.h"
#include "support/monster_kind.h"

namespace quorix {

class TestServer;

struct Account {
    /// A returning player without cards, who last signed in at the test server's start time.
    Account();

    /// With the next identifier and no rolled offsets. The capacity grows with the cards at the sign-in.
    CardPtr AddCard(int monsterKind, int level = 1);
    /// Of the kinds 1, 2, 3 and so on, starting over after the last.
    void AddCards(int count, int level = 1);
    EggPtr AddEgg(int eggKind, int battlesCounted, int monsterInside = 1);
    /// In slot order; null leaves a slot empty.
    void SetTeam(int teamIndex, const std::vector<CardPtr>& team);
    /// Null when no card has that identifier.
    CardPtr Card(int id) const;
    /// Ascending.
    std::vector<int> CardIds() const;

    void WriteTo(TestServer& server, const std::string& device) const;
    /// `cards` has every stored copy, in page order, so a duplicate shows.
    static Account ReadFrom(const TestServer& server, const std::string& device);

    /// Dates and volumes are written from the typed fields; reading fills the dates and the texts only.
    UserInfo profile;
    std::vector<CardPtr> cards;
    std::vector<EggPtr> eggs;
    std::vector<OfferPtr> shop;
    int gold = ConstData::goldInit;
    bool giftShown = true;
    /// A preference of the device and no record: `GameDriver::SignIn` sets it.
    bool guideDone = true;
};

}  // namespace quorix
