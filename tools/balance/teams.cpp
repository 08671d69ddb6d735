/*
 * Tells tanks and healers apart by ratings and skills, draws kinds by lot and turns them into
 * cards ready for battle. A team passes through DrawRoundedTeam or DrawKinds, then MakeCards, then
 * LineUp, which settles places and skill orders. DrawKinds takes what it draws out of the caller's
 * pool, while DrawRoundedTeam works on a copy.
 */
#include "balance/teams.h"

#include <algorithm>
#include <stdexcept>

#include "data/design/static_data_root.h"
#include "engine/core/random.h"

namespace quorix::balance {
namespace {

/// A tank's attack makes up less than this of its three ratings.
constexpr double kTankAttackShare = 0.29;
constexpr int kLevelsPerSkillLevel = 10;

const SkillBaseInfo& SkillOf(int id) {
    return *StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(id);
}

bool Cures(const std::string& buffId) {
    const BuffInfo& buff = *StaticDataRoot::Instance().GetBuffData().GetInfoById(buffId);
    return std::ranges::count(buff.Modifiers, AllEnum::ModiferType::Cure, &ModifierInfo::ModiferType) > 0;
}

double AttackShare(const MonsterBaseInfo& kind) {
    const double ratings = kind.attackeEvaluate + kind.bloodEvaluate + kind.defenceEvaluate;
    return kind.attackeEvaluate / ratings;
}

// The shift turns the order in a circle: from 0, 1, 0 a shift of 1 makes 1, 0, 0 and a shift of 2
// makes 0, 0, 1.
void OrderSkills(UserMonsterInfo& card, SkillOrder order, size_t shift) {
    for (size_t slot = 0; slot < order.size(); ++slot) {
        const int id = card.SkillId(order[(slot + shift) % order.size()]);
        const bool isPassive = SkillOf(id).SkillType == AllEnum::SkillType::Passive;
        card.ALT[slot] = std::to_string(isPassive ? card.SkillId(0) : id);
    }
}

}  // namespace

bool IsHealer(const MonsterBaseInfo& kind) {
    const SkillBaseInfo& skill = SkillOf(kind.skill2);
    return skill.SkillType == AllEnum::SkillType::Assist &&
           skill.SelectTarget != AllEnum::SelectTarget::Self && std::ranges::any_of(skill.Buffs, Cures);
}

bool IsTank(const MonsterBaseInfo& kind) {
    // Healers are left out so that the roles do not overlap and drawing a tank cannot use up the
    // last healer.
    return AttackShare(kind) < kTankAttackShare && !IsHealer(kind);
}

TeamCards LineUp(std::vector<CardPtr> cards, SkillOrder order) {
    std::ranges::stable_sort(cards, {}, [](const CardPtr& card) { return AttackShare(*card->BaseInfo()); });
    TeamCards team;
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        team.at(slot) = cards[slot];
        // The vector is a copy but its cards are shared, so this rewrites the skills of the
        // caller's own cards.
        OrderSkills(*cards[slot], order, slot);
    }
    return team;
}

Kinds DrawKinds(Kinds& pool, int count, KindTest wanted) {
    Kinds drawn;
    while (std::ssize(drawn) < count) {
        // Filtered afresh in each round, because the pool has lost the kind drawn before.
        Kinds choice = pool;
        if (wanted) std::erase_if(choice, [wanted](const MonsterBaseInfo* kind) { return !wanted(*kind); });
        if (choice.empty()) throw std::runtime_error("there are too few kinds of a rarity or a role");
        drawn.push_back(choice[Random::Range(0, static_cast<int>(choice.size()))]);
        std::erase(pool, drawn.back());
    }
    return drawn;
}

Kinds DrawRoundedTeam(Kinds pool) {
    Kinds kinds;
    // The roles are drawn first, while the pool still has its full choice of them.
    for (const KindTest hasRole : {IsTank, IsHealer}) kinds.push_back(DrawKinds(pool, 1, hasRole).front());
    const Kinds rest = DrawKinds(pool, UserInfo::kTeamSize - static_cast<int>(kinds.size()));
    kinds.insert(kinds.end(), rest.begin(), rest.end());
    return kinds;
}

std::vector<CardPtr> MakeCards(const Kinds& kinds, int level) {
    std::vector<CardPtr> cards;
    for (const MonsterBaseInfo* kind : kinds) {
        const CardPtr card = cards.emplace_back(std::make_shared<UserMonsterInfo>(*kind, true));
        // The arena leaves out a card without an identifier.
        card->ID = kind->ID;
        card->SetLevel(level);
        // Levels 1 to 9 give skill level 1, level 10 gives 2 and level 25 gives 3, up to the cap.
        card->SK1_LV = card->SK2_LV = card->SK3_LV =
            std::min(1 + level / kLevelsPerSkillLevel, ConstData::skillLevelMax);
    }
    return cards;
}

}  // namespace quorix::balance
