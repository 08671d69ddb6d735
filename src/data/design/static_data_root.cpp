/*
 * Empties the design tables' caches at each world reset, through a handler that a static
 * initialiser registers. Tables not yet created are passed over, so a reset creates none.
 */
#include "data/design/static_data_root.h"

#include "engine/scene/world.h"

namespace quorix {
namespace {

[[maybe_unused]] const bool kForgetsAtReset = [] {
    World::On(FramePhase::Reset).Add([] { StaticDataRoot::Instance().ForgetCachedRecords(); });
    return true;
}();

template <class... Tables>
void Release(std::optional<Tables>&... tables) {
    ((tables ? tables->Release() : void()), ...);
}

}  // namespace

void StaticDataRoot::ForgetCachedRecords() {
    // A table left out of this list would keep its cached records across a reset.
    Release(_MonsterBaseData, _LevelUpBaseData, _EggBaseData, _SkillBaseData, _SkillLvUpBaseData, _buff,
            _levelData);
}

}  // namespace quorix
