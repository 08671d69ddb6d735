/*
 * Builds a signed-in player on a fake server and gives the tests their common steps. The
 * constructor stores a small account and signs in; the destructor mends the server before it
 * closes the game, so the last saves can finish. SignInAgain stands for a restart: it waits for
 * the queue, resets the game's state and reads everything back from the stored texts. Helpers that
 * prepare cards end by forgetting the server's calls, so that a test counts only its own.
 */
#include "player_data/player_fixture.h"

#include "engine/core/text.h"

namespace quorix {

Player::Player() {
    BootstrapSignals::serverInitIsSuccess = true;
    server.Store("me", "UserData", R"({"NickName":"小明","deviceID":"me"})");
    server.Store("me", "DefaultNickName", "1");
    server.Store("me", "Gold", std::to_string(kGold));
    for (const char* key : {"UserMonsterData0", "UserEggData", "UserShopData"}) {
        server.Store("me", key, R"({"InfosList":[]})");
    }
    ui.Show("Prefabs/GameRoot");
    SignInAgain();
}

Player::~Player() {
    server.Mend();
    GameData::CloseAllThread();
    // The forced draws outlive the fixture, so they have to be removed for the next test.
    Random::Force({});
}

void Player::SignInAgain() {
    Settle();
    GameData::Reset();
    GameData::MonsterClassify();
    SaveData::Instance().GetUserData().ReadRemoteServerInfos(Stored("UserData"));
    // Stops at the first page that is absent, so cards on any later page are not read.
    for (int page = 0; const auto text = server.Stored("me", "UserMonsterData" + std::to_string(page));
         ++page) {
        SaveData::Cards().ReadRemoteServerInfos(*text);
    }
    SaveData::Cards().FinishLoad();
    SaveData::Eggs().ReadRemoteServerInfos(Stored("UserEggData"));
    SaveData::Shop().ReadRemoteServerInfos(Stored("UserShopData"));
    GameData::curGoldNum = GameData::curGoldNumTemp = TryParseInt(Stored("Gold")).value();
    GameData::IsIntoGame = true;
    // Loading may queue writes of its own. They are finished and then forgotten, so the test
    // starts with no calls.
    Settle();
    server.ForgetCalls();
}

void Player::Settle() {
    // A save that finishes may queue another, so the wait is repeated until the queue is idle.
    do {
        WaitForWorkers();
    } while (!SaveQueue::IsIdle());
}

void Player::Recover() {
    server.Mend();
    ASSERT_TRUE(SaveQueue::Flush(kPatience));
}

// The count is the total to reach, not a number to add; with enough cards owned it only saves.
// Identifiers follow the position in the list, so the cards already there should be 1 to n.
void Player::OwnCards(int count) {
    std::vector<CardPtr>& cards = Owned();
    while (std::ssize(cards) < count) {
        cards.push_back(NewCard());
        cards.back()->ID = static_cast<int>(cards.size());
    }
    // The cards went in without AddOne and its check for room, so the capacity has to follow: 58
    // cards give 78.
    if (count > SaveData::Profile().GetUserCardCount()) SaveData::Profile().SetUserCardCount(count + 20);
    GameData::SaveUserMonsterCardData(false);
    Settle();
    server.ForgetCalls();
}

void Player::Consume(const std::vector<int>& ids) {
    std::vector<CardOperation> removals;
    for (const int id : ids) {
        // Noted before RemoveOne, after which Card(id) would no longer find the card.
        removals.push_back({CardOperation::Remove, Card(id)});
        SaveData::Cards().RemoveOne(Card(id), false);
    }
    SaveData::Cards().OperateMonsterData(removals);
}

EggPtr Player::OwnEgg(const std::string& rare) {
    // A copy, so that a test can change its egg without changing the kind.
    const auto egg = std::make_shared<UserEggInfo>(*GameData::EggKindOf(rare));
    SaveData::Eggs().AddOne(egg, true);
    return egg;
}

std::vector<int> Player::StoredPage(int page) const {
    return Ids(json::FromJson<UserMonsterInfos>(Stored("UserMonsterData" + std::to_string(page))).InfosList);
}

}  // namespace quorix
