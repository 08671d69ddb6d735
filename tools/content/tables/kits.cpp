/*
 * Builds the three finished skills of a monster by copying a move for each and applying the words
 * of the kit's cell to the copy. Buffs that must wait a frame are then wrapped in a relay buff,
 * which is added to the shared buff table. The description is written last, from the finished
 * record. Checks that compare the three skills with each other follow once all of them are read.
 */
#include "tables/kits.h"

#include <algorithm>

#include "tables/cells.h"
#include "tables/descriptions.h"

namespace quorix::content {
namespace {

using namespace AllEnum;

/// Rows and columns have no fallback once their units have fallen.
bool AlwaysFindsAnOpponent(SelectTarget target) {
    // Leans on the order of the enum as well as on its names: an opponent target declared after
    // opAll is refused for a first skill.
    return AimsAtOpponents(target) && target <= SelectTarget::opAll;
}

void CheckKit(const Row& row, const Kit& kit) {
    // A new card uses nothing but its first skill.
    const SkillBaseInfo& first = kit.front().info;
    if (first.SkillType != SkillType::Hurt || first.cost > 0 || first.CoolTime > 0 ||
        !AlwaysFindsAnOpponent(first.SelectTarget)) {
        row.Fail("a first skill must be a free attack that always finds a target", row.Text("first"));
    }

    for (const Skill& skill : kit) {
        // The count includes the skill itself, so only a second match is a clash.
        if (std::ranges::count(kit, skill.glyph, &Skill::glyph) > 1)
            row.Fail("a kind's skills lie side by side and need different glyphs", skill.glyph);
    }

    const auto followsUp = [](const Skill& skill) {
        return skill.info.SelectTarget == SelectTarget::lastTimeTargets;
    };
    const auto aimsAtFriends = [](const Skill& skill) {
        return skill.info.SkillType != SkillType::Passive && !AimsAtOpponents(skill.info.SelectTarget);
    };
    if (std::ranges::any_of(kit, followsUp) && std::ranges::any_of(kit, aimsAtFriends)) {
        row.Fail("a follow-up on the last targets would hit this kind's friends", row.Text("monster"));
    }
}

}  // namespace

Kit KitReader::Read(const Row& row, int monsterId) {
    // Each monster owns three consecutive ids: monster 1 has 1 to 3, monster 4 has 10 to 12.
    const int firstId = (monsterId - 1) * kSkillsPerKind + 1;
    const Kit kit{ReadSkill(row, "first", firstId), ReadSkill(row, "second", firstId + 1),
                  ReadSkill(row, "third", firstId + 2)};
    CheckKit(row, kit);
    return kit;
}

Skill KitReader::ReadSkill(const Row& row, std::string_view column, int skillId) {
    const std::vector<std::string> words = row.Words(column);
    if (words.size() < 2) row.Fail("a skill needs a name and a move", row.OptionalText(column));
    const std::string& name = words[0];
    const std::string& move = words[1];
    // The set lives as long as the reader, so a name must be unique across all kits, not just
    // within its own.
    if (!names_.insert(name).second) row.Fail("another skill has this name", name);
    if (!moves_.contains(move)) row.Fail("no such move", move);

    // A copy, so the changes below do not reach other skills made from the same move.
    Skill skill = moves_.at(move);
    SkillBaseInfo& info = skill.info;
    info.ID = skillId;
    info.resPath = std::to_string(skillId);
    info.name = name;
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        if (word->starts_with('+')) {
            info.Buffs.push_back(buffs_.Require(word->substr(1), row).info.ID);
        } else if (word->starts_with('*')) {
            const int scale = ToIntWithin(row, word->substr(1), 1, kLargestNumber);
            // Rounds to the nearest whole number, halves upwards: 85 with *150 becomes (12750 +
            // 50) / 100 = 128.
            for (int& number : info.percent) number = (number * scale + kWholePercent / 2) / kWholePercent;
        } else {
            skill.glyph = *word;
            // The kit's row now names the glyph, so a wrong one must be blamed on it and not on
            // the move's row.
            skill.glyphOrigin = row.Place();
        }
    }
    // Has to wait until all words are read, because it moves the whole buff list; a buff added
    // later would not be delayed.
    DeferIfNeeded(row, info);

    info.des = DescribeSkill(info, buffs_);
    if (info.des.find(kNumberMark) == std::string::npos)
        row.Fail("nothing uses the number of this move", move);
    return skill;
}

/// OnBorn is raised before the teams are complete and HpChange before the new health is stored, so skills of
/// these events place their buffs a frame later.
void KitReader::DeferIfNeeded(const Row& row, SkillBaseInfo& skill) {
    if (skill.PassiveEventType != PassiveEventType::OnBorn &&
        skill.PassiveEventType != PassiveEventType::HpChange)
        return;
    if (skill.SelectTarget != SelectTarget::Self) {
        row.Fail("a move of this event must aim at Self; give its buffs targets of their own", skill.name);
    }
    const std::string relay = "relay-" + std::to_string(skill.ID);
    // The skill's id makes the relay's id unique. The relay takes over the buffs, and the skill
    // keeps only the relay.
    buffs_.AddRelay(relay, std::move(skill.Buffs));
    skill.Buffs = {relay};
}

}  // namespace quorix::content
