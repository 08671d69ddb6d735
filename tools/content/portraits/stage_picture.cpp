/*
 * Plans and draws the pictures of the stages. ReadStages goes through the table in order and picks
 * a cast for each row, remembering which monsters earlier rows have used. DrawStage then sets that
 * cast on a scenery picture made beforehand, at the places that kFormations holds for its number.
 * DrawBattlefield needs no cast: it mirrors the scenery downwards and lays a shade over it.
 */
#include "portraits/stage_picture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "common/svg.h"

namespace quorix::content {
namespace {

struct Spot {
    /// Where the feet stand, with x from the middle.
    Point feet;
    // Factor on the portrait's box: 1.1 makes its 256 units 281.6 wide.
    double size;
};

/// The spots for a cast of one to five, leader first. They keep clear of the hall's title ribbon at the top
/// and of its arrows at the sides.
const std::vector<std::vector<Spot>> kFormations = {
    {{{0, 322}, 1.1}},
    {{{-68, 322}, 1.06}, {{138, 326}, 0.72}},
    {{{0, 320}, 1.06}, {{-190, 328}, 0.64}, {{190, 328}, 0.64}},
    {{{0, 322}, 1}, {{-200, 332}, 0.6}, {{232, 336}, 0.54}, {{168, 238}, 0.44}},
    {{{0, 322}, 1}, {{-232, 336}, 0.54}, {{232, 336}, 0.54}, {{168, 238}, 0.44}, {{-168, 238}, 0.44}},
};

std::string SceneryPart(const std::string& name) {
    return "scenery." + name;
}

/// A part whose x counts from the middle of `size`.
Picture Render(const PartLibrary& parts, const Ramps& ramps, const std::string& part, Point size,
               double scale) {
    const Fittings none;
    Painter painter(parts, none);
    painter.Paint(part, {Palette(ramps, "scenery"), Place({size.x / 2, 0})});
    return RenderSvg(painter.Canvas().Document(size), scale);
}

struct Enemy {
    const Portrait* portrait;
    /// Written as key+2: it stands some levels above the rest of its team.
    bool is_boss;
};

std::vector<Enemy> ReadTeam(const Row& row, std::span<const Portrait> portraits) {
    std::vector<Enemy> team;
    for (const std::string& word : row.Words("team")) {
        if (word == "-") continue;
        // Without a plus sign, find returns npos and the key is the whole word, so `key != word`
        // below is false. "imp+2" gives "imp" and marks a boss, whatever follows the sign.
        const std::string key = word.substr(0, word.find('+'));
        const auto found =
            std::ranges::find(portraits, key, [](const Portrait& p) { return p.GetLook().key; });
        if (found == portraits.end()) row.Fail("unknown monster", key);
        // Points into `portraits`, which must therefore stay in place. A monster listed twice is
        // kept twice here.
        team.push_back({&*found, key != word});
    }
    if (team.empty()) row.Fail("a stage needs an enemy", row.OptionalText("team"));
    return team;
}

// Takes the team by value because it sorts it. Sorting in descending order puts true before false,
// so bosses lead, then kinds not met before, then higher rarity; the stable sort keeps the table's
// order among equals.
std::vector<const Portrait*> ChooseCast(std::vector<Enemy> team,
                                        const std::set<const Portrait*>& met_before) {
    std::ranges::stable_sort(team, std::greater(), [&](const Enemy& enemy) {
        return std::tuple(enemy.is_boss, !met_before.contains(enemy.portrait),
                          enemy.portrait->GetLook().rarity);
    });
    std::vector<const Portrait*> cast;
    for (const Enemy& enemy : team) {
        const bool is_cast = std::ranges::count(cast, enemy.portrait) > 0;
        // Sorting comes first, so a kind that is both boss and follower keeps its place as boss.
        // The cast stops at the largest formation, which is five.
        if (!is_cast && cast.size() < kFormations.size()) cast.push_back(enemy.portrait);
    }
    return cast;
}

void FlipPicture(Picture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        // Relies on the pixels of a row lying next to each other in memory.
        std::ranges::reverse(std::span(&picture.At(0, y), picture.Width()));
    }
}

}  // namespace

std::vector<Stage> ReadStages(const Table& table, const PartLibrary& parts,
                              std::span<const Portrait> portraits) {
    std::vector<Stage> stages;
    // Grows row by row, so the order of the table decides what counts as an earlier stage.
    std::set<const Portrait*> met;
    for (const Row& row : table) {
        const std::string& scenery = row.Text("scenery");
        if (!parts.Has(SceneryPart(scenery))) row.Fail("unknown scenery", scenery);
        const std::vector<Enemy> team = ReadTeam(row, portraits);
        stages.push_back({row.Int("id"), scenery, ChooseCast(team, met)});
        // Added only after the cast is chosen, or the stage's own monsters would count as met. The
        // whole team goes in, including those that found no place in the cast.
        for (const Enemy& enemy : team) met.insert(enemy.portrait);
    }
    return stages;
}

Picture DrawScenery(const PartLibrary& parts, const Ramps& ramps, const std::string& name, double scale) {
    const auto render = [&](const std::string& part) {
        return Render(parts, ramps, part, {kStageWidth, kStageHeight}, scale);
    };
    Picture scenery = render(SceneryPart(name));
    Mask(scenery, render("stage-window"));
    return scenery;
}

// The scenery is a copy of its own, flipped for even ids before any figure is drawn, so the
// monsters themselves are not mirrored.
Picture DrawStage(const Stage& stage, Picture scenery, double scale) {
    // Neighbouring stages often share their scenery; this tells them apart.
    if (stage.id % 2 == 0) FlipPicture(scenery);

    // Needs a cast of one to five. ReadTeam refuses an empty team, and ChooseCast sets the upper
    // limit.
    const std::vector<Spot>& formation = kFormations.at(stage.cast.size() - 1);
    // From last to first, so that the leader is drawn over the others.
    for (std::size_t i = stage.cast.size(); i-- > 0;) {
        const auto [feet, size] = formation[i];
        // Puts the middle of the box's ground line on the feet. A lone leader at (0, 322) with
        // size 1.1 gets x = 335 - 140.8 = 194.2 and y = 322 - 259.6 = 62.4.
        const Point corner =
            feet + Point(kStageWidth / 2.0, 0) - Point(kPortraitSize / 2.0, kPortraitGround) * size;
        // The figure is rendered at its final size instead of being resized, which keeps it sharp.
        Draw(scenery, stage.cast[i]->Figure(size * scale), static_cast<int>(std::lround(corner.x * scale)),
             static_cast<int>(std::lround(corner.y * scale)));
    }
    return scenery;
}

Picture DrawBattlefield(const PartLibrary& parts, const Ramps& ramps, const std::string& name) {
    constexpr Point kScreen{750, 1334};
    const Picture shade = Render(parts, ramps, "battlefield-shade", kScreen, kBattlefieldScale);
    const int height = shade.Height();

    // The scenery fills the enemy's half, and its reflection the player's.
    const Picture scenery = Render(parts, ramps, SceneryPart(name), {kStageWidth, kStageHeight}, 1);
    Picture battlefield(shade.Width(), height, {.a = 255});
    // Rounded up so that an odd height leaves no gap: of 667 rows the scenery covers 334, and the
    // loop below mirrors 333 of them, leaving the middle row single.
    Draw(battlefield, Resize(scenery, shade.Width(), (height + 1) / 2));
    for (int y = 0; y < height / 2; ++y) {
        std::copy_n(&battlefield.At(0, y), shade.Width(), &battlefield.At(0, height - 1 - y));
    }
    Draw(battlefield, shade);
    return battlefield;
}

}  // namespace quorix::content
