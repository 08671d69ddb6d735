/*
 * Throws random teams at each other to show that a seed fixes a battle completely, and that skills
 * can be used without driving a unit out of bounds. RandomTeam draws the cards and Fight plays
 * them frame by frame, running CheckBounds after every step and recording everyone's HP. The
 * second test keeps a list of owned cards whose skills are not all used yet, and fields them until
 * the list is empty or the battles run out.
 */
#include <cmath>

#include "battle/records.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace quorix {
namespace {

// Card kinds are drawn from 1 up to and including this number, as the upper end of Range is
// exclusive.
constexpr int kKinds = 145;
constexpr uint64_t kSeed = 2024;

class RandomTeams : public BattleTest {
protected:
    RandomTeams() {
        Log::SetEnabled(false);
        // Coarse frames keep many battles affordable. The destructor turns the log back on for the
        // tests that follow.
        frameSeconds = 0.1f;
    }
    ~RandomTeams() override { Log::SetEnabled(true); }

    TeamCards RandomTeam(int level) {
        TeamCards team;
        for (CardPtr& card : team) card = MakeCard(draws.Range(1, kKinds + 1), level);
        return team;
    }

    // Throws at the first broken rule instead of noting a failure, so a battle stops in the very
    // frame that went wrong. A dead unit must have exactly 0 HP.
    static void CheckBounds() {
        for (MonsterCard* unit : Battle().MonstorList) {
            const float shield = unit->shield.GetSurValue();
            const bool sound = std::isfinite(unit->CurBlood()) && unit->CurBlood() >= 0 &&
                               unit->CurActionValue() >= 0 && unit->CurActionValue() <= 101 && shield >= 0 &&
                               shield <= unit->shield.GetBaseValue() && unit->owner->Mp() >= 0 &&
                               unit->owner->Mp() <= 10 && (!unit->isDie || unit->CurBlood() == 0);
            if (!sound) throw UiError(unit->Kind().name + " is out of bounds");
            for (const IntNumeric* attribute : unit->combatNum.All()) {
                if (attribute->Value < attribute->minValue || attribute->Value > attribute->maxValue) {
                    throw UiError(unit->Kind().name + " has an attribute out of bounds");
                }
            }
        }
    }

    /// Answers every unit's HP after every frame.
    std::vector<float> Fight(const TeamCards& player, const TeamCards& enemy) {
        // Ends battles that neither side can win.
        constexpr int kMostFrames = 3000;
        Start(player, enemy);
        Battle().SetGameSpeed(GameSpeedType::Four);
        std::vector<float> history;
        for (int frame = 0; frame < kMostFrames && !IsOver(); ++frame) {
            Step();
            CheckBounds();
            for (const MonsterCard* unit : Battle().MonstorList) history.push_back(unit->CurBlood());
        }
        return history;
    }

    // Separate from the global Random, so drawing teams and seeding a battle do not disturb each
    // other.
    RandomStream draws{kSeed};
};

TEST_F(RandomTeams, TheSameSeedGivesTheSameBattle) {
    const TeamCards player = RandomTeam(30);
    const TeamCards enemy = RandomTeam(30);
    const auto replay = [&](uint64_t seed) {
        // Seeded right before Start, so that everything random in the battle follows from this
        // seed.
        Random::Seed(seed);
        return Fight(player, enemy);
    };
    const std::vector<float> first = replay(5);
    EXPECT_TRUE(first == replay(5));
    EXPECT_FALSE(first == replay(6));
}

// A skill's proficiency shows that it was used, so the player's side is made of owned cards.
TEST_F(RandomTeams, EverySkillOfTheGameIsUsedWithinBounds) {
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    Account account;
    account.AddCards(kKinds);
    Quit();
    SignIn(account);
    std::vector<CardPtr> unproven;
    // These are the signed-in player's own card objects, so the proficiency gained in battle can
    // be read from them afterwards.
    for (const int id : account.CardIds()) unproven.push_back(SaveData::Cards().GetMonsterInfoFromID(id));

    constexpr int kMostBattles = 300;
    for (int battle = 0; battle < kMostBattles && !unproven.empty(); ++battle) {
        const int level = draws.Range(10, 61);
        TeamCards player = RandomTeam(level);
        for (size_t slot = 0; slot < std::min(player.size(), unproven.size()); ++slot) {
            // A step of a shuffle: slot 1 draws only from index 1 onwards, so no card is fielded
            // twice in one team. Slots beyond the unproven cards keep their random ones.
            std::swap(unproven[slot], unproven[draws.Range(static_cast<int>(slot), std::ssize(unproven))]);
            player[slot] = unproven[slot];
            player[slot]->SetLevel(level);
            UseAllSkills(*player[slot]);
        }
        // The enemy's level lies between 8 below and 3 above the player's.
        Fight(player, RandomTeam(level + draws.Range(-8, 4)));
        std::erase_if(unproven,
                      [](const CardPtr& card) { return card->SK1_EXP && card->SK2_EXP && card->SK3_EXP; });
    }
    for (const CardPtr& card : unproven)
        ADD_FAILURE() << "A skill of " << card->BaseInfo()->name << " was never used";
}

}  // namespace
}  // namespace quorix
