#include <set>
#include <thread>

#include "data/rules/signals.h"
#include "framework/events/delegate_mgr.h"
#include "player_data/player_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Teams = Player;

TEST_F(Teams, TheProposalTakesTheBestRatedKindsAndDrawsAmongEquals) {
    OwnCards(7);
    SaveData::Cards().AddOne(NewCard(145), false);
    std::set<int> everProposed;
    DelegateMgr::Instance().automaticTeamMonsterCard.Add(ui.Find("GameRoot"),
                                                         [&](const std::vector<CardPtr>& team) {
                                                             ASSERT_THAT(team, SizeIs(6));
                                                             EXPECT_EQ(team.front()->MID, 145);
                                                             for (const CardPtr& card : team)
                                                                 everProposed.insert(card->ID);
                                                         });
    Random::Seed(1);
    for (int proposal = 0; proposal < 20; ++proposal) GameData::AutomaticTeamMonsterCard(0);
    EXPECT_THAT(everProposed, SizeIs(8));
}

TEST_F(Teams, TheFightTeamIsStoredWithItsGapsAndNeverEmpty) {
    OwnCards(5);
    GameData::SaveUserTeamInfo({Card(5), nullptr, Card(2)}, 1);
    GameData::UpdateUserFightCardInfos(1);
    GameData::UpdateUserFightCardInfos(2);
    Settle();
    EXPECT_THAT(Ids(ReadTeam(Stored("TeamData")).value().TeamData), ElementsAre(5, 0, 2, 0, 0, 0));
}

class Arena : public Player {
protected:
    static void PlayTenthMatch() {
        SaveData::Profile().arenaTimes = 9;
        GameData::UpdateUserArenaTimes(1);
        GameData::AreanGameOver("me", "rival", "1");
    }
};

TEST_F(Arena, TheTenthMatchGivesACardThatIsSavedAndTheEleventhIsRefused) {
    PlayTenthMatch();
    GameData::AreanGameOver("me", "rival", "1");
    EXPECT_FALSE(GameData::TaskAwardEvent);
    SignInAgain();
    ASSERT_THAT(Owned(), SizeIs(1));
    EXPECT_EQ(Card(1)->Orgin, AllEnum::MonsterOrginType::AreanAward);
    EXPECT_FALSE(GameData::IsCanArean());
    ui.RunUntilSeen("每日只能挑战十次");
}

TEST_F(Arena, WithAFullBoxTheCardWaitsForMoreSlots) {
    OwnCards(50);
    PlayTenthMatch();
    ui.Run(1);
    ui.PressText("放弃");
    EXPECT_THAT(Owned(), SizeIs(50));

    GameData::UpdateUserCardCount(20);
    GameData::TaskAwardEvent();
    SignInAgain();
    EXPECT_THAT(Owned(), SizeIs(51));
}

class Ranking : public Player {
protected:
    Ranking() {
        OwnCards(1);
        GameData::SaveUserTeamInfo({Card(1)}, 0);
        GameData::UpdateUserFightCardInfos(0);
        Settle();
    }

    void AddRivals(int count) {
        for (int number = 0; number < count; ++number) {
            const std::string device = "rival" + std::to_string(number);
            server.Store(device, "UserData", json::ToJson(UserInfo{.NickName = "对手", .deviceID = device}));
            server.Store(device, "TeamData", Stored("TeamData"));
        }
    }

    static std::vector<int> LoadedRanks() {
        std::vector<int> ranks;
        for (const RankPtr& entry : GameData::curRankAllDataInfos()) {
            ranks.push_back(std::stoi(entry->RankInfoInstance.rank));
        }
        return ranks;
    }
};

TEST_F(Ranking, PagesOfSevenCoverTheFirstHundredAndAreCountedBeforeTheFlagClears) {
    AddRivals(104);
    GameData::StartGetRankInfos("me");
    for (int page = 0; page < 15; ++page) {
        while (GameData::curIsGettingData) std::this_thread::yield();
        EXPECT_EQ(GameData::getDataTimes, std::min(page + 1, 14));
        EXPECT_EQ(GameData::getRankDataIsOver, page == 14);
        EXPECT_THAT(GameData::TakeRankPage(page).value(), SizeIs(page < 14 ? 7 : 2));
        EXPECT_THAT(GameData::TakeRankPage(page).value(), IsEmpty());
        EXPECT_FALSE(GameData::TakeRankPage(page + 1));
        GameData::StartOtherRankInfos("me");
    }
    Settle();
    const std::vector<int> ranks = LoadedRanks();
    ASSERT_THAT(ranks, SizeIs(100));
    for (int row = 0; row < 100; ++row) EXPECT_EQ(ranks[row], row + 1);

    EXPECT_EQ(GameData::curRankAllDataInfos().at(50)->SelfInfoInstance.NickName, "游 客");
    EXPECT_EQ(GameData::RankSelfInfos()->SelfInfoInstance.NickName, "小明");
}

TEST_F(Ranking, OnlyTheNewestLoadDelivers) {
    AddRivals(20);
    server.Break(Fault::Hold, {"GetRankInfoByRank"}, 1);
    GameData::StartGetRankInfos("me");
    server.WaitUntilHeld();
    GameData::StartGetRankInfos("me");
    server.Mend();
    Settle();
    EXPECT_THAT(LoadedRanks(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(GameData::getDataTimes, 1);
}

TEST_F(Ranking, AFailedPageEndsTheLoadAndAFailedOwnEntryKeepsTheOldOne) {
    PlayerInfoSignals::rankScore.Set("0");
    GameData::StartGetRankInfos("me");
    Settle();
    EXPECT_EQ(PlayerInfoSignals::rankScore.Get(), "1600");

    server.Break(Fault::Error);
    GameData::StartGetRankInfos("me");
    Settle();
    EXPECT_TRUE(GameData::getRankDataIsOver);
    EXPECT_FALSE(GameData::curIsGettingData);
    EXPECT_THAT(LoadedRanks(), IsEmpty());
    EXPECT_TRUE(GameData::RankSelfInfos());
}

}  // namespace
}  // namespace quorix
