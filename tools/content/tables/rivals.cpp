/*
 * Makes practice opponents from bands, each a row with a list of names and ranges for level, card
 * count and score. A rival's place among the names picks its values from those ranges, and random
 * draws vary its matches, monsters and card levels. One maker serves all bands, because its
 * counter numbers the rivals and its random engine runs on from one to the next. The result is a
 * single JSON text.
 */
#include "tables/rivals.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "engine/json/json.h"
#include "tables/cells.h"

namespace quorix::content {
namespace {

// Only the fields of a card and a profile that differ between rivals; a reader keeps its defaults for the
// rest.

struct RivalCard {
    int ID = 0;
    int LV = 0;
    int MID = 0;
    // Skill ids as text in the order of use, filled up to five entries with "X".
    std::vector<std::string> ALT;
    int SK1_LV = 0;
    int SK2_LV = 0;
    int SK3_LV = 0;

    QUORIX_RECORD(RivalCard, ID, LV, MID, ALT, SK1_LV, SK2_LV, SK3_LV)
};

struct RivalProfile {
    std::string NickName;
    std::string deviceID;

    QUORIX_RECORD(RivalProfile, NickName, deviceID)
};

struct RivalTeam {
    // A rival with fewer cards leaves the last slots at their defaults, with ID 0.
    std::array<RivalCard, kTeamSize> TeamData;

    QUORIX_RECORD(RivalTeam, TeamData)
};

struct Rival {
    std::string deviceID;
    int score = 0;
    int wincnt = 0;
    int losecnt = 0;
    RivalProfile UserData;
    RivalTeam TeamData;

    QUORIX_RECORD(Rival, deviceID, score, wincnt, losecnt, UserData, TeamData)
};

struct RivalFile {
    std::vector<Rival> rivals;

    QUORIX_RECORD(RivalFile, rivals)
};

// A rival's order may name three places at most, so at least two of the five slots stay open.
constexpr int kOpenOrderSlots = 3;
// A card is 0 to 2 levels below its rival's level, but never below 1.
constexpr int kLevelSpread = 3;

// A plausible record: a few matches for each level, and a lead in wins that explains the score.
constexpr int kFewestMatches = 4;
constexpr int kMatchesPerLevel = 3;
constexpr int kEvenScore = 1600;
constexpr int kScorePerNetWin = 14;

class RivalMaker {
public:
    explicit RivalMaker(const Roster& roster) : roster_(roster) {}

    Rival Make(const Row& band, const std::string& name, int place, int bandSize) {
        const int level = Range(band, "level", 1, kTopCardLevel).At(place, bandSize);
        const int cardCount = Range(band, "cards", 1, kTeamSize).At(place, bandSize);

        // The counter is not reset between bands, so the ids stay unique in the whole file.
        Rival rival{.deviceID = fmt::format("rival-{:03}", ++count_)};
        rival.UserData = {name, rival.deviceID};
        rival.score = Range(band, "score", 0, kLargestNumber).At(place, bandSize);
        // At level 10 with a score of 1740 the lead is 140 / 14 = 10. The even matches are 4 + 15
        // plus a draw from 0 to 13, so the rival has 19 to 32 losses and 10 more wins than that. A
        // score below 1600 adds to the losses instead.
        const int lead = (rival.score - kEvenScore) / kScorePerNetWin;
        const int evenMatches = kFewestMatches + level * kMatchesPerLevel / 2 + Below(kFewestMatches + level);
        rival.wincnt = evenMatches + std::max(lead, 0);
        rival.losecnt = evenMatches + std::max(-lead, 0);

        const std::vector<const Monster*> kinds = PickKinds(band, cardCount);
        for (int slot = 0; slot < cardCount; ++slot) {
            rival.TeamData.TeamData[slot] =
                MakeCard(band, *kinds[slot], slot, std::max(1, level - Below(kLevelSpread)));
        }
        return rival;
    }

private:
    /// Different kinds, the sturdiest in front.
    std::vector<const Monster*> PickKinds(const Row& band, int count) {
        const std::vector<std::string> rarities = Split(band.Text("rarities"), ' ');
        std::vector<const Monster*> kinds;
        while (std::ssize(kinds) < count) {
            // A rarity listed twice in the cell is drawn twice as often.
            const std::string& rarity = rarities[Below(std::ssize(rarities))];
            std::vector<const Monster*> choices;
            for (const Monster& kind : roster_) {
                if (kind.info.rare == rarity && std::ranges::count(kinds, &kind) == 0)
                    choices.push_back(&kind);
            }
            // Kinds already picked are left out, so a team can use up a rarity even if the band
            // lists others.
            if (choices.empty()) band.Fail("too few kinds of this rarity", rarity);
            kinds.push_back(choices[Below(std::ssize(choices))]);
        }
        // Sorts by health plus defence, highest first, and slots are filled in this order. Equal
        // kinds keep the order in which they were drawn.
        std::ranges::stable_sort(kinds, std::greater(), [](const Monster* kind) {
            return kind->info.bloodEvaluate + kind->info.defenceEvaluate;
        });
        return kinds;
    }

    static RivalCard MakeCard(const Row& band, const Monster& kind, int slot, int level) {
        const int skillLevel = ToIntWithin(band, band.Text("skill_level"), 1, kTopSkillLevel);
        std::vector<std::string> order;
        for (const int place : kind.SkillOrder(ReadOrder(band, kOpenOrderSlots), slot)) {
            // Places count from 1, the kit's array from 0.
            order.push_back(std::to_string(kind.kit[place - 1].info.ID));
        }
        order.resize(kOrderSlots, "X");
        return {slot + 1, level, kind.info.ID, order, skillLevel, skillLevel, skillLevel};
    }

    /// The engine's raw output is the same on every platform; the standard distributions are not.
    int Below(std::ptrdiff_t bound) { return static_cast<int>(random_() % bound); }

    // The kinds picked are pointers into this roster, so it has to outlive the maker.
    const Roster& roster_;
    // Starts from the engine's default seed on each run. Adding, removing or reordering draws
    // changes the rivals made after that point.
    std::mt19937 random_;
    int count_ = 0;
};

}  // namespace

std::string MakeRivals(const Table& bands, const Roster& roster) {
    RivalMaker maker(roster);
    RivalFile file;
    std::set<std::string> taken;
    for (const Row& band : bands) {
        const std::vector<std::string> names = band.Words("names");
        const int bandSize = static_cast<int>(names.size());
        for (int place = 0; place < bandSize; ++place) {
            // Names must differ across all bands, not only within one.
            if (!taken.insert(names[place]).second) band.Fail("another rival has this name", names[place]);
            file.rivals.push_back(maker.Make(band, names[place], place, bandSize));
        }
    }
    return json::ToJson(file);
}

}  // namespace quorix::content
