#pragma once

#include "common/files.h"
#include "common/table.h"
#include "data/design/monster_base_info.h"

namespace quorix::content {

/// Works out a kind's stats and ratings from stats.tsv, roles.tsv, rarities.tsv and the traits of its kit.
class StatRules {
public:
    explicit StatRules(const Path& tables);

    void Apply(const Row& monster, const Row& kit, MonsterBaseInfo& info) const;

private:
    int FromRating(std::string_view stat, int rating, int cap, const Row& kit) const;

    Table units_;
    Table roles_;
    Table rarities_;
};

}  // namespace quorix::content
