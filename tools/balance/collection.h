/// What a player does between battles, through the rules that the screens call. Without a server to confirm
/// them, payments go through at once.
#pragma once

#include <functional>
#include <vector>

#include "data/player/user_monster_info.h"

namespace quorix::balance {

using Cards = std::vector<CardPtr>;
/// How much a player thinks of a card; above zero.
using Worth = double (*)(const UserMonsterInfo&);

/// Opens the starter gift and its eggs.
void TakeGift();
/// Makes the team editor's proposal the current team.
void TakeAutomaticTeam();
/// The six best cards of different kinds, with a tank and a healer among them if those are nearly as good.
Cards BestCards(Worth worth);
/// Makes these cards the current team, with their skills raised and ordered.
void Field(const Cards& cards);

/// The two cards of one rarity that lack the fewest levels for a fusion, apart from those to keep; or none.
Cards NearestToFusion(const Cards& keep);

// Each returns how many times the player has done the thing.

/// Watches videos until the box has room for a visit to the shop and a nest of eggs.
int MakeRoom();
/// The ripe ones; with `unripeToo` all, which takes a video.
int OpenEggs(bool unripeToo);
/// Looks through new offers for copies of the team's cards, anything rarer than its commonest, and anything
/// cheap.
int GoShopping(const Cards& team);
/// Feeds each kind's most experienced card with its copies, as far as gold and the level cap allow.
int FeedCopies();
/// Fuses the pairs that the rules allow, apart from the cards to keep.
int FuseSpares(const Cards& keep);

}  // namespace quorix::balance
