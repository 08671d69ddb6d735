#include "balance/player.h"

#include <algorithm>

#include "balance/collection.h"
#include "cards/level_up/feeding.h"
#include "data/rules/game_data.h"
#include "engine/scene/time.h"

namespace quorix::balance {
namespace {

// Seconds that an unhurried player spends on the screens.
constexpr double kStartUpSeconds = 60;
constexpr double kBetweenBattlesSeconds = 5;
constexpr double kVideoSeconds = 30;
constexpr double kEggSeconds = 3;
constexpr double kTeamSeconds = 20;
/// A purchase, a feeding or a fusion.
constexpr double kDealSeconds = 6;

constexpr int kTriesBeforeReplaying = 3;
/// A stage counts as safe after this many wins in a row; after a loss the player goes this far back.
constexpr int kSafeWins = 2;
constexpr int kStagesBack = 2;
/// Up to this stage the player stays at the screen, and replays this many battles at a time.
constexpr int kLastStageByHand = 10;
constexpr int kReplaysByHand = 5;

/// Roughly what a step of rarity adds to a card's strength, and the experience that a player will make up for
/// one.
constexpr double kStrengthPerRarity = 0.05;
constexpr double kExperiencePerRarity = 10;

int RarityOf(const UserMonsterInfo& card) {
    return GameData::GetRareLevel(card.BaseInfo()->rare);
}

double Strength(const UserMonsterInfo& card) {
    return card.GetLevel() * (1 + kStrengthPerRarity * RarityOf(card));
}

double Promise(const UserMonsterInfo& card) {
    return FodderValue(card) + kExperiencePerRarity * RarityOf(card);
}

double MeanLevel(const Cards& cards) {
    double sum = 0;
    for (const CardPtr& card : cards) sum += card->GetLevel();
    return sum / static_cast<double>(cards.size());
}

Cards CardsToKeep() {
    Cards keep = BestCards(Strength);
    for (const CardPtr& card : BestCards(Promise)) keep.push_back(card);
    return keep;
}

class Player {
public:
    explicit Player(Replays habit) : habit_(habit) {}

    Career Play(double seconds) {
        Spend(kStartUpSeconds);
        TakeGift();
        TakeAutomaticTeam();
        // Like anyone new, it fights before it finds the shop.
        TryNextStage();
        Shop();
        while (Now() < seconds && career_.stages.back().wonAt == kNever) {
            TendCollection();
            if (!IsBeginner() && career_.firstFusion == kNever) WorkTowardsFusion();
            PickTeam(BestCards(Strength));
            if (!TryNextStage()) Train();
        }
        return career_;
    }

private:
    double Now() const { return Time::RealNow() + secondsOnScreens_; }
    static bool IsBeginner() { return SaveData::Profile().HighestLevel <= kLastStageByHand; }
    void Spend(double seconds) { secondsOnScreens_ += seconds; }

    void Note(const Outcome& outcome) {
        career_.longestBattle = std::max(career_.longestBattle, outcome.seconds);
        const auto hasRisen = [](const CardPtr& card) { return card->GetLevel() > 1; };
        if (std::ranges::any_of(SaveData::Cards().GetInfos().InfosList, hasRisen))
            career_.firstLevelUp = std::min(career_.firstLevelUp, Now());
    }

    Outcome Fight(int stage) {
        Spend(kBetweenBattlesSeconds);
        const Outcome outcome = FightStage(stage, GameSpeedType::Double);
        Note(outcome);
        return outcome;
    }

    bool TryNextStage() {
        const int stage = SaveData::Profile().HighestLevel;
        Career::Stage& record = career_.stages.at(stage - 1);
        record.teamLevel = team_.empty() ? 1 : MeanLevel(team_);
        for (int attempt = 0; attempt < kTriesBeforeReplaying; ++attempt) {
            ++record.tries;
            record.win = Fight(stage);
            if (!record.win.won) continue;
            record.wonAt = Now();
            return true;
        }
        return false;
    }

    int FindStageToReplay() {
        if (habit_ == Replays::FirstStage) return 1;
        for (int stage = SaveData::Profile().HighestLevel - 1; stage > 1; stage -= kStagesBack) {
            int wins = 0;
            while (wins < kSafeWins && Fight(stage).won) ++wins;
            if (wins == kSafeWins) return stage;
        }
        return 1;
    }

    void Train() {
        // A video brings new offers.
        Spend(kVideoSeconds);
        Shop();
        PickTeam(BestCards(Promise));
        const int stage = FindStageToReplay();
        if (IsBeginner()) {
            for (int replay = 0; replay < kReplaysByHand; ++replay) Fight(stage);
            return;
        }
        Spend(kVideoSeconds);
        FightForAnHour(stage, [this](const Outcome& outcome) { Note(outcome); });
    }

    /// Takes two spare cards along to the first stage until they have the level.
    void WorkTowardsFusion() {
        const Cards pair = NearestToFusion(CardsToKeep());
        Cards team = BestCards(Strength);
        std::ranges::copy_backward(pair, team.end());
        PickTeam(team);
        for (const CardPtr& card : pair) {
            while (card->GetLevel() < ConstData::cardFuseMinLevel && Fight(1).won) continue;
        }
        TendCollection();
    }

    void PickTeam(const Cards& team) {
        if (!std::ranges::is_permutation(team, team_)) Spend(kTeamSeconds);
        team_ = team;
        Field(team_);
    }

    void Shop() { Spend(GoShopping(BestCards(Promise)) * kDealSeconds); }

    void TendCollection() {
        Spend(MakeRoom() * kVideoSeconds);
        const bool nestIsFull = GameData::GetUserEggCountResult();
        Spend(OpenEggs(nestIsFull) * kEggSeconds + (nestIsFull ? kVideoSeconds : 0));
        Spend(FeedCopies() * kDealSeconds);
        const int fusions = FuseSpares(CardsToKeep());
        Spend(fusions * kDealSeconds);
        if (fusions > 0) career_.firstFusion = std::min(career_.firstFusion, Now());
    }

    Replays habit_;
    Career career_;
    Cards team_;
    double secondsOnScreens_ = 0;
};

}  // namespace

double Career::TimeSpentOn(int stage) const {
    if (At(stage).wonAt == kNever) return kNever;
    return At(stage).wonAt - (stage > 1 ? At(stage - 1).wonAt : 0);
}

Career PlayCareer(double seconds, Replays habit) {
    return Player(habit).Play(seconds);
}

}  // namespace quorix::balance
