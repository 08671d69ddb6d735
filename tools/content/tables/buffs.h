#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/table.h"
#include "data/design/buff_info.h"

namespace quorix::content {

struct Buff {
    std::string name;  ///< what descriptions call it; empty for one that is just its effects
    BuffInfo info;
};

/// All buffs by identifier, read from buffs.tsv.
class Buffs {
public:
    explicit Buffs(const Table& table);

    const Buff& At(const std::string& id) const { return buffs_.at(id); }
    /// The buff that `row` refers to, which takes the blame if there is none.
    const Buff& Require(const std::string& id, const Row& row) const;
    /// The same for a buff that a description will have to call by name.
    const Buff& RequireNamed(const std::string& id, const Row& row) const;

    /// Adds a buff that does nothing but place `buffIds` on the next frame.
    void AddRelay(const std::string& id, std::vector<std::string> buffIds);

    /// The finished records, with their tooltips.
    std::vector<BuffInfo> Records() const;

private:
    void CheckReferences(const Row& row) const;

    std::map<std::string, Buff> buffs_;
};

/// Whether an attribute effect lowers the attribute.
bool IsReduction(const AttributeValueSource& value);

}  // namespace quorix::content
