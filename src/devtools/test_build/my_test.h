#pragma once

#include <string>
#include <vector>

#include "data/player/user_egg_info.h"
#include "engine/scene/component.h"

namespace quorix {

/// Statistics and checks of the design data, written to the log. A release build disables it.
class MyTest : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    /// Counts the rarities that ten thousand eggs of that kind hatch into.
    void TestDebug(int eggId) const;
    void TestDebug2() const {}
    /// Lists the skill records.
    void TestDebug3() const;
    static CardPtr GetMonsterByEgg(const UserEggInfo& openEggInfo);
    /// Lists the skills without an icon.
    Routine FindCarsLackSpellIconName();

    /// The paths of the skill records.
    std::vector<std::string> assets;
    std::vector<std::string> allSpellIconName;
};

}  // namespace quorix
